#include "content/Game.h"

#include "characters/look/DataTextureSkin.h"
#include "characters/look/NextBotData.h"
#include "content/bodies/Bodies.h"
#include "content/levels/Level.h"
#include "content/master/GameSettings.h"
#include "content/master/LevelScenes.h"
#include "content/master/MasterScene.h"
#include "content/screens/ShopScreens.h"
#include "core/flow/GameManager.h"
#include "core/services/PrefabStorage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationController.h"

namespace content {

namespace {

/// Until the start-up shell has its own scene, the splash scene goes straight on to the master scene.
class OpenMasterScene : public platform::Component {
private:
    void Start() override {
        if (AdManager* ads = AdManager::Instance()) ads->Init();
        platform::Scenes().Load(kMasterScene, platform::LoadMode::Single);
    }
};

/// The ad service, which outlives the splash scene: the one entry point for ads, with its back end on its first child.
void BuildAdService(platform::Scene& scene) {
    GameObject& service = scene.Create("AdManager");
    service.SetActive(false);
    service.Add<AdManager>();
    service.CreateChild("Mediation").Add<MediationController>();
    service.SetActive(true);
}

/// Bodies, role data and looks for the game root and the template registry.
void FillBodies(const MasterParts& parts) {
    for (const Template& body : BodyTemplates()) parts.game.characterPrefabs.emplace_back(body);
    parts.game.roleDatas = RoleDataTable();
    auto skins = std::make_shared<DataTextureSkin>();
    for (const TexturePtr& texture : SkinTextures()) skins->skinTextures.push_back({texture});
    parts.game.dataTextureSkin = skins;
    auto faces = std::make_shared<NextBotData>();
    faces->images = NextBotFaces();
    parts.game.nextBotData = faces;
    parts.storage.hats = HatTemplates();
    for (const Template& pet : PetTemplates()) parts.storage.pets.emplace_back(pet);
    parts.storage.bloodController = BloodTemplate();
}

constexpr std::array<MasterArea, 2> kMasterAreas{&FillBodies, &ShopScreens::Fill};

/// What builds each kind of placement that the level files use.
const Placers& GamePlacers() {
    static const Placers placers;
    return placers;
}

}  // namespace

void BuildGame(platform::SceneManager& scenes) {
    MasterScene::RegisterServices();
    scenes.AddToBuild("Splash", [](platform::Scene& scene) {
        BuildAdService(scene);
        scene.Create("Start").Add<OpenMasterScene>();
    });
    scenes.AddToBuild("Master", [](platform::Scene& scene) { MasterScene::Build(scene, kMasterAreas); });
    const GameSettings& settings = GameSettings::Get();
    for (const auto* kind : {&settings.bonusLevels, &settings.tutorialLevels, &settings.normalLevels}) {
        for (const std::string& path : *kind) {
            const Level level = Level::Load(path);
            scenes.AddToBuild(level.name, [path](platform::Scene& scene) {
                LevelScenes::Build(scene, Level::Load(path), GamePlacers());
            });
        }
    }
}

}  // namespace content
