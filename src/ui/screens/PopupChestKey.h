#pragma once

#include "core/screen/UICanvas.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

/// The chest room, opened with three keys.
class PopupChestKey : public UICanvas {
public:
    /// The prize that one of the chests holds.
    void Init(const RewardEndGame& reward) { prize = reward; }
    const RewardEndGame& Prize() const { return prize; }

private:
    RewardEndGame prize;
};

}  // namespace game
