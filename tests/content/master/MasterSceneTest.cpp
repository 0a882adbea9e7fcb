/*
 * Brings up the master scene in a test world and checks the result: which services exist and in
 * which scene, which level is opened beside it, which screens are hidden, and how desktop keys
 * reach the on-screen buttons. The tests that load it first fill the build list with small yards
 * parsed from text, then load the master scene by its index, then step the world so that start-up
 * can run. That order matters, since the load looks a scene up in the list. The last test instead
 * fills the list with the game's own function and only counts it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/control/PlayerController.h"
#include "characters/control/PlayerHUD.h"
#include "content/Game.h"
#include "content/levels/Level.h"
#include "content/master/GameSettings.h"
#include "content/master/LevelScenes.h"
#include "content/master/MasterScene.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/input/RotationJoystick.h"
#include "core/input/TouchButton.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelTutorialManager.h"
#include "core/shared/EventBroker.h"
#include "core/shared/PrefabStorage.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/InputRouter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "support/WorldTest.h"
#include "ui/UiController.h"
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/popup/WaitingCanvas.h"
#include "ui/screens/UIUpgrade.h"
#include "ui/screens/UiMainLobby.h"

namespace {

using content::Asset;
using content::Level;
using game::GameManager;
using game::GameState;

/// A walled yard of 8 by 8 cells with one spawn spot, a controller of the kind asked for, and one placement of a
/// kind still to come, which the level leaves out.
Level SmallLevel(std::string_view controller) {
    // The text goes through fmt, so each JSON brace is doubled and the one single pair takes the
    // controller's name. The letter in "spawns" has to match a letter in the map, here the S in
    // the third row.
    return Level(Asset::Parse(fmt::format(R"({{
        "name": "Yard", "theme": "meadow", "controller": "{}", "playerRole": "Swordsman", "mapSize": 32,
        "cast": [{{"role": "NextBot", "amount": 1}}, {{"role": "Swordsman", "amount": 2}}], "spawns": ["S"],
        "lobbyCamera": {{"at": [0, 30, -30], "lookAt": [0, 0]}},
        "map": ["########", "#......#", "#.S....#", "#......#", "#......#", "#......#", "#......#", "########"],
        "placements": []}})",
                                          controller),
                              "levels/yard.json"));
}

/// A body for the character factory, which no lobby draws from.
void GiveABody(const content::MasterParts& parts) {
    parts.game.characterPrefabs = {
        platform::Template("Body", [](game::GameObject& root) { root.Add<game::Character>(); })};
}

// Kept at namespace scope so that the scene builder below can use it without a capture, and it
// still exists when the scene is built.
constexpr std::array<content::MasterArea, 1> kAreas{&GiveABody};

class MasterSceneTest : public test::WorldTest {
protected:
    /// The build list of the game, with small code-built levels in place of the level files.
    void BuildGameWithSmallLevels() {
        // A scene's place in this list is the index it is loaded by. Splash and Master therefore
        // go in before any level, to agree with kMasterScene and kFirstLevelScene.
        platform::SceneManager& scenes = platform::Scenes();
        scenes.AddToBuild("Splash", [](platform::Scene&) {});
        scenes.AddToBuild("Master", [](platform::Scene& scene) { content::MasterScene::Build(scene, kAreas); });
        const content::GameSettings& settings = content::GameSettings::Get();
        // Bonus levels come first, then tutorials, then normal levels, as the start indices of the
        // game manager expect. Only the number of paths in each list is used; no level file is
        // opened. With 2 bonus levels and 3 tutorials, the first tutorial lies at kFirstLevelScene
        // + 2 and the first normal level at kFirstLevelScene + 5.
        for (const auto* kind : {&settings.bonusLevels, &settings.tutorialLevels, &settings.normalLevels}) {
            // The lists are told apart by address, not by content, so two lists with equal paths
            // would still get the right controller.
            const std::string controller = kind == &settings.tutorialLevels ? "tutorial" : "normal";
            for (size_t i = 0; i < kind->size(); ++i) {
                // The name is captured by copy because the builder runs when the scene is loaded,
                // after this loop's string is gone.
                scenes.AddToBuild("Yard", [controller](platform::Scene& scene) {
                    content::LevelScenes::Build(scene, SmallLevel(controller), {});
                });
            }
        }
    }
};

TEST_F(MasterSceneTest, BuildsItsServicesInOrderAndOpensTheFirstLevelInTheLobby) {
    BuildGameWithSmallLevels();
    platform::Scenes().Load(content::kMasterScene, platform::LoadMode::Single);
    // Loading the master scene is only the start: the level opens beside it and the lobby comes up
    // while the world steps.
    StepSeconds(1.f);

    platform::Scene& master = platform::Scenes().Main();
    ASSERT_EQ(master.BuildIndex(), content::kMasterScene);
    // The data service wakes before the game root, which reads the stored progress.
    EXPECT_EQ(master.RootAt(0).name, "PlayerDataManager");
    EXPECT_EQ(master.RootAt(1).name, "GameManager");

    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    // The owning scene is checked as well as the pointer, since a service that lived in the
    // level's scene would also be non-null.
    for (const platform::Component* service : std::initializer_list<const platform::Component*>{
             game::PlayerDataManager::Instance(), game::EventBroker::Instance(), game::PrefabStorage::Instance(),
             game::PlayerController::Instance(), game::RotationJoystick::Instance(), game->GetUiController(),
             game->MainCamera()}) {
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->Node().GetScene(), &master) << service->Node().name;
    }

    // A fresh record starts at the first tutorial, which lies after the bonus levels.
    const content::GameSettings& settings = content::GameSettings::Get();
    EXPECT_EQ(game->bonusStartIndex, content::kFirstLevelScene);
    EXPECT_EQ(game->tutorialStartIndex, content::kFirstLevelScene + int(settings.bonusLevels.size()));
    // Both scenes stay loaded together, the master scene as the main one and the level after it at
    // position 1.
    ASSERT_EQ(platform::Scenes().LoadedCount(), 2u);
    EXPECT_EQ(platform::Scenes().LoadedAt(1).BuildIndex(), game->tutorialStartIndex);
    ASSERT_NE(game->CurrentLevelManager(), nullptr);
    // A plain null check would pass for a normal level too. The cast shows that the "tutorial"
    // controller named in the yard's text decided the type of the manager.
    EXPECT_NE(dynamic_cast<game::LevelTutorialManager*>(game->CurrentLevelManager()), nullptr);
    EXPECT_EQ(game->GameStateController().CurrentGameState, GameState::LOBBY);
    EXPECT_FALSE(game->IsLevelLoading());

    // Screens and controls have started and are hidden until the road asks for them.
    game::UiController& ui = *game->GetUiController();
    EXPECT_FALSE(ui.loading->IsActiveSelf());
    EXPECT_FALSE(ui.canvasController->IsActiveSelf());
    EXPECT_FALSE(ui.playerHUD->Node().IsActiveSelf());
    EXPECT_TRUE(ui.uiCoin->IsActiveSelf());  // the lobby shows the coins

    // A killer player's lens rests over the view, on its own copy of the material.
    ASSERT_TRUE(ui.nextBotLens);
    EXPECT_FALSE(ui.nextBotLens->IsActiveSelf());
    ui.ShowNextBotLens();
    // Being active in the hierarchy also needs every parent to be active, so this fails if the
    // lens hangs under a hidden screen.
    EXPECT_TRUE(ui.nextBotLens->IsActiveInHierarchy());
    const auto& material = ui.nextBotLens->Require<platform::MeshRenderer>().GetMaterial();
    EXPECT_FLOAT_EQ(material->GetFloat("_Transparency", 0.f), game::UiController::kLensRestTransparency);
}

TEST_F(MasterSceneTest, ServicesMadeOnFirstUseComeFromTheirTemplates) {
    BuildGameWithSmallLevels();
    platform::Scenes().Load(content::kMasterScene, platform::LoadMode::Single);
    Step();

    // Asked for only once the master scene is up. The checks on the fields matter as much as the
    // one on the pointer, because a bare component would have neither its sound data nor its audio
    // sources.
    game::SoundManager* sound = game::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Node().name, "SoundManager");
    ASSERT_TRUE(sound->soundData);
    EXPECT_NE(sound->soundData->AudioLobby, nullptr);
    ASSERT_TRUE(sound->bgMusic && sound->fxSound && sound->fxSoundFootStep && sound->endGameSound);
    EXPECT_TRUE(sound->bgMusic->IsLooping());
    EXPECT_TRUE(sound->fxSoundFootStep->IsLooping());

    game::PopupDialogCanvas* dialog = game::PopupDialogCanvas::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->text && dialog->btnClose);
    dialog->Show("No Video!");
    EXPECT_TRUE(dialog->Node().IsActiveSelf());
    game::WaitingCanvas* waiting = game::WaitingCanvas::Instance();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->text);
}

TEST_F(MasterSceneTest, TheDesktopKeysPressThePanelsButtons) {
    BuildGameWithSmallLevels();
    platform::Scenes().Load(content::kMasterScene, platform::LoadMode::Single);
    StepSeconds(1.f);
    game::UiController& ui = *GameManager::Instance()->GetUiController();
    // As play shows them, with the lobby and its coins gone once the lobby has come up.
    for (int frame = 0; frame < 600 && !ui.uiMainLobby->IsShow(); ++frame) Step();
    // The wait above gives up after 600 steps, so a lobby that never shows cannot hang the test.
    // Both screens are then hidden so that they do not lie over the controls.
    ui.uiMainLobby->Show(false, true);
    ui.uiUpgrade->Show(false, true);
    ui.uiCoin->SetActive(false);
    // The canvas is hidden after start-up, as the first test checks, so what play would show is
    // switched on by hand.
    ui.canvasController->SetActive(true);
    ui.playerControllerCanvas->SetActive(true);
    ui.pauseButton->Node().SetActive(true);
    int pauses = 0;
    ui.pauseButton->onClick.Add([&pauses] { ++pauses; });
    platform::host::InputRouter router;
    // The router has to run before the step, so that a key change reported since the last frame
    // reaches the widgets within this one.
    const auto frame = [&] {
        router.BeforeFrame({1920, 1080});
        Step();
    };
    // One frame with no key down lets the objects just switched on go through an update before the
    // first press.
    frame();

    game::PlayerController& panel = *game::PlayerController::Instance();
    using platform::host::HostKey;
    for (const auto& [key, button] :
         std::initializer_list<std::pair<HostKey, game::TouchButton*>>{{HostKey::Space, panel.JumpButton.Get()},
                                                                       {HostKey::R, panel.ReloadButton.Get()},
                                                                       {HostKey::Q, panel.SwitchWeaponButton.Get()}}) {
        SCOPED_TRACE(int(key));
        button->Node().SetActive(true);
        router.KeyChanged(key, true);
        // A press has to show as a hold after a single frame, while a release is given two frames
        // to clear it.
        frame();
        EXPECT_TRUE(button->IsHold());
        router.KeyChanged(key, false);
        frame();
        frame();
        EXPECT_FALSE(button->IsHold());
    }
    router.KeyChanged(HostKey::Escape, true);
    frame();
    router.KeyChanged(HostKey::Escape, false);
    frame();
    frame();
    // The count spans the whole press and release, so a click fired at both ends would give 2 and
    // fail.
    EXPECT_EQ(pauses, 1);
}

// No scene is loaded here. With 1 bonus level, 2 tutorials and 5 normal levels, the list must hold
// kFirstLevelScene + 8 entries.
TEST_F(MasterSceneTest, TheBuildListHoldsSplashMasterAndEveryLevelFile) {
    content::BuildGame(platform::Scenes());
    const content::GameSettings& settings = content::GameSettings::Get();
    EXPECT_EQ(platform::Scenes().BuildCount(),
              content::kFirstLevelScene +
                  int(settings.bonusLevels.size() + settings.tutorialLevels.size() + settings.normalLevels.size()));
}

}  // namespace
