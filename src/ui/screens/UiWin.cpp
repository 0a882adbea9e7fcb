#include "ui/screens/UiWin.h"

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/services/Yielders.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game {

void UiWin::Init(int levelGold) {
    gold = levelGold;
    const LevelManager* level = LevelManager::Instance();
    ratioBonus = level && level->IsSpecialLevel() ? kRatioBonusSpecial : kRatioBonusNormal;
    if (objFx) objFx->SetActive(false);
    if (txtCoin) txtCoin->SetText(fmt::format("收集 {0}", gold));
    if (txtCoinBonus) txtCoinBonus->SetText(fmt::format("+{0}", gold * ratioBonus));
    if (btnX3Coin) btnX3Coin->Node().SetActive(true);
    if (btnCollectGold) btnCollectGold->interactable = true;
    StartRoutine(ShowFx());
}

platform::Routine UiWin::ShowFx() {
    co_await Yielders::Get(kFxDelay);
    if (objFx) objFx->SetActive(true);
}

}  // namespace game
