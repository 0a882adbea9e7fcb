#pragma once

#include <cstdint>

#include "core/PlatformTypes.h"
#include "core/audio/TypeSoundIngame.h"
#include "core/level/LevelResult.h"
#include "core/shared/Singleton.h"
#include "platform/scene/Ref.h"
#include "ui/ingame/Congratulation.h"

namespace game {

class SoundData;
enum class Role : int32_t;
enum class WeaponType : int32_t;

/// The audio service: music with a fade-in, one-shot effects, the footstep loop and clips on a character's own source.
/// Each sound enumeration has its own overload; a value outside its enumeration is an invalid argument
/// "{0} is not supported".
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr SingletonAttribute kSingleton{"SoundManager", true};
    /// Seconds of a music fade-in.
    static constexpr float kMusicFadeSeconds = 1.f;

    enum class GameSound : int32_t {
        BGM = 0,
        BGM_BONUS = 1,
        BGM_BONUS_2 = 2,
        BGM_BOSS = 3,
        Footstep = 4,
        Spin = 5,
        Lobby = 6
    };
    enum class Other : int32_t { MineExplode = 0, TeleportIn = 1, TeleportOut = 2, WeaponTake = 3 };
    enum class BreakableObjectSound : int32_t { pots = 0, stone = 1, chest = 2, tree = 3 };
    enum class Cinematic : int32_t { DragonAppear = 0, DragonTakePrincess = 1, GateOpen = 2 };

    // Set on the scene object.
    platform::Ref<SoundData> soundData;
    platform::Ref<platform::AudioSource> bgMusic;  ///< Looping.
    platform::Ref<platform::AudioSource> fxSound;  ///< Most one-shot clips.
    platform::Ref<platform::AudioSource> fxSoundFootStep;
    platform::Ref<platform::AudioSource> endGameSound;

    void PlayFxSound(GameSound sound);
    void PlayFxSound(Other sound);
    void PlayFxSound(BreakableObjectSound sound);
    void PlayFxSound(Cinematic sound);
    void PlayFxSound(TypeSoundIngame sound);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(Congratulation::SingleKill kill);
    void PlayFxSound(Congratulation::MultiKill kill);
    /// On a given source.
    void PlayFxSound(Other sound, platform::AudioSource& source);
    /// Any value plays the one break clip, on the effects source.
    void PlayFxSound(BreakableObjectSound sound, platform::AudioSource& source);
    void PlayFxSound(Cinematic sound, platform::AudioSource& source);
    /// The clip on `source` at the effects volume.
    void PlayFxSound(const ClipPtr& clip, platform::AudioSource& source);
    /// One-shot on the effects source.
    void PlayFxSound(const ClipPtr& clip);

    /// Music fades out over `kMusicFadeSeconds` and then stops; the bonus and boss music cannot be stopped.
    void StopSound(GameSound sound);
    /// Only the mine's sound can be stopped.
    void StopSound(Other sound);
    /// These stop the effects source.
    void StopSound(LevelResult result);
    void StopSound(WeaponType weapon);
    void StopSound(TypeSoundIngame sound);

    /// Level music by index into the clip table's level tracks.
    void PlayBGM(int index);
    /// Starts the looping clip from silence and fades it in to the music volume, ending any fade in progress.
    void PlayBGM(const ClipPtr& clip);

    /// The role's hit as a one-shot on `source` when `isHit`, else its swing.
    void PlayWeaponSound(Role role, bool isHit, platform::AudioSource& source);
    void PlayDeadSound(bool isHuman, platform::AudioSource& source);
    void PlayFootStep(const ClipPtr& clip);
    void StopFootStep();
    void PlaySoundCollectible(TypeSoundIngame sound);
    void PlaySoundButton();
    void PlaySoundReward();
    void PlaySoundSpin();
    void PlayGunReloadSound();
    void PlayOpenDoorSound();
    void PlaySoundOverTime();
    void PlaySoundRevive();
    void PlaySoundStartCrewmate();
    void PlaySoundStartImposter();
    void PlaySoundWinCrewmate();
    void PlaySoundWinImposter();
    void PlaySoundZombieTransformation();
    void PlaySoundZombieDie();
    void StopFxSound();
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    /// The preference "OnVibration" is 1 (its default).
    bool IsOnVibration() const;
    /// The music volume in force, 1 or 0.
    float MusicVolume() const { return bgVol; }
    bool IsPlayingFootStep() const { return isPlayFootStep; }

protected:
    void OnAwake() override;
    void Start() override;

private:
    float bgVol = 1.f;  ///< The music volume in force, 1 or 0, which fades aim at.
    bool isPlayFootStep = false;
};

}  // namespace game
