/*
 * Turns the JSON clip table into the clips that the audio service plays, and later swaps the level
 * tracks for those of a map's theme. Filling first checks the table's keys, then resolves each
 * name to a clip; a theme change loads the same table again and replaces only the AudioBgs list.
 * Both work on the SoundData that the audio service holds, so a theme takes effect only once that
 * service exists.
 */
#include "content/master/SoundTable.h"

#include <algorithm>

#include "characters/Role.h"
#include "content/kit/SynthSound.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"

namespace content {

namespace {

// The table holds bare names, so the folder and the suffix are added here: "step" becomes
// "sounds/step.json".
ClipPtr ClipOf(const Asset& name) {
    return LoadSound(std::string(SoundTable::kFolder) + name.As<std::string>() + ".json");
}

std::vector<ClipPtr> ClipsOf(const Asset& names) {
    std::vector<ClipPtr> clips;
    for (const Asset& name : names.Items()) clips.push_back(ClipOf(name));
    return clips;
}

// The result is indexed by the role's number. The loop runs over the roles and looks each one up
// by its name, so the order of the keys in the file does not matter.
std::vector<SoundData::WeaponSound> AttacksOf(const Asset& roles) {
    std::vector<SoundData::WeaponSound> attacks;
    for (int32_t value = 0; value < kRoleCount; ++value) {
        const Asset pair = roles[ToString(Role(value))];
        if (pair.Items().size() != 2) pair.Fail("a role has two clips: its swing, then its hit");
        attacks.push_back({ClipOf(pair[0]), ClipOf(pair[1])});
    }
    // By now each role has been looked up with its pair, so a larger count means that the table
    // holds a key that is no role's name.
    if (roles.Members().size() != size_t(kRoleCount)) roles.Fail("only roles have attack sounds");
    return attacks;
}

}  // namespace

void SoundTable::Fill(SoundData& data, const Asset& table) {
    // A misspelt key is refused here rather than passed over. A new clip field needs its key in
    // this list as well as its own line below.
    table.AllowOnly({"AudioClickBtn",      "AudioFootStepHuman",  "AudioFootStepZombie",
                     "AudioRevive",        "AudioReward",         "AudioSpinWheel",
                     "AudioStartCrewmate", "AudioStartImposter",  "AudioWin",
                     "AudioLose",          "AudioClickStart",     "AudioLobby",
                     "AudioBgs",           "CinematicAudioClips", "AudioOverTime",
                     "AudioSingleKills",   "AudioMultiKills",     "AudioBossClips",
                     "AudioAttacks",       "reloadGun",           "AudioZombieTurn",
                     "AudioZombieDie",     "AudiosHumanDie",      "ObjectBroken",
                     "DoorOpen",           "ListAudioCollects",   "Others",
                     "ThemeMusic"});
    data.AudioClickBtn = ClipOf(table["AudioClickBtn"]);
    data.AudioFootStepHuman = ClipOf(table["AudioFootStepHuman"]);
    data.AudioFootStepZombie = ClipOf(table["AudioFootStepZombie"]);
    data.AudioRevive = ClipOf(table["AudioRevive"]);
    data.AudioReward = ClipOf(table["AudioReward"]);
    data.AudioSpinWheel = ClipOf(table["AudioSpinWheel"]);
    data.AudioStartCrewmate = ClipOf(table["AudioStartCrewmate"]);
    data.AudioStartImposter = ClipOf(table["AudioStartImposter"]);
    data.AudioWin = ClipOf(table["AudioWin"]);
    data.AudioLose = ClipOf(table["AudioLose"]);
    data.AudioClickStart = ClipOf(table["AudioClickStart"]);
    data.AudioLobby = ClipOf(table["AudioLobby"]);
    data.AudioBgs = ClipsOf(table["AudioBgs"]);
    data.CinematicAudioClips = ClipsOf(table["CinematicAudioClips"]);
    data.AudioOverTime = ClipOf(table["AudioOverTime"]);
    data.AudioSingleKills = ClipsOf(table["AudioSingleKills"]);
    data.AudioMultiKills = ClipsOf(table["AudioMultiKills"]);
    data.AudioBossClips = ClipsOf(table["AudioBossClips"]);
    data.AudioAttacks = AttacksOf(table["AudioAttacks"]);
    data.reloadGun = ClipOf(table["reloadGun"]);
    data.AudioZombieTurn = ClipOf(table["AudioZombieTurn"]);
    data.AudioZombieDie = ClipOf(table["AudioZombieDie"]);
    data.AudiosHumanDie = ClipsOf(table["AudiosHumanDie"]);
    data.ObjectBroken = ClipOf(table["ObjectBroken"]);
    data.DoorOpen = ClipOf(table["DoorOpen"]);
    data.ListAudioCollects = ClipsOf(table["ListAudioCollects"]);
    data.Others = ClipsOf(table["Others"]);
    // Every theme's tracks are read now, so that a misnamed one fails at start-up rather than at a level load.
    for (const auto& [theme, names] : table["ThemeMusic"].Members()) {
        // An empty list has to fail here, because LevelMusic falls back to AudioBgs only for a
        // theme that is absent: a theme listed with no tracks would leave its levels without
        // music.
        if (names.Items().empty()) names.Fail("lists no tracks for the theme");
        (void)ClipsOf(names);
    }
    // The lobby's tune is the first music heard, so it is made at once, off the frame.
    data.AudioLobby->Prepare();
}

std::vector<ClipPtr> SoundTable::LevelMusic(const Asset& table, std::string_view theme) {
    const auto themes = table["ThemeMusic"].Members();
    const auto own =
        std::find_if(themes.begin(), themes.end(), [&](const auto& entry) { return entry.first == theme; });
    // A theme's own list replaces the common tracks and is not added to them, so a track wanted in
    // both has to be named in both.
    return ClipsOf(own != themes.end() ? own->second : table["AudioBgs"]);
}

void SoundTable::UseLevelMusic(std::string_view theme) {
    // The game stops the music before each level load, so the service exists by then; a level built alone has none.
    if (!SoundManager::Instantiated()) return;
    // Asking for the instance can make the service on first use, which is why the check above
    // comes before it.
    SoundManager* sound = SoundManager::Instance();
    if (!sound || !sound->soundData) return;
    // Fill reads the theme lists only to test them and keeps none, so the table is loaded again
    // for each change of theme.
    sound->soundData->AudioBgs = LevelMusic(Asset::Load(std::string(kFile)), theme);
    // Made off the frame while the level loads, so that the match's first frame finds its music ready.
    for (const ClipPtr& track : sound->soundData->AudioBgs) track->Prepare();
}

void SoundTable::Fill(SoundData& data) {
    Fill(data, Asset::Load(std::string(kFile)));
}

}  // namespace content
