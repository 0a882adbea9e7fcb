#pragma once

#include <vector>

#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "ui/ingame/ElementLeaderboard.h"

namespace game {

/// The leaderboard during play: the top rows, and the player's own row below them when the player ranks lower.
class UiLeaderBoardIngame : public UICanvas {
public:
    /// Entries that the top rows show; the one after them is the player's.
    static constexpr size_t kTopRows = 3;

    std::vector<platform::Ref<ElementLeaderboard>> ListElementLeaderboards;
    platform::Ref<ElementLeaderboard> myElementLeaderboard;

    /// Row i from entry i; fewer entries than rows is `std::out_of_range`.
    void SetLayout(const std::vector<InfoElementLeaderboard>& list);
};

}  // namespace game
