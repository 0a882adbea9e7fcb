/*
 * Dresses a character body by writing skin textures and a cut-off height into its renderers and by
 * instantiating hat and weapon models under its attachment points. Init picks the look: saved
 * equipment for the player's own body, random choices for another human. Skin and zombie changes
 * both go through SetRendererProperty, which shares one property block among the renderers. Hat
 * and weapon changes destroy the previous copy before making the next, so at most one of each is
 * held. The character must be known before Init, InitSkill or the layer part of SetZombie has any
 * effect.
 */
#include "characters/look/SkinChanger.h"

#include <stdexcept>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/RoleData.h"
#include "characters/look/DataTextureSkin.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/PresetPositioner.h"
#include "weapons/WeaponUser.h"

namespace game {

namespace {
/// Body layers by side, relative to the player: the player's own side, and the other side.
constexpr int kAllyBodyLayer = 13;
constexpr int kEnemyBodyLayer = 9;
/// The fair draw of an other body's hat: this value keeps the default hat.
constexpr int kKeepDefaultHatDraw = 1;

// Returns a reference into the caller's list, valid only while that list lives unchanged.
template <class T>
const T& RandomEntry(const std::vector<T>& list) {
    return list.at(platform::Random().Index(list.size()));
}
}  // namespace

SkinChanger::SkinChanger() = default;
// Defaulted here and not in the header because destroying the unique_ptr needs the complete
// MaterialPropertyBlock type.
SkinChanger::~SkinChanger() = default;

void SkinChanger::Awake() {
    // The parent search is skipped when SetCharacter has already run, so an explicit owner wins.
    if (!character) character = Node().GetInParent<Character>();
    // Called only to create the block early; BlockMaterial also creates it on first use, so a body
    // that gets its character later still has one.
    if (character) BlockMaterial();
}

void SkinChanger::SetCharacter(Character& owner) {
    character = owner;
}

WeaponType SkinChanger::WeaponTypeEquipped() const {
    return weaponTypeEquipped;
}

DataTextureSkin& SkinChanger::GetDataTextureSkin() const {
    return *GameManager::Instance()->dataTextureSkin;
}

platform::MaterialPropertyBlock& SkinChanger::BlockMaterial() {
    if (!blockMaterial) blockMaterial = std::make_unique<platform::MaterialPropertyBlock>();
    return *blockMaterial;
}

void SkinChanger::Init(bool isMine) {
    if (!character || !EnumUti::IsHuman(character->GetRole())) return;  // killers keep their template look
    if (isMine) {
        InitHat();
        InitSkin();
        return;
    }
    ChangeSkin(PlayerDataManager::Instance()->GetIdSkinOtherPlayer(GetDataTextureSkin()));
    // The upper bound is exclusive, so the draw is 0 or 1: half of these bodies return here with
    // the hat they already have.
    if (platform::Random().Range(0, 2) == kKeepDefaultHatDraw) return;
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || storage->hats.empty()) return;
    ChangeHat(int(platform::Random().Index(storage->hats.size())));
}

void SkinChanger::InitHat() {
    ChangeHat(PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::HAT));
}

void SkinChanger::InitSkin() {
    PlayerDataManager& data = *PlayerDataManager::Instance();
    int id = data.GetIdEquipSkin(TypeEquipment::SKIN);
    // An id of -1 is replaced by 0 and written back, so the next read of the equipped skin finds 0
    // and ChangeSkin never gets -1 from here.
    if (id == -1) {
        id = 0;
        data.SetIdEquipSkin(TypeEquipment::SKIN, id);
    }
    ChangeSkin(id);
}

// Id 0 shows entry 0; id 2 hides it and puts skinTextures[2] on entries 1 and up. Entry 0 never
// receives a texture. The id is remembered in `skin`, which ResetAll uses to dress the body again.
// An id without a table entry makes at() throw.
void SkinChanger::ChangeSkin(int id) {
    if (!bodyRenderers.empty() && bodyRenderers[0]) bodyRenderers[0]->Node().SetActive(id < 1);
    skin = Skin(id);
    const TexturePtr& texture = GetDataTextureSkin().skinTextures.at(size_t(id)).studentTexture;
    for (size_t i = 1; i < bodyRenderers.size(); ++i) {
        SetRendererProperty(*bodyRenderers[i], [&](platform::MaterialPropertyBlock& block) {
            block.SetTexture(kBaseMapProperty, texture);
        });
    }
}

// The old copy is destroyed and both references cleared before the parent check, so a body without
// a hat parent ends with no chosen hat and a null MeshHat(). A negative id means no chosen hat and
// brings the default one back; an id of 0 or more hides the default first, so the two are not worn
// together.
void SkinChanger::ChangeHat(int id) {
    if (hatInstance) platform::Destroy(*hatInstance);
    hatInstance = nullptr;
    meshHat = nullptr;
    if (!hatParentPosition) return;
    if (id >= 0) {
        if (defaultHat) defaultHat->SetActive(false);
        idHat = id;
        platform::GameObject& hat = PrefabStorage::Instance()->hats.at(size_t(id)).Instantiate(hatParentPosition.Get());
        meshHat = hat.GetInChildren<platform::MeshRenderer>(true);
        hatInstance = hat;
    } else if (defaultHat) {
        defaultHat->SetActive(true);
    }
}

void SkinChanger::ChangeSkin(TypeEquipment kind, int id) {
    if (kind == TypeEquipment::SKIN)
        ChangeSkin(id);
    else if (kind == TypeEquipment::HAT)
        ChangeHat(id);
}

void SkinChanger::SetZombie(bool isZombie) {
    // Applied before the guard below, so the cut-off height changes even with no character or
    // level; only the layer needs them.
    SetRendererZombieValue(isZombie ? 1.f : 0.f);
    const LevelManager* level = LevelManager::Instance();
    if (!character || !level) return;
    // The side is judged against the level's player role, so the same role can land on layer 13 in
    // one level and 9 in another.
    const int layer = EnumUti::IsAlly(character->GetRole(), level->playerRole) ? kAllyBodyLayer : kEnemyBodyLayer;
    for (const auto& renderer : bodyRenderers) {
        if (renderer) renderer->Node().SetLayer(layer);
    }
}

// With the default heights of -100 and 0, a percentage of 0 gives -100, 0.25 gives -75 and 1 gives
// 0. Nothing is clamped: 1.5 would give 50.
void SkinChanger::SetRendererZombieValue(float percentage) {
    const float height = LerpUnclampedHeight(percentage);
    for (const auto& renderer : bodyRenderers) {
        if (!renderer) continue;
        SetRendererProperty(
            *renderer, [&](platform::MaterialPropertyBlock& block) { block.SetFloat(kCutOffHeightProperty, height); });
    }
}

float SkinChanger::LerpUnclampedHeight(float percentage) const {
    return platform::LerpUnclamped(float(minCutOutHeight), float(maxCutOutHeight), percentage);
}

void SkinChanger::SetRendererProperty(platform::Renderer& renderer,
                                      const std::function<void(platform::MaterialPropertyBlock&)>& change) {
    // One block serves every renderer: each one's own values are read into it first, so that the skin texture and
    // the cut-off height do not overwrite each other.
    platform::MaterialPropertyBlock& block = BlockMaterial();
    // SetRendererProperty relies on this read coming before the change: without it the block would
    // still carry the values of the renderer handled before.
    renderer.GetPropertyBlock(block);
    change(block);
    renderer.SetPropertyBlock(block);
}

void SkinChanger::InitSkill() {
    if (!character) return;
    const RoleData& data = *GameManager::Instance()->roleDatas.at(size_t(character->GetRole()));
    // Stored before the animator is looked up, so GetSkill() answers the drawn variant even when
    // there is no animator to tell.
    skill = RandomEntry(data.GetSkill());
    if (platform::Animator* animator = character->CharacterAnimator()) {
        animator->SetInteger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Skill), skill);
    }
}

void SkinChanger::ChangeWeapon(Role role) {
    // An unarmed body lists no model: its hand is only emptied.
    if (role == Role::Human) return ChangeWeapon(platform::TemplateOf<WeaponUser>(), role);
    ChangeWeapon(RandomEntry(RoleWeapons(role)), role);
}

void SkinChanger::ChangeWeapon(int weaponIndex, Role role) {
    // Human is sent on whatever the index, so its model list is never indexed. For other roles an
    // index past the list's end makes at() throw.
    if (weaponIndex < 0 || role == Role::Human) return ChangeWeapon(role);
    ChangeWeapon(RoleWeapons(role).at(size_t(weaponIndex)), role);
}

const std::vector<platform::TemplateOf<WeaponUser>>& SkinChanger::RoleWeapons(Role role) const {
    return GameManager::Instance()->roleDatas.at(size_t(role))->WeaponUsers();
}

// The other two overloads end up here. The old model goes first, so for Human the hand is left
// empty, Weapon() is null and no event is raised. `weaponTypeEquipped` is set only when a new
// model is made.
void SkinChanger::ChangeWeapon(const platform::TemplateOf<WeaponUser>& model, Role role) {
    if (weapon) platform::Destroy(weapon->Node());
    weapon = nullptr;
    if (role == Role::Human) return;
    WeaponUser& held = model.Instantiate(roleWeaponParent.at(0).Get());
    weapon = held;
    // A model made in hand takes its hand pose at once, whatever its template allowed.
    if (auto* positioner = held.Node().Get<PresetPositioner>()) {
        positioner->canSet = true;
        positioner->Place();
    }
    weaponTypeEquipped = held.weaponType;
    // Raised last, so listeners already see the new model through Weapon(), its type through
    // WeaponTypeEquipped() and its hand pose in place.
    WeaponChanged.Raise(*this, held);
}

// Only hides the model: Weapon() still returns it, and the next ChangeWeapon destroys it.
void SkinChanger::DisableAllWeapon() {
    if (weapon) weapon->Node().SetActive(false);
}

void SkinChanger::CopyFrom(const SkinChanger&) {}

void SkinChanger::SetLayerRecursively(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.Child(i), layer);
}

// The player's body reads the saved equipment again, so a change made since then shows. Another
// body has nothing saved and gets back the skin it remembers, with its existing hat copy put under
// the hat parent again instead of a new draw.
void SkinChanger::ResetAll() {
    if (character && character->IsPlayer()) {
        InitHat();
        InitSkin();
        return;
    }
    ChangeSkin(int(skin));
    if (hatInstance && hatParentPosition) hatInstance->SetParent(hatParentPosition.Get(), false);
}

void SkinChanger::TransformToZombie(float duration, float delay) {
    if (character) character->StartRoutine(CountZombieTime(duration, delay));
}

platform::Routine SkinChanger::CountZombieTime(float duration, float delay) {
    co_await platform::WaitSeconds(delay);
    for (float t = 0.f; t < duration; t += platform::Time::Delta()) co_await platform::NextFrame();
}

}  // namespace game
