/*
 * Takes a fresh game from the lobby into its first match and compares the name of the playing clip
 * at both points. The lobby's name is fixed, while the match's is looked up from the theme of the
 * first tutorial level.
 */
#include <string>

#include <gmock/gmock.h>

#include "content/kit/Asset.h"
#include "content/levels/Level.h"
#include "content/master/GameSettings.h"
#include "content/master/SoundTable.h"
#include "core/audio/SoundManager.h"
#include "game/RoadPlay.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

/// The name of the clip that the music source holds, while it plays; empty otherwise.
std::string PlayingMusic() {
    const game::SoundManager* sound = game::SoundManager::Instance();
    // Each pointer is tested before the next is followed, so a missing manager, source or clip
    // reads the same as silence.
    if (!sound || !sound->bgMusic || !sound->bgMusic->IsPlaying() || !sound->bgMusic->Clip()) return {};
    return sound->bgMusic->Clip()->Name();
}

TEST(LevelMusicTest, TheLobbyPlaysItsTuneAndTheMatchTheTrackOfItsMapsTheme) {
    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
    RoadPlay road(driver);
    road.StepUntilState("LOBBY");
    EXPECT_EQ(PlayingMusic(), "sounds/music-lobby");

    road.EnterMatch();
    // A fresh player's first match is the first tutorial.
    const auto& first = content::GameSettings::Get().tutorialLevels.front();
    const std::string theme = content::Level::Load(first).theme;
    const auto tracks =
        content::SoundTable::LevelMusic(content::Asset::Load(std::string(content::SoundTable::kFile)), theme);
    // Asserted, since front() below needs a track to be there.
    ASSERT_EQ(tracks.size(), 1u) << theme;
    EXPECT_EQ(PlayingMusic(), tracks.front()->Name()) << theme;
}

}  // namespace
}  // namespace test
