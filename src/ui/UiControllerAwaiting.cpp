#include "ui/UiController.h"

namespace game {

// Stand-ins for the screens that open from the lobby but are not built yet: the lucky wheel and the reward dialog.
// Their own definitions replace these.

[[gnu::weak]] void UiController::OpenLuckyWheel() {}

[[gnu::weak]] void UiController::OpenPopupReward(const RewardEndGame&, TypeDialogReward) {}

}  // namespace game
