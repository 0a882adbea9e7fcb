/*
 * Assembles the game from its content: it registers services, loads settings and fills the build
 * list with scenes. Each scene is listed with a function that builds it later. The master scene is
 * built from a table of fill functions, each adding its share to the same master parts, and the
 * level scenes are built from level data and a table of placers.
 */
#include "content/Game.h"

#include "characters/look/DataTextureSkin.h"
#include "characters/look/NextBotData.h"
#include "content/bodies/Bodies.h"
#include "content/levels/Level.h"
#include "content/master/GameSettings.h"
#include "content/master/LevelScenes.h"
#include "content/master/MasterScene.h"
#include "content/master/WinEffect.h"
#include "content/pickups/PickupPlacer.h"
#include "content/pickups/Pickups.h"
#include "content/props/AidPlacers.h"
#include "content/props/PropPlacers.h"
#include "content/screens/LessonHints.h"
#include "content/screens/MetaScreens.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/ShopScreens.h"
#include "content/splash/SplashScene.h"
#include "content/weapons/Hazards.h"
#include "content/weapons/WeaponPickers.h"
#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace content {

namespace {

/// Bodies, role data and looks for the game root and the template registry.
void FillBodies(const MasterParts& parts) {
    // Templates are appended in the order of their body index, so this loop must not reorder them.
    for (const Template& body : BodyTemplates()) parts.game.characterPrefabs.emplace_back(body);
    // The table fails to load if the role file does not list exactly the expected number of roles.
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

/// Effects of the game root.
void FillEffects(const MasterParts& parts) {
    parts.game.fxWinPrefab = WinEffectTemplate();
}

// The size is written out and has to follow the entries: one entry too many does not compile,
// while one too few leaves an empty slot at the end.
constexpr std::array<MasterArea, 8> kMasterAreas{&FillBodies,
                                                 &FillEffects,
                                                 &FillWeaponPickers,
                                                 &Pickups::Fill,
                                                 &PropPlacers::FillMaster,
                                                 &ServiceScreens::BuildMasterServices,
                                                 &MetaScreens::FillTables,
                                                 &ShopScreens::Fill};

/// What builds each kind of placement that the level files use.
const Placers& GamePlacers() {
    // Built on the first call and shared from then on, so every level scene uses the same table.
    static const Placers placers = [] {
        Placers all{
            {"weaponPickers", &PlaceWeaponPickers},
            {"hazard", &PlaceHazard},
            {"pickups", &PlacePickups},
            {"hints", &LessonHints::Place},
        };
        // The prop and aid placers add their own kinds to this table, so a new kind of theirs
        // needs no entry above.
        PropPlacers::AddTo(all);
        AidPlacers::AddTo(all);
        return all;
    }();
    return placers;
}

}  // namespace

void BuildGame(platform::SceneManager& scenes) {
    // The default reader loads the level from its file; the other overload does the rest.
    BuildGame(scenes, [](const std::string& path) { return Level::Load(path); });
}

void BuildGame(platform::SceneManager& scenes, const std::function<Level(const std::string& path)>& readLevel) {
    MasterScene::RegisterServices();
    ServiceScreens::LoadSettings();
    // The order of the calls that add scenes sets their indices: splash 0 and master 1 must match
    // the constants in the header, and the levels follow from 2.
    scenes.AddToBuild("Splash", [](platform::Scene& scene) { SplashScene::Build(scene); });
    scenes.AddToBuild("Master", [](platform::Scene& scene) { MasterScene::Build(scene, kMasterAreas); });
    const GameSettings& settings = GameSettings::Get();
    // With two bonus levels and three tutorials, the bonus levels take 2 and 3, the tutorials 4 to
    // 6, and the first normal level gets 7.
    for (const auto* kind : {&settings.bonusLevels, &settings.tutorialLevels, &settings.normalLevels}) {
        for (const std::string& path : *kind) {
            // Read here only for the scene's name, so every listed level is read once while the
            // list is being filled, and a reader that throws stops the filling.
            const Level level = readLevel(path);
            // The path and the reader are captured by value because the function runs after this
            // loop, and perhaps after the caller's reader, is gone. The level is read again for
            // each build of the scene instead of being kept in memory.
            scenes.AddToBuild(level.name, [path, readLevel](platform::Scene& scene) {
                LevelScenes::Build(scene, readLevel(path), GamePlacers());
            });
        }
    }
}

}  // namespace content
