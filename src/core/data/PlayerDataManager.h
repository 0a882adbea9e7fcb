#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataLevel.h"
#include "core/data/Stats.h"
#include "core/data/TypeEquipment.h"
#include "core/data/TypeItem.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

class DataLuckyWheel;
class DataRewardEndGame;
class DataRewardLeaderBoard;
class DataTexture;
class DataTextureSkin;
enum class Role : int32_t;

/// The only reader and writer of the persisted player data, and holder of the reward tables. The first instance stays;
/// a later one removes itself.
class PlayerDataManager : public platform::Component {
public:
    /// Null when there is none.
    static PlayerDataManager* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// Refreshes the top bar; raised by `Profile` on coins and on a single key.
    std::function<void(TypeItem)> actionUITop;

    // Set on the scene object.
    std::shared_ptr<DataTexture> dataTexture;
    std::shared_ptr<DataRewardEndGame> dataRewardEndGame;
    std::shared_ptr<DataLuckyWheel> dataLuckyWheel;
    std::shared_ptr<DataRewardLeaderBoard> dataRewardLeaderBoard;

    /// The cached record, the same object as the game root's; on first use read from "DataLevel".
    DataLevel& GetDataLevel();
    /// Caches and stores it; a normal level raises "DataMaxLevelReached".
    void SetDataLevel(const DataLevel& record);
    int32_t GetMaxLevelReached() const;
    void SetMaxLevelReached(int32_t level);

    /// A new record with every level 0 when nothing is stored.
    Stats GetStats() const;
    void SetStats(const Stats& stats);

    int32_t GetGold() const;
    void SetGold(int32_t gold);
    int32_t GetKey() const;
    void SetKey(int32_t keys);

    /// Always true for coins and for skin 0.
    bool GetUnlockSkin(TypeEquipment type, int32_t id) const;
    void SetUnlockSkin(TypeEquipment type, int32_t id);
    int32_t GetIdEquipSkin(TypeEquipment type) const;
    /// Stores it and re-dresses the lobby's preview character; a failure to re-dress is swallowed.
    void SetIdEquipSkin(TypeEquipment type, int32_t id);
    int32_t GetNumberWatchVideoSkin(TypeEquipment type, int32_t id) const;
    void SetNumberWatchVideoSkin(TypeEquipment type, int32_t id, int32_t count);

    int32_t GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int32_t index);
    int32_t GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int32_t progress);

    /// Video spins left today; by default the wheel's daily number.
    int32_t GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int32_t count);
    bool GetFreeSpin() const;
    void SetFreeSpin(bool isAvailable);
    int32_t GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int32_t count);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(const std::string& time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(const std::string& time);

    bool GetSoundSetting() const;
    void SetSoundSetting(bool isOn);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool isOn);
    /// No banner, interstitial or app-open ad is shown.
    static bool IsNoAds();
    void SetNoAds(bool isSet);

    /// The gallery picture is the `NextBot` face.
    bool GetUsingCustomImage() const;
    void SetUsingCustomImage();
    void UnsetUsingCustomImage();
    /// -1 when none is equipped.
    int32_t GetEquipNextbot() const;
    void SetEquipNextbot(int32_t id);
    bool CheckUnlockNextbot(int32_t id) const;
    void SetUnlockNextbot(int32_t id);

    /// A one-off bonus button was used.
    bool GetBonus(const std::string& id) const;
    void SetBonus(const std::string& id);

    int32_t GetNumberPlay() const;
    void SetNumberPlay(int32_t count);
    void SetLastLevelRoles(const std::vector<Role>& roles);
    /// Always empty.
    std::vector<Role> GetLastLevelRoles() const;

    /// A skin index for a computer character, drawn without repeats over the skin textures.
    int32_t GetIdSkinOtherPlayer(const DataTextureSkin& dataTextureSkin);
    void ClearListIdSkin();
    /// A bot name drawn without repeats.
    std::string GetName();

private:
    struct Slot {
        platform::Ref<PlayerDataManager> instance;
    };

    void Awake() override;

    std::optional<DataLevel> dataLevel;
    std::vector<int32_t> listIdSkin;
    std::vector<std::string> listNamePlayer;
};

}  // namespace game
