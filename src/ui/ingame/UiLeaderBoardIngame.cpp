/*
 * Hands entries to the rows by index, and the entry after the top ones to the player's own row.
 */
#include "ui/ingame/UiLeaderBoardIngame.h"

#include "platform/scene/GameObject.h"

namespace game {

void UiLeaderBoardIngame::SetLayout(const std::vector<InfoElementLeaderboard>& list) {
    for (size_t i = 0; i < ListElementLeaderboards.size(); ++i) {
        if (ListElementLeaderboards[i]) ListElementLeaderboards[i]->SetLayout(list.at(i));
    }
    if (!myElementLeaderboard) return;
    // Three entries hide the own row; with four, `list[3]` fills it.
    const bool hasOwnRow = list.size() > kTopRows;
    myElementLeaderboard->Node().SetActive(hasOwnRow);
    if (hasOwnRow) myElementLeaderboard->SetLayout(list[kTopRows]);
}

}  // namespace game
