#include "content/master/MasterScene.h"

#include "content/Game.h"
#include "content/kit/ModelBuilder.h"
#include "content/master/GameSettings.h"
#include "content/master/SoundTable.h"
#include "content/screens/MasterScreens.h"
#include "content/screens/ServiceScreens.h"
#include "core/Layers.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/EventBroker.h"
#include "core/shared/PrefabStorage.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "ui/UiController.h"

namespace content {

namespace {

/// Degrees from the bottom to the top of the view, where the recoil starts from.
constexpr float kFieldOfView = 60.f;
/// World units of the nearest and farthest drawing.
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 400.f;
constexpr std::string_view kMainCameraTag = "MainCamera";
/// World units in front of the camera, just past its near clip, and the size that just covers a 16:9 view there, so
/// that its rim shows.
constexpr float kLensDistance = 0.2f;
constexpr Vec2 kLensSize{0.46f, 0.24f};
constexpr std::string_view kLensTexture = "ui/lens.json";

CameraController& BuildCameraRig(Scene& scene) {
    GameObject& rig = scene.Create("CameraRig");
    auto& controller = rig.Add<CameraController>();

    GameObject& main = rig.CreateChild("MainCamera");
    main.tag = kMainCameraTag;
    auto& camera = main.Add<platform::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetClipPlanes(kNearClip, kFarClip);
    // The weapon camera draws the hands and the weapon, and only the radar draws the minimap.
    const platform::LayerMask world = platform::kAllLayers & ~platform::MaskOf(layers::kFPS) &
                                      ~platform::MaskOf(layers::kMinimap) & ~platform::MaskOf(layers::kPreview);
    camera.SetCullingMask(world);

    GameObject& hands = main.CreateChild("WeaponCamera");
    auto& weapon = hands.Add<platform::Camera>();
    weapon.SetFieldOfView(kFieldOfView);
    weapon.SetClipPlanes(kNearClip, kFarClip);
    weapon.SetClear(platform::CameraClear::DepthOnly);
    weapon.SetCullingMask(platform::MaskOf(layers::kFPS));
    weapon.SetDepth(camera.Depth() + 1.f);
    hands.SetActive(false);

    controller.camera = camera;
    controller.WeaponCamera = weapon;
    controller.audioListener = rig.CreateChild("Listener").Add<platform::AudioListener>();
    controller.ingameMask = world;
    controller.lobbyMask = world;
    controller.positionOffsetIngame = MasterScene::kEndGameOffset;
    return controller;
}

/// The audio service with its clip table and its music, effects, footstep and spare sources; the footstep source
/// loops.
Template SoundServiceTemplate() {
    return Template(std::string(SoundManager::kSingleton.name), [](GameObject& root) {
        auto& data = root.Add<SoundData>();
        SoundTable::Fill(data);
        const auto source = [&root](const char* name) -> platform::AudioSource& {
            return root.CreateChild(name).Add<platform::AudioSource>();
        };
        auto& service = root.Add<SoundManager>();
        service.soundData = &data;
        service.bgMusic = &source("Music");
        service.bgMusic->SetLooping(true);
        service.fxSound = &source("Effects");
        service.fxSoundFootStep = &source("Footsteps");
        service.fxSoundFootStep->SetLooping(true);
        service.endGameSound = &source("EndGame");
    });
}

/// The lens that covers a killer player's view: a picture in front of the main camera, which the screen registry
/// pulses through its material's "_Transparency" and "_Blood".
GameObject& BuildLens(GameObject& camera) {
    GameObject& lens = camera.CreateChild("NextBotLens", {0.f, 0.f, kLensDistance});
    lens.SetLayer(layers::kIgnoreRays);
    auto material = std::make_shared<platform::Material>("Unlit", platform::BlendMode::Transparent);
    material->SetMainTexture(LoadTexture(std::string(kLensTexture)));
    material->SetFloat("_Transparency", UiController::kLensRestTransparency);
    material->SetFloat("_Blood", 0.f);
    lens.Add<platform::MeshRenderer>(platform::Mesh::Quad(kLensSize), material);
    lens.SetActive(false);
    return lens;
}

}  // namespace

void MasterScene::Build(Scene& scene, std::span<const MasterArea> areas) {
    RegisterServices();
    // The game root reads the stored progress when it wakes, so the data service comes first.
    auto& playerData = scene.Create("PlayerDataManager").Add<PlayerDataManager>();
    auto& game = scene.Create("GameManager").Add<GameManager>();
    GameSettings::Get().Apply(game, kFirstLevelScene);
    scene.Create("EventBroker").Add<EventBroker>();
    auto& storage = scene.Create("PrefabStorage").Add<PrefabStorage>();

    GameObject& screens = scene.Create("UiController");
    auto& ui = screens.Add<UiController>();
    MasterScreens::Build(screens, ui);

    CameraController& camera = BuildCameraRig(scene);
    ui.nextBotLens = BuildLens(camera.camera->Node());
    game.uiController = ui;
    game.mainCamera = camera;

    const MasterParts parts{scene, playerData, storage, game, camera};
    for (const MasterArea area : areas) area(parts);
}

void MasterScene::RegisterServices() {
    platform::resources::Register(SoundServiceTemplate());
    platform::resources::Register(MasterScreens::DialogTemplate());
    platform::resources::Register(MasterScreens::WaitingTemplate());
    ServiceScreens::RegisterTemplates();
}

}  // namespace content
