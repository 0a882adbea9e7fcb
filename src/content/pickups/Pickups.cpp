/*
 * Reads the pickup table into a cache and makes of each entry a parameter object, a burst template
 * and a pickup template. The public functions all go through Cache(), which loads the table on
 * first use, so they need no set order among themselves; the letters and the stealth box join the
 * same cache when first asked for. The templates' build functions run later, once for each object
 * made, and carry along the values that were read from the table. Fill hands the results to the
 * game root and the template registry, while level placement fetches single kinds by name.
 */
#include "content/pickups/Pickups.h"

#include <algorithm>
#include <map>

#include "characters/Character.h"
#include "characters/look/DataTextureSkin.h"
#include "content/kit/Model.h"
#include "content/kit/ModelBuilder.h"
#include "content/master/MasterParts.h"
#include "content/pickups/PickupLooks.h"
#include "core/Layers.h"
#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/PanicCollectible.h"
#include "pickups/collect/StealthBox.h"
#include "pickups/quest/LetterData.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Fonts.h"

namespace content {

namespace {

/// World units: where a pickup's model floats above the ground, and its reach.
constexpr float kModelHeight = 1.3f;
// Centred at kModelHeight, the trigger reaches from 0.2 to 2.4 above the pickup's root.
constexpr float kTriggerRadius = 1.1f;
/// Models are made at hand size; in the level they are grown so that they catch the eye across a yard.
constexpr float kModelScale = 1.35f;
/// The fleeing pickup's legs, in world units a second.
constexpr float kFleeSpeed = 7.f;
constexpr float kFleeRadius = 0.6f;
constexpr float kFleeHeight = 2.f;
/// A letter's face: pixels across, the letter's size in them, the tile's and the letter's colours.
constexpr int kFaceSize = 128;
// Of the face's 128 pixels, 96 leave 16 on each side, twice the width of the rim, so the letter
// stays clear of it.
constexpr int kLetterPixels = 96;
constexpr Color kFaceColor{1.f, 0.93f, 0.62f, 1.f};
constexpr Color kFaceEdge{0.92f, 0.45f, 0.12f, 1.f};
constexpr Color kLetterColor{0.16f, 0.1f, 0.28f, 1.f};
constexpr int kFaceBorder = 8;
/// The stealth box's obstacle while its wearer sits, in world units.
constexpr Vec3 kBoxObstacle{3.2f, 3.f, 3.2f};
/// Below the wearer's eyes, in world units: sitting, the box stands on the ground round a human; worn, it hangs just
/// off the ground. Either way a player's eyes, raised as the box raises them, look out through its window.
constexpr Vec3 kBoxSitting{0.f, -3.5f, 0.f};
// This is 0.34 higher than kBoxSitting, the lift that takes the box off the ground. The two
// offsets and the window of the model belong together, so a change to one calls for a look at the
// others.
constexpr Vec3 kBoxWorn{0.f, -3.16f, 0.f};

// What one table entry turns into. The pickup template holds the same parameter object and the
// same burst as the other two fields.
struct Kind {
    std::shared_ptr<CollectibleParameter> parameter;
    Template pickup;
    Template burst;
};

// The table's part is filled by Cache(); letters and stealthBox stay empty until their own
// functions make them.
struct PickupCache {
    // The map sorts by name, so the table's order has to be kept apart from it. The transparent
    // comparison lets Find look up a string_view without making a string.
    std::map<std::string, Kind, std::less<>> kinds;
    std::vector<std::string> order;  ///< The table's order, which the game root's templates keep.
    std::string levelKey;
    std::vector<std::string> words;
    std::shared_ptr<LetterData> letters;
    Template stealthBox;
};

CollectibleType TypeOf(const Asset& type) {
    return type.OneOf<CollectibleType>({{"Gold", CollectibleType::Gold},
                                        {"Speed", CollectibleType::Speed},
                                        {"Key", CollectibleType::Key},
                                        {"Invisible", CollectibleType::Invisible},
                                        {"ReduceDetectRange", CollectibleType::ReduceDetectRange},
                                        {"Stealth", CollectibleType::Stealth},
                                        {"Shield", CollectibleType::Shield},
                                        {"Letter", CollectibleType::Letter}});
}

// Checks the keys for the whole entry but reads only the rules of collecting and respawning.
// BurstTemplate's colour and PickupTemplate's model, sound, beacon and flight come from the same
// entry, so a key added for them has to be allowed here too.
std::shared_ptr<CollectibleParameter> ReadKind(const std::string& name, const Asset& entry) {
    entry.AllowOnly({"grants", "model", "sound", "burst", "beacon", "firstDelay", "respawn", "playerOnly", "flees"});
    auto kind = std::make_shared<CollectibleParameter>();
    kind->name = name;
    for (const Asset& grant : entry.Items("grants")) {
        grant.AllowOnly({"type", "amount", "seconds", "stack"});
        // A grant that names only its type gets the defaults: {"type": "Gold"} becomes Gold with
        // amount 1, seconds -1 and stack 0.
        kind->containedResourses.push_back(
            {TypeOf(grant["type"]), grant.Get("amount", 1.f), grant.Get("seconds", -1.f), grant.Get("stack", 0)});
    }
    kind->delayFirstSpawnTime = entry.Get("firstDelay", 0.f);
    // It is the key's presence and not its value that turns respawning on: "respawn": 0 still sets
    // canRespawn, with a time of 0.
    if (const auto respawn = entry.Find("respawn")) {
        kind->canRespawn = true;
        kind->respawnTime = respawn->As<float>();
    }
    kind->isOnlyPlayer = entry.Get("playerOnly", false);
    return kind;
}

Template BurstTemplate(const std::string& name, const Color& color) {
    return Template("burst-" + name, [color](GameObject& root) {
        ParticleSettings settings;
        settings.duration = 0.1f;
        // OneShotBurst starts the sparks whenever the object is enabled, so the first use from the
        // pool goes the same way as the later ones.
        settings.playsOnAwake = false;
        settings.lifetime = {0.35f, 0.7f};
        settings.speed = {3.f, 6.f};
        settings.size = {0.18f, 0.32f};
        settings.endSize = 0.2f;
        settings.startColor = color;
        settings.endColor = Color(color.r, color.g, color.b, 0.f);
        settings.gravity = 4.f;
        settings.rate = 0.f;
        // All 24 sparks leave at the start and the last is gone after 0.7 seconds, well before
        // OneShotBurst::kSeconds, 1.2, sends the object back. A longer lifetime has to stay below
        // that time, or the sparks are cut off.
        settings.bursts = {{0.f, 24}};
        settings.coneAngle = 180.f;
        auto& particles = root.CreateChild("Sparks").Add<ParticleSystem>(settings);
        root.Add<OneShotBurst>().particles = particles;
    });
}

/// A column of sparks rising from a letter, so that it is found from across the map. Particles are no renderer, so
/// the letter's face stays off them.
void AddBeacon(GameObject& root, const Color& color) {
    ParticleSettings settings;
    settings.isLooping = true;
    settings.lifetime = {1.6f, 2.2f};
    settings.speed = {5.f, 7.f};
    settings.size = {0.3f, 0.45f};
    settings.endSize = 0.3f;
    settings.startColor = color;
    settings.endColor = Color(color.r, color.g, color.b, 0.f);
    // With lifetimes of 1.6 to 2.2 seconds, 18 sparks a second keep about 29 to 40 of them in the
    // air.
    settings.rate = 18.f;
    settings.coneAngle = 4.f;
    settings.shapeRadius = 0.3f;
    GameObject& beacon = root.CreateChild("Beacon", {0.f, kModelHeight, 0.f});
    // Particles leave along the object's forward axis: turned to point up.
    beacon.SetLocalRotation(Euler(-90.f, 0.f, 0.f));
    beacon.Add<ParticleSystem>(settings);
}

Template PickupTemplate(const std::string& name, const Asset& entry, const std::shared_ptr<CollectibleParameter>& kind,
                        const Template& burst) {
    // The model and the options are read here, once for each kind, so a bad entry fails when the
    // table is read and not when the first pickup is made. The build function captures them by
    // value, since it runs after this call has returned.
    const Model model = Model::Load(entry.Get<std::string>("model"));
    const TypeSoundIngame sound = entry["sound"].OneOf<TypeSoundIngame>({{"coin", TypeSoundIngame::PICK_COIN},
                                                                         {"speed", TypeSoundIngame::COLLECT_SPEED},
                                                                         {"key", TypeSoundIngame::COLLECT_KEY}});
    const bool flees = entry.Get("flees", false);
    const std::optional<Color> beacon =
        entry.Has("beacon") ? std::optional<Color>(entry.Get<Color>("beacon")) : std::nullopt;
    return Template("pickup-" + name, [model, sound, flees, beacon, kind, burst](GameObject& root) {
        root.SetLayer(layers::kCollectibles);
        GameObject& look = root.CreateChild("Model", {0.f, kModelHeight, 0.f});
        look.SetLocalScale(Vec3(kModelScale));
        BuildModel(look, model);
        auto& spin = look.Add<PickupSpin>();
        // PickupSpin writes the model's height outright on each update, so it needs the same
        // height as the child was made at; left at 0, the model would sink to bob about the root.
        spin.restHeight = kModelHeight;
        spin.turns = !flees;
        if (beacon) AddBeacon(root, *beacon);
        auto& trigger = root.Add<platform::SphereCollider>();
        trigger.SetRadius(kTriggerRadius);
        trigger.SetCenter({0.f, kModelHeight, 0.f});
        trigger.SetTrigger(true);
        // A pickup gets one of the two components, never both, and the fields that they share are
        // set below through this pointer.
        Collectible* pickup = nullptr;
        if (flees) {
            auto& legs = root.Add<platform::NavMeshAgent>();
            legs.SetSpeed(kFleeSpeed);
            legs.SetRadius(kFleeRadius);
            legs.SetHeight(kFleeHeight);
            // The legs start switched off, so a fleeing pickup stands still when it is made.
            legs.SetEnabled(false);
            pickup = &root.Add<PanicCollectible>();
        } else {
            pickup = &root.Add<Collectible>();
        }
        pickup->parameter = kind;
        pickup->collectSFX = sound;
        pickup->collectFX = burst;
        pickup->model = look;
        pickup->collider = trigger;
    });
}

/// The letter's capital on a bright tile with an orange rim.
Image PaintLetterFace(char letter) {
    Image face(kFaceSize, kFaceSize, kFaceColor);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            // The distance to the nearest side: at (5, 60) it is 5 and the pixel belongs to the
            // rim, at (8, 60) it is 8 and keeps the tile's colour.
            const int edge = std::min({x, y, kFaceSize - 1 - x, kFaceSize - 1 - y});
            if (edge < kFaceBorder) face.SetPixel(x, y, kFaceEdge);
        }
    }
    // Takes a lower-case letter from 'a' to 'z' only: 'c' is two past 'a' and so becomes 'C'.
    const char capital = char(letter - 'a' + 'A');
    const platform::Glyph& glyph = platform::Fonts::Get(char32_t(capital), kLetterPixels);
    // Centres the glyph by its own picture, so narrow and wide letters both sit in the middle: one
    // 70 pixels wide starts at 29. The glyph must not be larger than the face, or the offsets turn
    // negative.
    const int left = (kFaceSize - glyph.pixels.width) / 2;
    const int top = (kFaceSize - glyph.pixels.height) / 2;
    for (int y = 0; y < glyph.pixels.height; ++y) {
        for (int x = 0; x < glyph.pixels.width; ++x) {
            const float coverage = glyph.pixels.Pixel(x, y).a;
            if (coverage <= 0.f) continue;
            const Color under = face.Pixel(left + x, top + y);
            // The glyph's alpha says how much of the pixel the letter covers. Mixing by it keeps
            // the edges smooth: a coverage of 0.25 gives a quarter of the letter's colour over
            // three quarters of the tile's.
            face.SetPixel(left + x, top + y, glm::mix(under, kLetterColor, coverage));
        }
    }
    return face;
}

/// Painted only when the letter is first shown, since a word uses few of them, and then left to the device.
TexturePtr LetterFace(char letter) {
    // The painter holds the letter by value, because it is called after this function has
    // returned.
    auto face = std::make_shared<platform::Texture>(kFaceSize, kFaceSize, [letter] { return PaintLetterFace(letter); });
    face->LeavePixelsToDevice();
    return face;
}

PickupCache& Cache() {
    PickupCache& cache = AppState<PickupCache>();
    // The kinds double as the mark that the table has been read, so once they are there a call
    // returns without touching the file.
    if (!cache.kinds.empty()) return cache;
    const Asset table = Asset::Load(std::string(Pickups::kTableFile));
    table.AllowOnly({"kinds", "levelKey", "words"});
    for (const auto& [name, entry] : table["kinds"].Members()) {
        Kind kind;
        // The order matters: the pickup template captures the parameter and the burst, so both
        // have to exist before it is made.
        kind.parameter = ReadKind(name, entry);
        kind.burst = BurstTemplate(name, entry.Get<Color>("burst"));
        kind.pickup = PickupTemplate(name, entry, kind.parameter, kind.burst);
        cache.kinds.emplace(name, std::move(kind));
        cache.order.push_back(name);
    }
    cache.levelKey = table.Get<std::string>("levelKey");
    cache.words = table["words"].List<std::string>();
    return cache;
}

// Throws for an unknown name, where the map's own index operator would add an empty kind. The
// reference stays good while the cache lives, since a map does not move its entries when others
// are added.
const Kind& Find(std::string_view name) {
    PickupCache& cache = Cache();
    const auto found = cache.kinds.find(name);
    if (found == cache.kinds.end()) {
        throw AssetError(std::string(Pickups::kTableFile) + ": no pickup kind \"" + std::string(name) + "\"");
    }
    return found->second;
}

}  // namespace

std::shared_ptr<CollectibleParameter> Pickups::Kind(std::string_view name) {
    return Find(name).parameter;
}

std::shared_ptr<LetterData> Pickups::Letters() {
    PickupCache& cache = Cache();
    if (cache.letters) return cache.letters;
    auto letters = std::make_shared<LetterData>();
    letters->mission = cache.words;
    // The faces are stored without gaps from kFirstFace to 'z', so a letter's texture is at the
    // index letter - kFirstFace.
    for (char letter = char(LetterData::kFirstFace); letter <= 'z'; ++letter) {
        letters->textures.push_back(LetterFace(letter));
    }
    // The table has to hold a kind named "letter", or this throws.
    letters->LetterPrefab = Find("letter").pickup;
    // Stored only when complete, so if a step above throws, the cache still has no letters and the
    // next call starts afresh.
    cache.letters = letters;
    return letters;
}

Template Pickups::StealthBoxTemplate() {
    PickupCache& cache = Cache();
    if (cache.stealthBox) return cache.stealthBox;
    const Model model = Model::Load(std::string(kStealthBoxModel));
    cache.stealthBox = Template("stealth-box", [model](GameObject& root) {
        root.SetLayer(layers::kIgnoreRays);
        BuildModel(root, model);
        auto& obstacle = root.Add<platform::NavMeshObstacle>();
        obstacle.SetShape(platform::ObstacleShape::Box);
        obstacle.SetSize(kBoxObstacle);
        // Half the height, 1.5, puts the obstacle's bottom at the root's origin and its top at 3.
        obstacle.SetCenter({0.f, kBoxObstacle.y / 2.f, 0.f});
        obstacle.SetEnabled(false);
        auto& box = root.Add<StealthBox>();
        box.navMeshObstacle = obstacle;
        box.stealthPosition = kBoxSitting;
        box.normalPosition = kBoxWorn;
    });
    return cache.stealthBox;
}

// Appends to the game root's list without clearing it, so it is meant to run once for each root; a
// second run would list each pickup twice.
void Pickups::Fill(const MasterParts& parts) {
    PickupCache& cache = Cache();
    for (const std::string& name : cache.order) parts.game.collectiblePrefabs.push_back(cache.kinds.at(name).pickup);
    // Inside the class, Kind is the lookup function and not the struct above. It throws if
    // "levelKey" names no kind of the table.
    parts.storage.key = Kind(cache.levelKey);
    parts.storage.stealthBox = StealthBoxTemplate();
    // The areas of the master scene are filled in order, so the skin has to be set on the game
    // root before this runs; without one, the material is not made.
    if (parts.game.dataTextureSkin) parts.game.dataTextureSkin->InvisibleMaterial = InvisibleMaterial();
}

}  // namespace content
