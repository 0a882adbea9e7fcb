#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/shop/DataShopSkin.h"

namespace game {

class ElementTabBottom;
class PetController;
class SkinChanger;
class TabEquipmentCharacter;
class TabTopShopCharacter;

/// The character shop: hats, skins, pets and skills to own and equip, with a preview character that wears what the
/// player looks at and a preview pet beside it.
class ShopCharacter : public UICanvas {
public:
    /// Game seconds before the preview pet first plays its action, and between two.
    static constexpr float kPetActionDelay = 10.f;
    static constexpr float kPetActionInterval = 5.f;

    std::vector<platform::Ref<TabEquipmentCharacter>> listContents;  ///< Hat, skin, pet, skill.
    std::vector<platform::Ref<TabTopShopCharacter>> listTabsTop;     ///< Same order.
    std::shared_ptr<DataShopSkin> dataShopSkin;
    platform::Ref<SkinChanger> skinChanger;  ///< The preview character's look.
    platform::Ref<platform::GameObject> transPets;
    std::map<int, platform::Ref<PetController>> dictObjPets;
    platform::Ref<PetController> currentPet;
    std::vector<platform::Ref<ElementTabBottom>> listObjTabBottom;
    platform::Ref<platform::GameObject> objNotEnoughtGold;

    SkinChanger* GetSkinChanger() const { return skinChanger.Get(); }

    /// Opening fills the tabs and dresses the preview; closing re-dresses the player's own character.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Also puts the preview's weapon away and plays the button sound.
    void OnBackPressed() override;
    /// Shows content tab `idTab` on its first page; an index past the tabs is `std::out_of_range`.
    void ActiveContentTab(int idTab);
    /// Refill one tab's cards, keeping its page.
    void ReloadLayoutShopHat();
    void ReloadLayoutShopSkin();
    void ReloadLayoutShopPet();
    void ReloadLayoutShopSkill();
    /// The equipped pet beside the preview, or none.
    void InitPet();
    void ChangePet(int id);
    /// Dots 0 to `countTab` - 1, dot `currentTab` marked.
    void SetupTabBottom(int currentTab, int countTab);
    /// The too-few-coins notice, moved onto `anchor`.
    void ActiveNotiNotEnoughtGold(platform::GameObject& anchor);
    void DisableNotiNotEnoughtGold();
    void MakePetDoAction();

private:
    void ReloadTab(int tab, const std::vector<DataShop>& list);
    /// Shows the preview pet of `id`, made on first use.
    void ShowPet(int id);
    void RestartPetTimer();
    void SetOrthographic(bool isOrthographic);

    platform::Task petTimer;
};

}  // namespace game
