/*
 * Plays music, effects, footsteps and characters' clips, taking the clips from the tables of
 * soundData. An effect asked for by enumeration is checked, mapped to a clip, and then played
 * either as a one-shot on fxSound or as the main clip of a given source. Music goes through
 * PlayBGM and StopSound, which fade bgMusic with tweens bound to that source. The two settings
 * methods keep the switches in the sources' volumes and in bgVol, which later playback reads, so a
 * changed setting reaches clips started afterwards. The source references and soundData must be
 * set before Start runs.
 */
#include "core/audio/SoundManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/audio/SoundData.h"
#include "core/data/PlayerDataManager.h"
#include "core/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/Analytics.h"
#include "weapons/WeaponType.h"

namespace game {

namespace {

constexpr std::string_view kOnVibration = "OnVibration";
constexpr int kDefaultVibration = 1;

/// The convention for a value outside its enumeration.
template <class Enumeration>
[[noreturn]] void NotSupported(Enumeration value) {
    // The number is printed, not the enumerator's name: a GameSound cast from 9 gives "9 is not
    // supported".
    throw std::invalid_argument(fmt::format("{} is not supported", int32_t(value)));
}

// Reports a request that has no clip or no stop action as out_of_range, which callers can tell
// apart from the invalid_argument of NotSupported.
[[noreturn]] void Unsupported(std::string_view what) {
    throw std::out_of_range(std::string(what));
}

template <class Enumeration>
bool IsMember(Enumeration value, Enumeration last) {
    // Correct only for enumerations numbered without gaps from 0 to `last`. Adding an enumerator
    // at the end means passing the new last one at the call sites.
    return int32_t(value) >= 0 && int32_t(value) <= int32_t(last);
}

/// The clip at `index` of a table; out of range when the table has none there.
const ClipPtr& ClipAt(const std::vector<ClipPtr>& clips, int32_t index) {
    // An empty table rejects every index, so a random draw over an empty table also ends here
    // rather than reading past the vector.
    if (index < 0 || size_t(index) >= clips.size()) Unsupported("sound index");
    return clips[size_t(index)];
}

}  // namespace

void SoundManager::OnAwake() {}

void SoundManager::Start() {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    // With no PlayerDataManager instance, both effects and music start switched on.
    SettingFxSound(!data || data->GetSoundSetting());
    SettingMusic(!data || data->GetMusicSetting());
    isPlayFootStep = false;
}

void SoundManager::PlayFxSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2:
            // Which track plays must not change the match, so it is drawn from the cosmetic generator.
            PlayBGM(platform::CosmeticRandom().Range(0, int(soundData->AudioBgs.size())));
            return;
        // Boss music is entry 0 of AudioBgs, the same table the random draw above uses, so
        // reordering that table changes the boss track.
        case GameSound::BGM_BOSS: PlayBGM(0); return;
        case GameSound::Footstep: PlayFootStep(nullptr); return;
        case GameSound::Spin: PlaySoundSpin(); return;
        case GameSound::Lobby: PlayBGM(soundData->AudioLobby); return;
    }
    // Every enumerator returns above, so only a value cast from outside the enumeration arrives
    // here. Leaving out a default label lets compilers warn when a new enumerator has no case.
    NotSupported(sound);
}

void SoundManager::PlayFxSound(Other sound) {
    PlayFxSound(sound, *fxSound);
}

void SoundManager::PlayFxSound(BreakableObjectSound sound) {
    PlayFxSound(sound, *fxSound);
}

void SoundManager::PlayFxSound(Cinematic sound) {
    PlayFxSound(sound, *fxSound);
}

void SoundManager::PlayFxSound(TypeSoundIngame sound) {
    PlaySoundCollectible(sound);
}

void SoundManager::PlayFxSound(LevelResult result) {
    switch (result) {
        case LevelResult::Win: PlaySoundWinCrewmate(); return;
        case LevelResult::Lose: PlaySoundWinImposter(); return;
        // This is a proper enumerator without a clip, hence out_of_range instead of "not
        // supported".
        case LevelResult::NotDecided: Unsupported("LevelResult::NotDecided has no sound");
    }
    NotSupported(result);
}

void SoundManager::PlayFxSound(Congratulation::SingleKill kill) {
    if (!IsMember(kill, Congratulation::SingleKill::TOTAL)) NotSupported(kill);
    fxSound->PlayOneShot(ClipAt(soundData->AudioSingleKills, int32_t(kill)));
}

void SoundManager::PlayFxSound(Congratulation::MultiKill kill) {
    if (!IsMember(kill, Congratulation::MultiKill::ULTRA_KILL)) NotSupported(kill);
    fxSound->PlayOneShot(ClipAt(soundData->AudioMultiKills, int32_t(kill)));
}

void SoundManager::PlayFxSound(Other sound, platform::AudioSource& source) {
    // Checking before the lookup keeps two failures distinct: an invalid value throws
    // invalid_argument, a table that is too short throws out_of_range.
    if (!IsMember(sound, Other::WeaponTake)) NotSupported(sound);
    PlayFxSound(ClipAt(soundData->Others, int32_t(sound)), source);
}

void SoundManager::PlayFxSound(BreakableObjectSound sound, platform::AudioSource&) {
    if (!IsMember(sound, BreakableObjectSound::tree)) NotSupported(sound);
    fxSound->PlayOneShot(soundData->ObjectBroken);
}

void SoundManager::PlayFxSound(Cinematic sound, platform::AudioSource& source) {
    if (!IsMember(sound, Cinematic::GateOpen)) NotSupported(sound);
    PlayFxSound(ClipAt(soundData->CinematicAudioClips, int32_t(sound)), source);
}

// Makes the clip the source's main clip, replacing the one set before. The one-argument overloads
// for Other and Cinematic pass fxSound itself, where copying the volume changes nothing.
void SoundManager::PlayFxSound(const ClipPtr& clip, platform::AudioSource& source) {
    // A character's clip follows the effects switch as it is at this moment.
    source.SetVolume(fxSound->Volume());
    source.SetClip(clip);
    source.Play();
}

void SoundManager::PlayFxSound(const ClipPtr& clip) {
    fxSound->PlayOneShot(clip);
}

void SoundManager::StopSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::Lobby: {
            // The callbacks keep their own reference, so the fade does not depend on this object's
            // member while it runs.
            platform::Ref<platform::AudioSource> music = bgMusic;
            platform::tween::To<float>(
                *bgMusic, [music] { return music->Volume(); }, [music](float volume) { music->SetVolume(volume); }, 0.f,
                kMusicFadeSeconds)
                .OnComplete([music] {
                    if (music) music->Stop();
                });
            return;
        }
        case GameSound::Footstep: StopFootStep(); return;
        // Stops fxSound as a whole rather than the spin clip alone; the other StopSound overloads
        // and StopFxSound do the same.
        case GameSound::Spin: fxSound->Stop(); return;
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2:
        case GameSound::BGM_BOSS: Unsupported("this music is not stopped by name");
    }
    NotSupported(sound);
}

void SoundManager::StopSound(Other sound) {
    if (!IsMember(sound, Other::WeaponTake)) NotSupported(sound);
    // TeleportIn, for example, passes the check above and is refused here with out_of_range.
    if (sound != Other::MineExplode) Unsupported("only the mine's sound is stopped by name");
    fxSound->Stop();
}

void SoundManager::StopSound(LevelResult result) {
    if (!IsMember(result, LevelResult::Lose)) NotSupported(result);
    fxSound->Stop();
}

void SoundManager::StopSound(WeaponType weapon) {
    if (!IsMember(weapon, WeaponType::zombieRange)) NotSupported(weapon);
    fxSound->Stop();
}

void SoundManager::StopSound(TypeSoundIngame sound) {
    if (!IsMember(sound, TypeSoundIngame::COLLECT_KEY)) NotSupported(sound);
    fxSound->Stop();
}

void SoundManager::PlayBGM(int index) {
    PlayBGM(ClipAt(soundData->AudioBgs, index));
}

void SoundManager::PlayBGM(const ClipPtr& clip) {
    bgMusic->SetLooping(true);
    bgMusic->SetClip(clip);
    bgMusic->SetVolume(0.f);
    // Also ends a fade-out in progress, whose stop would cut the new music.
    platform::tween::Kill(*bgMusic);
    platform::Ref<platform::AudioSource> music = bgMusic;
    // The target is bgVol as it stands now. With music off that is 0, so the track runs silently
    // and a later SettingMusic(true) makes it audible partway through.
    platform::tween::To<float>(
        *bgMusic, [music] { return music->Volume(); }, [music](float volume) { music->SetVolume(volume); }, bgVol,
        kMusicFadeSeconds);
    bgMusic->Play();
}

void SoundManager::PlayWeaponSound(Role role, bool isHit, platform::AudioSource& source) {
    // A negative role wraps to a huge size_t, so the single comparison below rejects both ends of
    // the range.
    const auto index = size_t(role);
    if (index >= soundData->AudioAttacks.size()) Unsupported("role without attack sounds");
    const SoundData::WeaponSound& sounds = soundData->AudioAttacks[index];
    if (isHit) {
        source.PlayOneShot(sounds.hit);
    } else {
        // The swing replaces the source's clip and volume through PlayFxSound; the hit branch sets
        // neither.
        PlayFxSound(sounds.swing, source);
    }
}

void SoundManager::PlayDeadSound(bool isHuman, platform::AudioSource& source) {
    if (!isHuman) {
        PlayFxSound(soundData->AudioZombieDie, source);
        return;
    }
    const auto& clips = soundData->AudiosHumanDie;
    PlayFxSound(ClipAt(clips, platform::CosmeticRandom().Range(0, int(clips.size()))), source);
}

void SoundManager::PlayFootStep(const ClipPtr& clip) {
    // Repeated calls while steps are playing do nothing, so the clip is not restarted. A different
    // clip passed meanwhile is ignored too, until StopFootStep clears the flag.
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    const LevelManager* level = LevelManager::Instance();
    const Character* player = level ? level->Player() : nullptr;
    // Without a level or a player this is false, and the human steps are chosen.
    const bool isNextBot = player && player->GetRole() == Role::NextBot;
    ClipPtr chosen = isNextBot ? soundData->AudioFootStepZombie : soundData->AudioFootStepHuman;
    if (clip) chosen = clip;
    fxSoundFootStep->SetClip(std::move(chosen));
    fxSoundFootStep->Play();
    // Reached once per start of the footsteps, not on calls turned away by the flag.
    Analytics::LogFirstLogJoystick();
}

void SoundManager::StopFootStep() {
    fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

void SoundManager::PlaySoundCollectible(TypeSoundIngame sound) {
    if (!IsMember(sound, TypeSoundIngame::COLLECT_KEY)) NotSupported(sound);
    // The table has no entry for NONE: PICK_COIN (1) reads index 0 and COLLECT_KEY (3) index 2.
    // NONE passes the member check, becomes -1 and is refused by ClipAt.
    fxSound->PlayOneShot(ClipAt(soundData->ListAudioCollects, int32_t(sound) - 1));
}

void SoundManager::PlaySoundButton() {
    fxSound->PlayOneShot(soundData->AudioClickBtn);
}

void SoundManager::PlaySoundReward() {
    fxSound->PlayOneShot(soundData->AudioReward);
}

void SoundManager::PlaySoundSpin() {
    fxSound->PlayOneShot(soundData->AudioSpinWheel);
}

void SoundManager::PlayGunReloadSound() {
    fxSound->PlayOneShot(soundData->reloadGun);
}

void SoundManager::PlayOpenDoorSound() {
    fxSound->PlayOneShot(soundData->DoorOpen);
}

void SoundManager::PlaySoundOverTime() {
    fxSound->PlayOneShot(soundData->AudioOverTime);
}

void SoundManager::PlaySoundRevive() {
    fxSound->PlayOneShot(soundData->AudioRevive);
}

void SoundManager::PlaySoundStartCrewmate() {
    fxSound->PlayOneShot(soundData->AudioStartCrewmate);
}

void SoundManager::PlaySoundStartImposter() {
    fxSound->PlayOneShot(soundData->AudioStartImposter);
}

void SoundManager::PlaySoundWinCrewmate() {
    fxSound->PlayOneShot(soundData->AudioWin);
}

void SoundManager::PlaySoundWinImposter() {
    fxSound->PlayOneShot(soundData->AudioLose);
}

void SoundManager::PlaySoundZombieTransformation() {
    fxSound->PlayOneShot(soundData->AudioZombieTurn);
}

void SoundManager::PlaySoundZombieDie() {
    fxSound->PlayOneShot(soundData->AudioZombieDie);
}

void SoundManager::StopFxSound() {
    fxSound->Stop();
}

void SoundManager::SettingFxSound(bool isOn) {
    for (const auto& source : {fxSound, fxSoundFootStep}) {
        // The volume is set along with the mute because PlayFxSound copies it to characters'
        // sources, which this loop does not reach.
        source->SetVolume(isOn ? 1.f : 0.f);
        source->SetMuted(!isOn);
    }
}

void SoundManager::SettingMusic(bool isOn) {
    // Stored as well as applied, since PlayBGM starts each track at volume 0 and needs to know
    // where the fade should end.
    bgVol = isOn ? 1.f : 0.f;
    bgMusic->SetVolume(bgVol);
    bgMusic->SetMuted(!isOn);
}

bool SoundManager::IsOnVibration() const {
    // Any stored value other than 1 counts as off.
    return platform::Preferences::Int(kOnVibration, kDefaultVibration) == 1;
}

}  // namespace game
