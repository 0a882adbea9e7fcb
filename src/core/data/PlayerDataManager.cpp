/*
 * Keeps the player's progress, purchases, equipment and settings as separate entries in the
 * preferences store. The level record and the stats are JSON text: they are checked member by
 * member, and when something does not fit, the old text is put aside and a repaired record is
 * stored in its place. The level record is also fitted to the scenes of the running build and then
 * cached, so later reads do not touch the store; stats, gold and settings are read from it on each
 * call. Skins and names for computer characters come from pools in memory that are refilled when
 * empty.
 */
#include "core/data/PlayerDataManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/look/DataTexture.h"
#include "characters/look/DataTextureSkin.h"
#include "characters/look/NameGenerator.h"
#include "characters/look/SkinChanger.h"
#include "core/data/LevelLayout.h"
#include "core/flow/GameManager.h"
#include "core/util/Helper.h"
#include "core/util/ListUlti.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Preferences.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

using platform::Preferences;

namespace {

/// A record that could not be read is kept under its key followed by this, so that nothing of it is lost.
constexpr std::string_view kDamagedSuffix = "Damaged";

// These texts are the stored keys themselves: after a rename, values saved under the old key are
// no longer found.
constexpr std::string_view kNumberWatchDailyVideo = "NumberWatchDailyVideo";
constexpr std::string_view kFreeSpin = "FreeSpin";
constexpr std::string_view kNumberWatchVideoSpin = "NumberWatchVideoSpin";
constexpr std::string_view kTimeSpinFreeWheel = "TimeSpinFreeWheel";
constexpr std::string_view kTimeLoginSpinVideo = "TimeLoginSpinVideo";
constexpr std::string_view kNoAds = "NoAds";
constexpr std::string_view kCustomSprite = "CustomSprite";
constexpr std::string_view kEquipNextbot = "EquipNextbot";
constexpr std::string_view kNextbot = "Nextbot";
constexpr std::string_view kBonus = "bonus_";
constexpr std::string_view kNumberPlay = "NumberPlay";
constexpr std::string_view kLastLevelRoles = "LastLevelRoles";

// Used where the store holds no value yet, so a new player starts with level 1 reached, a free
// spin, and sound and music on.
constexpr int kDefaultMaxLevelReached = 1;
constexpr int kDefaultFreeSpin = 1;
constexpr int kDefaultSetting = 1;
constexpr int kNoNextbot = -1;

// The parts are joined without a separator, so the prefix, the type's name and the id together
// must stay unique among all keys.
std::string ItemKey(std::string_view prefix, TypeEquipment type, int32_t id) {
    return fmt::format("{}{}{}", prefix, ToString(type), id);
}

// One entry per kind, for values such as the equipped id that do not belong to a single item.
std::string ItemKey(std::string_view prefix, TypeEquipment type) {
    return fmt::format("{}{}", prefix, ToString(type));
}

/// Reads one integer member into `value` when it is there; false when it is there but not a 32-bit integer.
bool ReadMember(const nlohmann::json& object, const char* name, int32_t& value) {
    const auto found = object.find(name);
    // An absent member counts as sound and leaves `value` as the caller set it, so a record
    // written before a field existed is not treated as damaged.
    if (found == object.end()) return true;
    if (!found->is_number_integer()) return false;
    // Read as 64 bits first, so that a number such as 3000000000 is still intact when the range
    // check rejects it; a direct 32-bit read would have changed it silently.
    const auto number = found->get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    value = int32_t(number);
    return true;
}

bool ReadMember(const nlohmann::json& object, const char* name, bool& value) {
    const auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    value = found->get<bool>();
    return true;
}

/// The JSON object of `text`, or null when the text is no JSON object.
nlohmann::json ParseObject(const std::string& text) {
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is no object and so ends as null below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return json.is_object() ? json : nlohmann::json();
}

/// Keeps every member of the record that reads well and leaves the others at their defaults; false when one did not.
bool ReadLevelRecord(const std::string& text, DataLevel& record) {
    const nlohmann::json json = ParseObject(text);
    if (json.is_null()) return false;
    // Read through a plain integer that starts at the record's default, so an absent or unreadable
    // type leaves that default standing.
    int32_t type = int32_t(record.levelType);
    bool isSound = ReadMember(json, "level", record.level);
    // `&=` does not short-circuit, unlike `&&`: the members after a bad one are still read, and
    // only the bad one is lost.
    isSound &= ReadMember(json, "levelType", type);
    isSound &= ReadMember(json, "levelCountToBonus", record.levelCountToBonus);
    isSound &= ReadMember(json, "bonusStepInterstitialIndex", record.bonusStepInterstitialIndex);
    isSound &= ReadMember(json, "bonusLevelIndex", record.bonusLevelIndex);
    isSound &= ReadMember(json, "displayLevel", record.displayLevel);
    isSound &= ReadMember(json, "isKeyCollected", record.isKeyCollected);
    // Any 32-bit number is let through here, even one outside the kinds; `FitToBuild` must run
    // afterwards to put it right.
    record.levelType = LevelType(type);
    return isSound;
}

/// Moves the record to the nearest one that the game can play; false when something had to change.
bool FitToBuild(DataLevel& record) {
    bool isSound = true;
    const auto type = int32_t(record.levelType);
    if (type < int32_t(LevelType::Bonus) || type > int32_t(LevelType::NormalLevel)) {
        // The same choice as the first-run set-up: a player who has won a level is past the tutorial.
        record.levelType = record.displayLevel > 1 ? LevelType::NormalLevel : LevelType::Tutorial;
        isSound = false;
    }
    // The type has to be settled before this point, because the count below depends on it. Without
    // a game root there is no layout, the counts are 0, and only the lower bounds are applied.
    const std::optional<LevelLayout> layout = LevelLayout::Current();
    const int32_t count = layout ? layout->LevelCount(record.levelType) : 0;
    // With 10 scenes of the kind, a stored 12 becomes 10 and a stored 0 becomes 1. With a count of
    // 0 the upper bound is skipped; otherwise an unknown layout would push each player back to
    // level 1.
    const int32_t level = std::max(1, count > 0 ? std::min(record.level, count) : record.level);
    const int32_t displayLevel = std::max(1, record.displayLevel);
    // The bonus level played last lies within the bonus levels, so that the next visit finds one or starts them over.
    const int32_t bonusCount = layout ? layout->LevelCount(LevelType::Bonus) : 0;
    int32_t bonusLevelIndex = std::max(0, record.bonusLevelIndex);
    if (bonusCount > 0) bonusLevelIndex = std::min(bonusLevelIndex, bonusCount);
    // -1 is "not set up"; anything lower would index the bonus table from outside once a bonus level is won.
    const int32_t bonusStepIndex = std::max(-1, record.bonusStepInterstitialIndex);
    // Compared before the assignments below, while the record still holds the stored values;
    // afterwards the two sides would always be equal.
    isSound &= level == record.level && displayLevel == record.displayLevel &&
               bonusLevelIndex == record.bonusLevelIndex && bonusStepIndex == record.bonusStepInterstitialIndex;
    record.level = level;
    record.displayLevel = displayLevel;
    record.bonusLevelIndex = bonusLevelIndex;
    record.bonusStepInterstitialIndex = bonusStepIndex;
    return isSound;
}

// Fills `stats` as far as the text allows: a bad member is left at the value it came in with and
// the rest are still read. Returns false when anything was bad, which makes the caller store the
// repaired record.
bool ReadStats(const std::string& text, Stats& stats) {
    const nlohmann::json json = ParseObject(text);
    if (json.is_null()) return false;
    bool isSound = true;
    for (auto [name, level] :
         {std::pair{"speed", &stats.speed}, std::pair{"atkSpeed", &stats.atkSpeed}, std::pair{"damage", &stats.damage},
          std::pair{"hp", &stats.hp}, std::pair{"armor", &stats.armor}}) {
        // The pointer in each pair leads to the field itself, so the read and the correction below
        // change `stats` directly. A stored speed of -3 becomes 0 and marks the record as damaged.
        isSound &= ReadMember(json, name, *level);
        // Upgrades only ever add levels.
        if (*level < 0) *level = 0, isSound = false;
    }
    return isSound;
}

// True for an empty text as well. The parameter is an unsigned char because `std::isspace` is
// undefined for negative values, which a plain char can hold for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

/// Keeps the unreadable text aside and stores the record that stands in for it.
void ReplaceDamaged(std::string_view key, const std::string& damagedText, const std::string& soundText) {
    // The old text is put aside before its key is overwritten, so it is in the store under one of
    // the two keys at each step. There is one such copy per key: a later damaged text replaces an
    // earlier one.
    Preferences::SetText(fmt::format("{}{}", key, kDamagedSuffix), damagedText);
    Preferences::SetText(key, soundText);
}

/// The number of items of a kind in the shop's tables; 0 when it is not known.
size_t ItemCount(const DataTexture* table, TypeEquipment type) {
    // Callers must read 0 as "unknown" and not as "no items", since a missing table ends here too.
    if (!table) return 0;
    switch (type) {
        case TypeEquipment::HAT: return table->ListIconHats.size();
        case TypeEquipment::SKIN: return table->ListIconSkins.size();
        case TypeEquipment::PET: return table->ListIconPets.size();
        case TypeEquipment::SKILL: return table->ListIconSkills.size();
        case TypeEquipment::COIN: return 0;
    }
    // Reached only by a value outside the listed kinds. The switch has no default, which lets a
    // compiler warn when a new kind is added without a case.
    return 0;
}

}  // namespace

// Claims the application-wide slot behind `Instance()`, or removes this component when another one
// already holds it.
void PlayerDataManager::Awake() {
    auto& slot = platform::AppState<Slot>();
    if (slot.instance) {
        // Only the service goes: its object may carry others.
        platform::Destroy(static_cast<platform::Component&>(*this));
        return;
    }
    slot.instance = this;
}

// The reference leads to the cached record, so a change made through it is seen by all holders at
// once but reaches the store only through `SetDataLevel`.
DataLevel& PlayerDataManager::GetDataLevel() {
    if (dataLevel) return *dataLevel;
    const std::string text = Preferences::Text(Helper::DataLevel);
    DataLevel record;
    // An empty text is a first run and not damage: the defaults are used and nothing is put aside.
    bool isSound = text.empty() || ReadLevelRecord(text, record);
    // Runs even when the read failed, since the members that did read well may still not fit the
    // build.
    isSound &= FitToBuild(record);
    // The repaired record is stored at once, so the next start reads sound text and does not
    // overwrite the copy that was put aside.
    if (!isSound) ReplaceDamaged(Helper::DataLevel, text, platform::ToJsonText(record));
    dataLevel = record;
    return *dataLevel;
}

void PlayerDataManager::SetDataLevel(const DataLevel& record) {
    // The game root hands in the cached record itself; copying it onto itself is harmless.
    if (dataLevel) {
        // Assigned in place so that references handed out by `GetDataLevel` stay valid and see the
        // new values.
        if (&*dataLevel != &record) *dataLevel = record;
    } else {
        dataLevel = record;
    }
    Preferences::SetText(Helper::DataLevel, platform::ToJsonText(*dataLevel));
    if (dataLevel->levelType == LevelType::NormalLevel) {
        // The maximum only rises here: with 7 reached, replaying level 5 keeps 7. Tutorial and
        // bonus levels are numbered separately and must not count towards it.
        SetMaxLevelReached(std::max(GetMaxLevelReached(), dataLevel->level));
    }
}

int32_t PlayerDataManager::GetMaxLevelReached() const {
    return Preferences::Int(Helper::DataMaxLevelReached, kDefaultMaxLevelReached);
}

// Stores the number as given, even a lower one; the rule that it only rises is kept by
// `SetDataLevel`.
void PlayerDataManager::SetMaxLevelReached(int32_t level) {
    Preferences::SetInt(Helper::DataMaxLevelReached, level);
}

// Parses the stored text on each call and returns a copy, so changes to the result need `SetStats`
// to last. Although const, it writes to the store when the text is damaged.
Stats PlayerDataManager::GetStats() const {
    const std::string text = Preferences::Text(Helper::Stats);
    Stats stats;
    // Blank text means that nothing was saved yet; without this check it would fail to parse and
    // be put aside as damaged.
    if (IsBlank(text)) return stats;
    if (!ReadStats(text, stats)) ReplaceDamaged(Helper::Stats, text, platform::ToJsonText(stats));
    return stats;
}

void PlayerDataManager::SetStats(const Stats& stats) {
    Preferences::SetText(Helper::Stats, platform::ToJsonText(stats));
}

int32_t PlayerDataManager::GetGold() const {
    return Preferences::Int(Helper::GOLD);
}

// Stores the total, not a difference, and sets no lower bound; `Profile::AddGold` does the
// addition and refreshes the top bar.
void PlayerDataManager::SetGold(int32_t gold) {
    Preferences::SetInt(Helper::GOLD, gold);
}

int32_t PlayerDataManager::GetKey() const {
    return Preferences::Int(Helper::KEY);
}

void PlayerDataManager::SetKey(int32_t keys) {
    Preferences::SetInt(Helper::KEY, keys);
}

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int32_t id) const {
    // These count as owned without a look at the store, so there is always a skin to fall back on.
    if (type == TypeEquipment::COIN || (type == TypeEquipment::SKIN && id == 0)) return true;
    return Preferences::Int(ItemKey(Helper::DataTypeSkin, type, id)) != 0;
}

// Works in one direction: ownership is stored as 1, and nothing here takes it back.
void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int32_t id) {
    Preferences::SetInt(ItemKey(Helper::DataTypeSkin, type, id), 1);
}

// Checks the stored id against the shop's tables on the way out and leaves the stored value as it
// is. With 12 hats, 11 is returned as it stands, while 12 and -2 become 0.
int32_t PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const {
    const int32_t id = Preferences::Int(ItemKey(Helper::DataEquipSkin, type));
    const size_t count = ItemCount(dataTexture.get(), type);
    // An id that the tables do not hold (an older build's, or a damaged one) wears the default; -1 is "none", which
    // the shops store when a hat, pet or skin is taken off.
    if (count > 0 && (id < -1 || (id >= 0 && size_t(id) >= count))) return 0;
    // Also reached when the count is unknown, in which case the id is returned unchecked. A -1 for
    // a skill must come through too, because `Profile` looks for it to equip the default skill.
    return id;
}

void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int32_t id) {
    // Stored before the preview is touched, so an exception from dressing it cannot lose the
    // choice.
    Preferences::SetInt(ItemKey(Helper::DataEquipSkin, type), id);
    // Skills and coins are stored only; the preview character is not changed for them.
    if (type != TypeEquipment::HAT && type != TypeEquipment::SKIN && type != TypeEquipment::PET) return;
    try {
        GameManager* root = GameManager::Instance();
        if (!root) return;
        Character& preview = root->CharacterPool().GetCharacter(true);
        if (type == TypeEquipment::PET) {
            preview.InitPet(id);
        } else if (SkinChanger* look = preview.GetSkinChanger()) {
            look->Init(true);
        }
    } catch (const std::exception&) {
        // The choice is stored; the preview catches up when it is next dressed.
    }
}

// Counted per item, under a key that holds both the kind and the id.
int32_t PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int32_t id) const {
    return Preferences::Int(ItemKey(Helper::DataNumberWatchVideo, type, id));
}

void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int32_t id, int32_t count) {
    Preferences::SetInt(ItemKey(Helper::DataNumberWatchVideo, type, id), count);
}

int32_t PlayerDataManager::GetCurrentIndexRewardEndGame() const {
    return Preferences::Int(Helper::CurrentRewardEndGame);
}

void PlayerDataManager::SetCurrentIndexRewardEndGame(int32_t index) {
    Preferences::SetInt(Helper::CurrentRewardEndGame, index);
}

int32_t PlayerDataManager::GetProcessReceiveRewardEndGame() const {
    return Preferences::Int(Helper::ProcessReceiveEndGame);
}

void PlayerDataManager::SetProcessReceiveRewardEndGame(int32_t progress) {
    Preferences::SetInt(Helper::ProcessReceiveEndGame, progress);
}

int32_t PlayerDataManager::GetNumberWatchDailyVideo() const {
    // The wheel's daily number serves only until a count is stored, after which the stored count
    // wins, 0 included. Without a wheel table the fallback is 0.
    return Preferences::Int(kNumberWatchDailyVideo, dataLuckyWheel ? dataLuckyWheel->NumberSpinDaily : 0);
}

void PlayerDataManager::SetNumberWatchDailyVideo(int32_t count) {
    Preferences::SetInt(kNumberWatchDailyVideo, count);
}

bool PlayerDataManager::GetFreeSpin() const {
    return Preferences::Int(kFreeSpin, kDefaultFreeSpin) > 0;
}

void PlayerDataManager::SetFreeSpin(bool isAvailable) {
    // An explicit 0 is needed to use up the spin, because a missing entry reads as available.
    Preferences::SetInt(kFreeSpin, isAvailable ? 1 : 0);
}

int32_t PlayerDataManager::GetNumberWatchVideoSpin() const {
    return Preferences::Int(kNumberWatchVideoSpin);
}

void PlayerDataManager::SetNumberWatchVideoSpin(int32_t count) {
    Preferences::SetInt(kNumberWatchVideoSpin, count);
}

std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const {
    return Preferences::Text(kTimeSpinFreeWheel);
}

// The text is stored as it comes, with no check of its format, so the caller that reads it back
// must know how to parse it.
void PlayerDataManager::SetTimeLoginSpinFreeWheel(const std::string& time) {
    Preferences::SetText(kTimeSpinFreeWheel, time);
}

std::string PlayerDataManager::GetTimeLoginSpinVideo() const {
    return Preferences::Text(kTimeLoginSpinVideo);
}

void PlayerDataManager::SetTimeLoginSpinVideo(const std::string& time) {
    Preferences::SetText(kTimeLoginSpinVideo, time);
}

bool PlayerDataManager::GetSoundSetting() const {
    // Only a stored 1 means on; any other stored number reads as off, and a missing entry as on.
    return Preferences::Int(Helper::SoundSetting, kDefaultSetting) == 1;
}

void PlayerDataManager::SetSoundSetting(bool isOn) {
    Preferences::SetInt(Helper::SoundSetting, isOn ? 1 : 0);
}

bool PlayerDataManager::GetMusicSetting() const {
    return Preferences::Int(Helper::MusicSetting, kDefaultSetting) == 1;
}

void PlayerDataManager::SetMusicSetting(bool isOn) {
    Preferences::SetInt(Helper::MusicSetting, isOn ? 1 : 0);
}

// Static, so it can be asked before the service exists or after it has gone.
bool PlayerDataManager::IsNoAds() {
    return Preferences::Int(kNoAds) == 1;
}

void PlayerDataManager::SetNoAds(bool isSet) {
    Preferences::SetInt(kNoAds, isSet ? 1 : 0);
}

bool PlayerDataManager::GetUsingCustomImage() const {
    return Preferences::Int(kCustomSprite) == 1;
}

void PlayerDataManager::SetUsingCustomImage() {
    Preferences::SetInt(kCustomSprite, 1);
}

void PlayerDataManager::UnsetUsingCustomImage() {
    Preferences::SetInt(kCustomSprite, 0);
}

int32_t PlayerDataManager::GetEquipNextbot() const {
    // The default has to be passed explicitly, because 0 could be taken for an equipped id.
    return Preferences::Int(kEquipNextbot, kNoNextbot);
}

void PlayerDataManager::SetEquipNextbot(int32_t id) {
    Preferences::SetInt(kEquipNextbot, id);
}

bool PlayerDataManager::CheckUnlockNextbot(int32_t id) const {
    // The id follows the prefix directly, so id 7 is kept under "Nextbot7".
    return Preferences::Int(fmt::format("{}{}", kNextbot, id)) > 0;
}

void PlayerDataManager::SetUnlockNextbot(int32_t id) {
    Preferences::SetInt(fmt::format("{}{}", kNextbot, id), 1);
}

bool PlayerDataManager::GetBonus(const std::string& id) const {
    return Preferences::Int(fmt::format("{}{}", kBonus, id)) == 1;
}

void PlayerDataManager::SetBonus(const std::string& id) {
    Preferences::SetInt(fmt::format("{}{}", kBonus, id), 1);
}

int32_t PlayerDataManager::GetNumberPlay() const {
    return Preferences::Int(kNumberPlay);
}

void PlayerDataManager::SetNumberPlay(int32_t count) {
    Preferences::SetInt(kNumberPlay, count);
}

void PlayerDataManager::SetLastLevelRoles(const std::vector<Role>& roles) {
    std::string text;
    // Stores the roles as their integers, with a comma before each one but the first: the values
    // 0, 2, 1 become "0,2,1", and an empty list becomes an empty text.
    for (size_t i = 0; i < roles.size(); ++i) text += fmt::format("{}{}", i ? "," : "", int32_t(roles[i]));
    Preferences::SetText(kLastLevelRoles, text);
}

std::vector<Role> PlayerDataManager::GetLastLevelRoles() const {
    return {};
}

// The pool is filled from the given textures only when it is empty, so a different
// `dataTextureSkin` has no effect until the pool has run out or `ClearListIdSkin` was called.
int32_t PlayerDataManager::GetIdSkinOtherPlayer(const DataTextureSkin& dataTextureSkin) {
    if (listIdSkin.empty()) {
        for (int32_t id = 0; id < int32_t(dataTextureSkin.skinTextures.size()); ++id) listIdSkin.push_back(id);
    }
    // Still empty after the refill means that there are no textures; index 0 is returned so that
    // `TakeRandom` does not get an empty list.
    if (listIdSkin.empty()) return 0;
    return ListUlti::TakeRandom(listIdSkin);
}

// Makes the next draw start again from the full set of skins, including those already given out.
void PlayerDataManager::ClearListIdSkin() {
    listIdSkin.clear();
}

// Works like the skin pool, but has no method to clear it: names are refilled only once the pool
// is empty. The result is an empty text when the generator has no names.
std::string PlayerDataManager::GetName() {
    if (listNamePlayer.empty()) {
        for (std::string_view name : NameGenerator::Names()) listNamePlayer.emplace_back(name);
    }
    if (listNamePlayer.empty()) return {};
    return ListUlti::TakeRandom(listNamePlayer);
}

}  // namespace game
