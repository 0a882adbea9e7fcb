#include "content/bodies/Bodies.h"

#include <stdexcept>

#include "characters/Character.h"
#include "characters/RoleData.h"
#include "characters/death/BloodController.h"
#include "characters/death/DiePoser.h"
#include "characters/death/RagdollController.h"
#include "characters/look/NextBotController.h"
#include "characters/look/PetController.h"
#include "characters/look/SkinChanger.h"
#include "content/bodies/CharacterParts.h"
#include "content/kit/Clips.h"
#include "content/kit/Icons.h"
#include "content/kit/ModelBuilder.h"
#include "content/kit/SynthSound.h"
#include "core/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Sprite.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/data/ZombieRangeData.h"

namespace content {
namespace {

using DiePosers::DiePoser;
using DiePosers::GunnerDiePoser;
using DiePosers::RagdollDiePoser;

constexpr const char* kBodyTable = "bodies/bodies.json";
/// Where the sound recipes that voices name lie.
constexpr std::string_view kSoundFolder = "sounds/";
constexpr const char* kRoleTable = "roles/roles.json";
/// Seconds that a blood splash lets drops out.
constexpr float kBloodSeconds = 0.15f;
/// Degrees about x that turn a model's +z onto a hand's -y, which runs down the arm.
constexpr float kAlongArm = 90.f;
/// The body template that every human role is drawn from.
constexpr int kSharedBody = 0;
/// Units across the joint that a weapon hangs from in a picture: too small to see.
constexpr float kGripSize = 0.001f;
/// Units above the ground at which a blood stain lies, so that it does not flicker with the floor.
constexpr float kDecalLift = 0.02f;
/// The pools of a stain: where each lies on the ground and its units across.
constexpr std::pair<Vec3, float> kDecalPools[] = {
    {{0.f, 0.f, 0.f}, 1.6f}, {{0.6f, 0.001f, 0.3f}, 0.8f}, {{-0.4f, 0.002f, -0.5f}, 0.6f}};
/// The body template of the `NextBot`, the only one that wears a picture face.
constexpr int kNextBotBody = 1;
/// The part of every body that carries its drawn face.
constexpr std::string_view kFacePart = "Face";
/// Kilograms of each ragdoll bone.
constexpr float kBoneMass = 5.f;
/// Drag per second of each ragdoll bone's motion and turning, so that a fallen body comes to rest rather than rocks.
constexpr float kBoneDrag = 0.1f;
constexpr float kBoneAngularDrag = 2.f;
/// Units in front of the face joint where the picture hangs, so that it shows over the head's own face.
constexpr float kPictureLift = 0.02f;
/// Units across and up of the picture, as wide as the head's face.
constexpr Vec2 kPictureSize{1.2f, 1.05f};
/// The die posers by the index that a role file's "diePoser" names.
constexpr int kRagdollPoser = 0;
constexpr int kGunnerPoser = 1;
/// Velocity change in units per second with which a killing hit throws a die poser's chest, and the lift that bends
/// its fall upwards.
constexpr float kPoserHitForce = 20.f;
constexpr Vec3 kPoserHitBend{0.f, 0.3f, 0.f};

/// The clips a body's character plays of its own.
struct BodyVoice {
    ClipPtr hit;     ///< A human's blow landing.
    ClipPtr attack;  ///< A killer's attack.
    ClipPtr die;
    ClipPtr step;  ///< The player's footstep loop in this body.
};

struct BodyEntry {
    Model model;
    BodyScale scale;
    float hatHeight = 0.f;  ///< Units above the head joint where a hat sits.
    BodyVoice voice;
};

BodyVoice VoiceOf(const Asset& voice) {
    voice.AllowOnly({"hit", "attack", "die", "step"});
    const auto clip = [&voice](std::string_view key) {
        return LoadSound(std::string(kSoundFolder) + voice.Get<std::string>(key) + ".json");
    };
    return {clip("hit"), clip("attack"), clip("die"), clip("step")};
}

/// What has been read, kept for the application's life so that every body shares its models and templates.
struct BodyCache {
    std::vector<BodyEntry> bodies;
    std::vector<Template> bodyTemplates;
    std::vector<Template> hats;
    std::vector<Template> pets;
    std::vector<std::pair<std::string, Template>> weapons;
    std::vector<TemplateOf<DiePoser>> diePosers;
};

std::vector<std::string> PathList(const std::string& file, std::string_view key) {
    return Asset::Load(file)[key].List<std::string>();
}

const std::vector<BodyEntry>& Bodies() {
    auto& cache = AppState<BodyCache>();
    if (cache.bodies.empty()) {
        const Asset table = Asset::Load(kBodyTable);
        for (const Asset& item : table.Items("bodies")) {
            item.AllowOnly({"model", "voice", "height", "radius", "eyes", "hat"});
            const Asset voice = item["voice"];
            const Asset voices = table["voices"];
            if (!voices.Has(voice.As<std::string>())) voice.Fail("is no voice of \"voices\"");
            Model model = Model::Load(item.Get<std::string>("model"));
            // On a joint of its own the face has its own renderer, which skins leave alone.
            if (const int face = model.Find(kFacePart); face >= 0) model.parts[size_t(face)].isJoint = true;
            BodyEntry entry{std::move(model), {}, item.Get<float>("hat"), VoiceOf(voices[voice.As<std::string>()])};
            entry.scale = {item.Get<float>("height"), item.Get<float>("radius"), item.Get<float>("eyes")};
            cache.bodies.push_back(std::move(entry));
        }
        if (cache.bodies.size() != size_t(kBodyTemplateCount)) {
            table.Fail("lists " + std::to_string(cache.bodies.size()) + " bodies, not " +
                       std::to_string(kBodyTemplateCount));
        }
    }
    return cache.bodies;
}

const BodyEntry& BodyAt(int index) {
    const auto& bodies = Bodies();
    if (index < 0 || size_t(index) >= bodies.size()) throw std::out_of_range("body template " + std::to_string(index));
    return bodies[size_t(index)];
}

/// A copy of the model's template named `name` below `parent`, with an animator on its root, below which the model's
/// joints hang. Copies of one model share their meshes.
GameObject& BuildAnimated(GameObject& parent, const Template& model, std::string name,
                          std::shared_ptr<const AnimatorController> animator) {
    GameObject& holder = model.Instantiate(&parent);
    holder.name = std::move(name);
    holder.Add<Animator>(std::move(animator));
    return holder;
}

/// Gives every bone collider below `body` a rigid body jointed to the nearest bone above it; in tree order. Live
/// bones fall at once; the others stay kinematic and out of every query until a ragdoll takes over.
std::vector<Rigidbody*> AddRagdollBones(GameObject& body, bool live) {
    std::vector<Rigidbody*> bones;
    body.ForEachInTree([&](GameObject& object) {
        Collider* collider = object.Get<Collider>();
        if (!collider) return;
        collider->SetEnabled(true);
        auto& bone = object.Add<Rigidbody>();
        bone.SetMass(kBoneMass);
        bone.SetDrag(kBoneDrag);
        bone.SetAngularDrag(kBoneAngularDrag);
        bone.SetKinematic(!live);
        bone.SetDetectCollisions(live);
        for (GameObject* above = object.Parent(); above && above != body.Parent(); above = above->Parent()) {
            if (auto* parentBone = above->Get<Rigidbody>()) {
                object.Add<Joint>().connectedBody = *parentBone;
                break;
            }
        }
        bones.push_back(&bone);
    });
    return bones;
}

/// Jointed bones on the living body `alive`, kinematic and out of every query, and the controller that hands the body
/// to them when it dies.
void AddRagdoll(GameObject& alive) {
    auto& ragdoll = alive.Add<RagdollController>();
    ragdoll.animator = alive.Require<Animator>();
    for (Rigidbody* bone : AddRagdollBones(alive, false)) ragdoll.ragdollRigidbodies.emplace_back(*bone);
    ragdoll.hip = alive.At("Hips").Require<Rigidbody>();
    ragdoll.head = alive.At("Head").Require<Rigidbody>();
}

/// The `NextBot`'s picture face: a sprite just before the head's face, with a body of its own that a death knocks off.
void AddPictureFace(GameObject& alive) {
    const std::vector<SpritePtr> faces = NextBotFaces();
    GameObject& face = alive.At("Face");
    GameObject& picture = face.CreateChild("Picture", {0.f, 0.f, kPictureLift});
    auto& image = picture.Add<SpriteRenderer>(faces.front()->texture, kPictureSize);
    auto& body = picture.Add<Rigidbody>();
    body.SetKinematic(true);
    auto& controller = alive.Add<NextBotController>();
    controller.image = image;
    controller.imageRb = body;
}

Template MakeBody(int index) {
    const BodyEntry& entry = BodyAt(index);
    const Template model = ModelTemplate(entry.model);
    return Template(entry.model.name, [index, scale = entry.scale, hatHeight = entry.hatHeight, voice = entry.voice,
                                       model](GameObject& root) {
        // The root holds the body's only live collider; the living body below it is what the clips
        // move, and its bones stay off until a ragdoll takes over.
        root.tag = std::string(tags::kPlayer);
        root.SetLayer(layers::kPlayer);
        root.Add<CharacterController>(scale.radius, scale.height, Vec3{0.f, scale.height / 2.f, 0.f});
        GameObject& alive = BuildAnimated(root, model, "Body", ThirdPersonAnimator());
        alive.At("Head").CreateChild("HatPoint", {0.f, hatHeight, 0.f});
        AddRagdoll(alive);
        if (index == kNextBotBody) AddPictureFace(alive);
        AddCharacterParts(root, index, scale.eyeHeight);
        auto& character = root.Require<Character>();
        character.attackSound = {voice.hit, voice.attack};
        character.dieSound = voice.die;
        character.stepSound = voice.step;
        // From inside the head the picture face would hang right before the eyes.
        if (index == kNextBotBody) {
            character.perspectiveCamera->thirdPersonRenderers.emplace_back(
                &alive.At("Picture").Require<SpriteRenderer>());
        }
    });
}

/// A die poser: a human body whose bones fall at once, dressed as the dead character and bleeding.
TemplateOf<DiePoser> MakeDiePoser(int kind) {
    const Template model = ModelTemplate(BodyAt(kSharedBody).model);
    return Template(kind == kGunnerPoser ? "gunner die poser" : "ragdoll die poser", [kind, model](GameObject& root) {
        // No animator: the fall is the bones' own, and a clip would fight them.
        GameObject& body = model.Instantiate(&root);
        body.name = "Body";
        AddRagdollBones(body, true);
        RagdollDiePoser* poser = nullptr;
        if (kind == kGunnerPoser) {
            auto& gunner = root.Add<GunnerDiePoser>();
            gunner.head = body.At("Head").Require<Collider>();
            gunner.bloodSplashFromHeadFx = BloodTemplate().Instantiate(&root).At("Splash").Require<ParticleSystem>();
            poser = &gunner;
        } else {
            poser = &root.Add<RagdollDiePoser>();
        }
        poser->hitColliders.push_back({body.At("Spine").Require<Collider>(), kPoserHitForce, kPoserHitBend});
        auto& skin = body.Add<SkinChanger>();
        std::vector<MeshRenderer*> renderers;
        body.ForEachInTree([&](GameObject& object) {
            if (auto* renderer = object.Get<MeshRenderer>()) renderers.push_back(renderer);
        });
        AddSkinRenderers(skin, body, renderers);
        skin.hatParentPosition = body.At("Head");
        poser->skinCharacterControllers.emplace_back(skin);
        poser->bloodControllers.emplace_back(BloodTemplate().Instantiate(&root).Require<BloodController>());
    });
}

const TemplateOf<DiePoser>& DiePoserOf(int kind) {
    auto& posers = AppState<BodyCache>().diePosers;
    if (posers.empty()) posers = {MakeDiePoser(kRagdollPoser), MakeDiePoser(kGunnerPoser)};
    return posers[size_t(kind)];
}

Template AnimatedTemplate(const Model& model, const std::string& animator) {
    const Template parts = ModelTemplate(model);
    return Template(model.name, [parts, animator](GameObject& root) {
        GameObject& animated = BuildAnimated(root, parts, "Model", LoadAnimator(animator));
        auto& agent = root.Add<NavMeshAgent>();
        auto& pet = root.Add<PetController>();
        pet.navigationAgent = agent;
        pet.animator = animated.Require<Animator>();
    });
}

std::vector<Template> ModelList(const std::string& file, std::string_view key) {
    std::vector<Template> list;
    for (const std::string& path : PathList(file, key)) list.push_back(ModelTemplate(Model::Load(path)));
    return list;
}

std::vector<TexturePtr> TextureList(const std::string& file, std::string_view key) {
    std::vector<TexturePtr> list;
    for (const std::string& path : PathList(file, key)) list.push_back(LoadTexture(path));
    return list;
}

/// The role data kind that the file's "kind" names, with the kind's own values read.
std::shared_ptr<RoleData> MakeRoleData(const Asset& asset) {
    const auto kind = asset["kind"].As<std::string>();
    if (kind == "empty") return std::make_shared<EmptyData>();
    if (kind == "cone") {
        auto data = std::make_shared<ConeFOVData>();
        asset.Read("fov", data->fov);
        asset.Read("viewDistance", data->viewDistance);
        asset.Read("rayCount", data->rayCount);
        asset.Read("attackRangeScale", data->attackRangeScale);
        asset.Read("coolDownInterval", data->coolDownInterval);
        asset.Read("damage", data->damage);
        return data;
    }
    if (kind == "gun") {
        auto data = std::make_shared<GunData>();
        asset.Read("range", data->range);
        asset.Read("magazine", data->magazine);
        asset.Read("loadBulletSpeed", data->loadBulletSpeed);
        asset.Read("damage", data->damage);
        asset.Read("accuracy", data->accuracy);
        asset.Read("coolDownInterval", data->coolDownInterval);
        asset.Read("fireWithScope", data->fireWithScope);
        return data;
    }
    if (kind == "range") {
        auto data = std::make_shared<ZombieRangeData>();
        asset.Read("range", data->range);
        asset.Read("loadBulletSpeed", data->loadBulletSpeed);
        asset.Read("damage", data->damage);
        asset.Read("coolDownInterval", data->coolDownInterval);
        return data;
    }
    asset["kind"].Fail("\"" + kind + "\" is not one of the choices");
}

}  // namespace

std::shared_ptr<const AnimationClip> BodyClip(const std::string& name) {
    return LoadClip("bodies/clips/" + name + ".json");
}

std::shared_ptr<const AnimatorController> ThirdPersonAnimator() {
    return LoadAnimator("bodies/third_person.json");
}

std::shared_ptr<const AnimatorController> FirstPersonAnimator() {
    return LoadAnimator("bodies/first_person.json");
}

const Model& BodyModel(int index) {
    return BodyAt(index).model;
}

BodyScale BodyScaleOf(int index) {
    return BodyAt(index).scale;
}

const std::vector<Template>& BodyTemplates() {
    auto& cache = AppState<BodyCache>();
    if (cache.bodyTemplates.empty()) {
        for (int index = 0; index < int(Bodies().size()); ++index) cache.bodyTemplates.push_back(MakeBody(index));
    }
    return cache.bodyTemplates;
}

void AddSkinRenderers(SkinChanger& look, GameObject& body, const std::vector<MeshRenderer*>& renderers) {
    look.bodyRenderers.emplace_back(body.CreateChild("PlainLook").Add<MeshRenderer>());
    const GameObject* face = body.Find(kFacePart);
    for (MeshRenderer* renderer : renderers) {
        if (!face || !renderer->Node().IsBelow(*face)) look.bodyRenderers.emplace_back(*renderer);
    }
}

BodyLayout LayoutOf(GameObject& root) {
    BodyLayout layout;
    layout.controller = &root.Require<CharacterController>();
    layout.body = &root.At("Body");
    layout.animator = &layout.body->Require<Animator>();
    const GameObject& armR = layout.body->At("ArmR");
    const GameObject& armL = layout.body->At("ArmL");
    layout.body->ForEachInTree([&](GameObject& object) {
        if (auto* renderer = object.Get<MeshRenderer>()) {
            const bool isArm = object.IsBelow(armR) || object.IsBelow(armL);
            (isArm ? layout.firstPersonRenderers : layout.thirdPersonRenderers).push_back(renderer);
        }
    });
    layout.head = &layout.body->At("Head");
    layout.weaponHolder = &layout.body->At("HandR");
    layout.hatPoint = &layout.body->At("HatPoint");
    return layout;
}

std::shared_ptr<RoleData> ReadRoleData(const Asset& asset) {
    asset.AllowOnly({"kind",
                     "iconBody",
                     "color",
                     "speed",
                     "turningSpeed",
                     "maxHP",
                     "ultiSpeed",
                     "hearingRadius",
                     "skill",
                     "weapons",
                     "diePoser",
                     "fov",
                     "viewDistance",
                     "rayCount",
                     "attackRangeScale",
                     "coolDownInterval",
                     "damage",
                     "range",
                     "magazine",
                     "loadBulletSpeed",
                     "accuracy",
                     "fireWithScope"});
    auto data = MakeRoleData(asset);
    data->color = asset.Get<Color>("color");
    data->speed = asset.Get<float>("speed");
    data->turningSpeed = asset.Get<float>("turningSpeed");
    data->maxHP = asset.Get<float>("maxHP");
    data->ultiSpeed = asset.Get<float>("ultiSpeed");
    data->hearingRadius = asset.Get<float>("hearingRadius");
    data->skill = asset["skill"].List<int>();
    for (const Asset& weapon : asset.Items("weapons"))
        data->weaponUsers.emplace_back(WeaponModel(weapon.As<std::string>()));
    data->diePoser = DiePoserOf(asset["diePoser"].OneOf<int>({{"ragdoll", kRagdollPoser}, {"gunner", kGunnerPoser}}));
    return data;
}

std::vector<std::shared_ptr<RoleData>> RoleDataTable() {
    std::vector<std::shared_ptr<RoleData>> table;
    const Asset list = Asset::Load(kRoleTable);
    for (const std::string& path : list["roles"].List<std::string>()) table.push_back(ReadRoleData(Asset::Load(path)));
    if (table.size() != size_t(kRoleCount)) {
        list.Fail("lists " + std::to_string(table.size()) + " roles, not " + std::to_string(kRoleCount));
    }
    return table;
}

Template WeaponModel(const std::string& path) {
    auto& weapons = AppState<BodyCache>().weapons;
    for (const auto& [known, weapon] : weapons) {
        if (known == path) return weapon;
    }
    const Model model = Model::Load(path);
    const Template parts = ModelTemplate(model);
    weapons.emplace_back(path, Template(model.name, [parts, path](GameObject& root) {
                             // Models point along +z; in the hand they point down the arm, so that a raised arm aims
                             // them.
                             parts.Instantiate(&root).SetLocalRotation(Euler(kAlongArm, 0.f, 0.f));
                             AddWeaponParts(root, path);
                         }));
    return weapons.back().second;
}

const std::vector<Template>& HatTemplates() {
    auto& hats = AppState<BodyCache>().hats;
    if (hats.empty()) hats = ModelList("looks/hats.json", "hats");
    return hats;
}

const std::vector<Template>& PetTemplates() {
    auto& pets = AppState<BodyCache>().pets;
    if (pets.empty()) {
        for (const std::string& path : PathList("looks/pets.json", "pets")) {
            pets.push_back(AnimatedTemplate(Model::Load(path), "looks/pet.json"));
        }
    }
    return pets;
}

Model ArmedModel(const Model& body, const Model& weapon) {
    Model armed = body;
    const int hand = armed.Find("HandR");
    if (hand < 0) throw std::invalid_argument(body.name + " has no right hand");
    // An all but invisible joint turns the weapon as `WeaponModel` does, so that the picture shows it as held.
    ModelPart grip;
    grip.name = "Grip";
    grip.parent = hand;
    grip.shape = PartShape::Sphere;
    grip.size = Vec3{kGripSize};
    grip.turn = {kAlongArm, 0.f, 0.f};
    grip.isJoint = true;
    const int gripIndex = int(armed.parts.size());
    armed.parts.push_back(grip);
    for (ModelPart part : weapon.parts) {
        part.parent = part.parent < 0 ? gripIndex : part.parent + gripIndex + 1;
        armed.parts.push_back(std::move(part));
    }
    return armed;
}

std::vector<TexturePtr> RoleIcons() {
    std::vector<TexturePtr> icons;
    for (const std::string& path : PathList(kRoleTable, "roles")) {
        const Asset role = Asset::Load(path);
        Model body = BodyModel(role.Get<int>("iconBody"));
        if (role.Get<int>("iconBody") == kSharedBody) {
            // The roles that share a body wear their own colour on the shirt in their pictures.
            for (ModelPart& part : body.parts) {
                if (part.name == "Spine" || part.name == "ArmR" || part.name == "ArmL") {
                    part.color = role.Get<Color>("color");
                }
            }
        }
        const auto weapons = role.Items("weapons");
        icons.push_back(
            MakeIcon(weapons.empty() ? body : ArmedModel(body, Model::Load(weapons.front().As<std::string>()))));
    }
    return icons;
}

std::vector<TexturePtr> HatIcons() {
    std::vector<TexturePtr> icons;
    for (const std::string& path : PathList("looks/hats.json", "hats")) icons.push_back(MakeIcon(Model::Load(path)));
    return icons;
}

std::vector<TexturePtr> PetIcons() {
    std::vector<TexturePtr> icons;
    for (const std::string& path : PathList("looks/pets.json", "pets")) icons.push_back(MakeIcon(Model::Load(path)));
    return icons;
}

std::vector<TexturePtr> SkinTextures() {
    return TextureList("looks/skins.json", "skins");
}

std::vector<SpritePtr> NextBotFaces() {
    std::vector<SpritePtr> faces;
    for (TexturePtr& texture : TextureList("looks/faces.json", "faces")) {
        faces.push_back(std::make_shared<const Sprite>(Sprite{std::move(texture)}));
    }
    return faces;
}

Template BloodTemplate() {
    return Template("blood", [](GameObject& root) {
        ParticleSettings settings;
        settings.duration = kBloodSeconds;
        settings.playsOnAwake = false;
        settings.lifetime = {0.4f, 0.8f};
        settings.speed = {3.f, 7.f};
        settings.size = {0.12f, 0.3f};
        settings.endSize = 0.6f;
        settings.startColor = Color{0.6f, 0.f, 0.f, 1.f};
        settings.endColor = Color{0.3f, 0.f, 0.f, 0.f};
        settings.gravity = 18.f;
        settings.rate = 200.f;
        settings.coneAngle = 60.f;
        auto& splash = root.CreateChild("Splash").Add<ParticleSystem>(settings);
        // Pools of different sizes overlap into one uneven stain, lying just above the ground.
        GameObject& decal = root.CreateChild("Decal", {0.f, kDecalLift, 0.f});
        const TexturePtr pool = LoadTexture("looks/blood_pool.json");
        for (size_t i = 0; i < std::size(kDecalPools); ++i) {
            const auto& [at, size] = kDecalPools[i];
            GameObject& drop = decal.CreateChild("Pool" + std::to_string(i), at);
            drop.SetLocalRotation(Euler(90.f, 0.f, 0.f));
            drop.Add<SpriteRenderer>(pool, Vec2{size});
        }
        AddBloodParts(root, splash, decal);
    });
}

}  // namespace content
