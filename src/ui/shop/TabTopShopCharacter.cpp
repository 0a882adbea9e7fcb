/*
 * Turns a press on a top tab button into a switch of the shop's content tab, using the button's
 * `type` as the index.
 */
#include "ui/shop/TabTopShopCharacter.h"

#include "core/audio/SoundManager.h"
#include "platform/widgets/Button.h"
#include "ui/shop/ShopCharacter.h"

namespace game {

void TabTopShopCharacter::Start() {
    if (btnTab) btnTab->onClick.Add(this, [this] { OnClickBtnTab(); });
}

void TabTopShopCharacter::OnClickBtnTab() {
    if (shopController) shopController->ActiveContentTab(int(type));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
