/*
 * Runs the character shop screen: opening it fills the content tabs from `dataShopSkin`, selects
 * the hat tab, dresses the preview and shows the equipped pet. A top tab button calls back into
 * `ActiveContentTab`, which switches the content and lets the shown tab set the page dots through
 * `SetupTabBottom`. Preview pets are made on demand, kept in `dictObjPets` by id and animated by
 * one repeating timer. The tab lists share one order, so an index from `TypeTabShopCharacter` is
 * valid in both.
 */
#include "ui/shop/ShopCharacter.h"

#include <stdexcept>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/CharactersContainer.h"
#include "characters/look/PetController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/shop/ElementTabBottom.h"
#include "ui/shop/TabEquipmentCharacter.h"
#include "ui/shop/TabTopShopCharacter.h"

namespace game {

namespace {

constexpr int kHatTab = int(TypeTabShopCharacter::HAT);
constexpr int kSkinTab = int(TypeTabShopCharacter::SKIN);
constexpr int kPetTab = int(TypeTabShopCharacter::PET);
constexpr int kSkillTab = int(TypeTabShopCharacter::SKILL);

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void ShopCharacter::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) {
        // What was only looked at comes off: the player's own character wears what is equipped.
        if (GameManager* root = GameManager::Instance()) {
            if (SkinChanger* look = root->CharacterPool().GetCharacter(true).GetSkinChanger()) look->Init(true);
        }
        SetOrthographic(false);
        return;
    }
    SetOrthographic(true);
    if (dataShopSkin) {
        // `at` makes a scene without one of these three tabs fail with `std::out_of_range`. The
        // `true` sends each tab back to its first page as it is filled.
        listContents.at(kHatTab)->Init(dataShopSkin->listDataShopHats, true);
        listContents.at(kSkinTab)->Init(dataShopSkin->listDataShopSkins, true);
        listContents.at(kPetTab)->Init(dataShopSkin->listDataShopPets, true);
        // The skill cards are filled with the others, so that the skill tab never shows empty cards.
        if (listContents.size() > size_t(kSkillTab)) {
            listContents[kSkillTab]->Init(dataShopSkin->listDataShopSkills, true);
        }
    }
    for (const auto& tab : listTabsTop) {
        // A top button does nothing but play its sound until it has this link.
        if (tab) tab->shopController = *this;
    }
    ActiveContentTab(kHatTab);
    if (skinChanger) skinChanger->Init(true);
    InitPet();
}

void ShopCharacter::OnBackPressed() {
    UICanvas::OnBackPressed();
    if (skinChanger) skinChanger->DisableAllWeapon();
    PlayButtonSound();
}

void ShopCharacter::ActiveContentTab(int idTab) {
    // All content and all top buttons are switched off first, so whichever tab was open before
    // needs no tracking.
    for (const auto& tab : listContents) {
        if (tab) tab->Node().SetActive(false);
    }
    for (const auto& tab : listTabsTop) {
        if (tab) tab->DisableTab();
    }
    TabEquipmentCharacter& shown = *listContents.at(size_t(idTab));
    shown.Node().SetActive(true);
    // The dots are shared by all the tabs, so `Reset` has to run on every switch: it sets them to
    // the page count of the tab now shown, with page 0 marked.
    shown.Reset();
    listTabsTop.at(size_t(idTab))->ActiveTab();
}

void ShopCharacter::ReloadLayoutShopHat() {
    if (dataShopSkin) ReloadTab(kHatTab, dataShopSkin->listDataShopHats);
}

void ShopCharacter::ReloadLayoutShopSkin() {
    if (dataShopSkin) ReloadTab(kSkinTab, dataShopSkin->listDataShopSkins);
}

void ShopCharacter::ReloadLayoutShopPet() {
    if (dataShopSkin) ReloadTab(kPetTab, dataShopSkin->listDataShopPets);
}

void ShopCharacter::ReloadLayoutShopSkill() {
    if (dataShopSkin) ReloadTab(kSkillTab, dataShopSkin->listDataShopSkills);
}

void ShopCharacter::ReloadTab(int tab, const std::vector<DataShop>& list) {
    // `false` skips the return to page 0, so the player stays on the same page when the cards are
    // refreshed.
    listContents.at(size_t(tab))->Init(list, false);
}

void ShopCharacter::InitPet() {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    // -1 stands for no pet, whether none is equipped or there is no data manager. The old pets are
    // still hidden before the early return, so a pet that was only previewed does not linger.
    const int id = store ? store->GetIdEquipSkin(TypeEquipment::PET) : -1;
    for (auto& [petId, pet] : dictObjPets) {
        if (pet) pet->Node().SetActive(false);
    }
    if (id == -1) return;
    ShowPet(id);
}

void ShopCharacter::ChangePet(int id) {
    for (auto& [petId, pet] : dictObjPets) {
        if (pet) pet->Node().SetActive(false);
    }
    ShowPet(id);
}

// Expects the other pets to be hidden already, as both callers do; it only switches one on. The id
// is also the index of the pet's prefab in `PrefabStorage`, so an id past that list fails in `at`.
// Without a storage, no pet is shown and the timer is left as it was.
void ShopCharacter::ShowPet(int id) {
    auto found = dictObjPets.find(id);
    if (found == dictObjPets.end() || !found->second) {
        const PrefabStorage* storage = PrefabStorage::Instance();
        if (!storage) return;
        PetController& made = storage->pets.at(size_t(id)).Instantiate(transPets.Get());
        made.SetId(id);
        // Drawn by whoever draws the anchor: the preview's own camera.
        if (transPets) {
            const int layer = transPets->Layer();
            made.Node().ForEachInTree([layer](platform::GameObject& part) { part.SetLayer(layer); });
        }
        // The entry may exist with an empty reference, which a plain `insert` would leave in
        // place; `insert_or_assign` replaces it.
        found = dictObjPets.insert_or_assign(id, platform::Ref<PetController>(made)).first;
    }
    PetController& pet = *found->second;
    pet.Node().SetActive(true);
    currentPet = pet;
    RestartPetTimer();
}

// Every pet shown gets the full first wait. With a delay of 10 and an interval of 5, a pet shown
// at second 0 acts at 10, 15 and 20; if another replaces it at second 12, the next action comes at
// 22.
void ShopCharacter::RestartPetTimer() {
    petTimer.Stop();
    platform::timers::CancelAll(*this);
    petTimer = platform::timers::Every(*this, kPetActionDelay, kPetActionInterval, [this] { MakePetDoAction(); });
}

void ShopCharacter::MakePetDoAction() {
    // The pet is looked up on each tick instead of being captured by the timer, so a tick with no
    // current pet, or one without an animator, is simply skipped.
    PetController* pet = currentPet.Get();
    if (!pet || !pet->GetAnimator()) return;
    pet->GetAnimator()->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    for (const auto& dot : listObjTabBottom) {
        if (dot) dot->Node().SetActive(false);
    }
    // With `countTab` 4 and `currentTab` 1, dots 0 to 3 are switched on unmarked, then dot 1 is
    // marked. More pages than dots is `std::out_of_range`.
    for (int i = 0; i < countTab; ++i) {
        ElementTabBottom& dot = *listObjTabBottom.at(size_t(i));
        dot.Node().SetActive(true);
        dot.Setup(false);
    }
    // A tab without pages has no dot to mark, so index 0 must not be touched then.
    if (countTab > 0) listObjTabBottom.at(size_t(currentTab))->Setup(true);
}

void ShopCharacter::ActiveNotiNotEnoughtGold(platform::GameObject& anchor) {
    platform::GameObject* notice = objNotEnoughtGold.Get();
    if (!notice) return;
    // One notice serves all the cards, so it moves to the card that asked last. Position and
    // sibling order are set after this, because both are relative to the new parent.
    notice->SetParent(&anchor, false);
    if (auto* rect = notice->Get<platform::RectTransform>()) {
        // A widget sits by its anchors: in the middle of the card.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0.f, 0.f});
    } else {
        notice->SetLocalPosition({0.f, 0.f, 0.f});
    }
    notice->SetActive(true);
    notice->SetAsLastSibling();
}

void ShopCharacter::DisableNotiNotEnoughtGold() {
    if (objNotEnoughtGold) objNotEnoughtGold->SetActive(false);
}

// This changes the main camera, which the rest of the game uses too, so each `Show(true)` needs a
// matching `Show(false)` to restore the perspective view.
void ShopCharacter::SetOrthographic(bool isOrthographic) {
    GameManager* root = GameManager::Instance();
    CameraController* rig = root ? root->MainCamera() : nullptr;
    if (rig && rig->camera) rig->camera->SetOrthographic(isOrthographic);
}

}  // namespace game
