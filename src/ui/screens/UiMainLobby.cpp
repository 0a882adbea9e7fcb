#include "ui/screens/UiMainLobby.h"

namespace game {

void UiMainLobby::ActiveMainLobby() {
    Show(true, true);
}

}  // namespace game
