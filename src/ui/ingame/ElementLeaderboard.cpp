/*
 * Fills the text of leaderboard rows, one kind for play and one for the end of a level. The
 * in-play row shows rank, scale and name. The end-of-level row replaces the scale with the gold
 * for that rank, taken from the data store's reward table.
 */
#include "ui/ingame/ElementLeaderboard.h"

#include <fmt/format.h>

#include "core/data/PlayerDataManager.h"
#include "platform/widgets/Text.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

namespace {

/// At most two decimals, without trailing zeros.
std::string ShortNumber(float value) {
    // 1.50 becomes 1.5, while 10.00 is stripped to "10." and then loses its dot; the dot keeps the
    // loop from eating the zero of 10.
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void ElementLeaderboard::SetLayout(const InfoElementLeaderboard& info) {
    if (txtRank) txtRank->SetText(fmt::format("#{}", info.Rank));
    if (txtScale) txtScale->SetText("x" + ShortNumber(info.Scale));
    if (txtName) txtName->SetText(info.Name);
}

void ElementLeaderboardEndgame::SetLayout(const InfoElementLeaderboard& info) {
    if (txtRank) {
        txtRank->SetText(info.Rank <= kMarkedRanks ? fmt::format("#{}", info.Rank) : fmt::format("{}", info.Rank));
    }
    if (txtName) txtName->SetText(info.Name);
    const PlayerDataManager* store = PlayerDataManager::Instance();
    if (txtGold && store && store->dataRewardLeaderBoard) {
        // Ranks count from 1 and the table from 0, so rank 1 reads entry 0; a rank must lie
        // between 1 and the table's size.
        txtGold->SetText(fmt::format("+{}", store->dataRewardLeaderBoard->Datas.at(size_t(info.Rank - 1))));
    }
}

}  // namespace game
