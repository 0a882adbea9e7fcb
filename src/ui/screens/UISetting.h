#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

/// The settings popup: music and sound switches, and the store page to rate the game.
class UISetting : public UICanvas {
public:
    static constexpr std::string_view kStoreLink = "market://details?id=com.qzw.vesk.trellis.hn";

    platform::Ref<platform::Button> btnMusic;
    platform::Ref<platform::GameObject> bgMusic;  ///< Shown while music is on.
    platform::Ref<platform::Text> txtMusic;
    platform::Ref<platform::Button> btnSound;
    platform::Ref<platform::GameObject> bgSound;
    platform::Ref<platform::Text> txtSound;
    platform::Ref<platform::Button> btnRateUs;

    void ToggleMusic();
    void ToggleSound();
    void Rate();
    /// The stored settings applied.
    void RestoreSettings();
    /// Stores the setting, then clicks, then mutes or unmutes.
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void Open();
    /// Closes and lets play go on.
    void Close();

private:
    void Awake() override;
};

}  // namespace game
