#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// The game's clip table.
class SoundData : public platform::Component {
public:
    /// A role's attack sounds.
    struct WeaponSound {
        ClipPtr swing;
        ClipPtr hit;
    };

    ClipPtr AudioClickBtn;
    ClipPtr AudioFootStepHuman;
    ClipPtr AudioFootStepZombie;  ///< The footstep loop of a `NextBot` player.
    ClipPtr AudioRevive;
    ClipPtr AudioReward;
    ClipPtr AudioSpinWheel;
    ClipPtr AudioStartCrewmate;
    ClipPtr AudioStartImposter;
    ClipPtr AudioWin;
    ClipPtr AudioLose;
    ClipPtr AudioClickStart;
    ClipPtr AudioLobby;
    std::vector<ClipPtr> AudioBgs;             ///< Level music.
    std::vector<ClipPtr> CinematicAudioClips;  ///< By `SoundManager::Cinematic`.
    ClipPtr AudioOverTime;                     ///< The level clock's last seconds.
    std::vector<ClipPtr> AudioSingleKills;     ///< By `Congratulation::SingleKill`.
    std::vector<ClipPtr> AudioMultiKills;      ///< By `Congratulation::MultiKill`.
    std::vector<ClipPtr> AudioBossClips;
    std::vector<WeaponSound> AudioAttacks;  ///< By `Role` value.
    ClipPtr reloadGun;
    ClipPtr AudioZombieTurn;
    ClipPtr AudioZombieDie;               ///< Death of a killer.
    std::vector<ClipPtr> AudiosHumanDie;  ///< Death of a human, one drawn at random.
    ClipPtr ObjectBroken;                 ///< Every breakable's sound.
    ClipPtr DoorOpen;
    std::vector<ClipPtr> ListAudioCollects;  ///< By `TypeSoundIngame` value - 1.
    std::vector<ClipPtr> Others;             ///< By `SoundManager::Other`.
};

/// Marks the object of the level's effect sounds.
class SoundFxIngame : public platform::Component {};

}  // namespace game
