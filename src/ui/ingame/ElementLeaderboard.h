#pragma once

#include <string>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// One entry of a leaderboard.
struct InfoElementLeaderboard {
    int Rank = 0;
    float Scale = 0.f;
    std::string Name;
};

/// A leaderboard row during play: rank, size and name.
class ElementLeaderboard : public platform::Component {
public:
    platform::Ref<platform::Text> txtRank;
    platform::Ref<platform::Text> txtScale;
    platform::Ref<platform::Text> txtName;

    void SetLayout(const InfoElementLeaderboard& info);
};

/// A leaderboard row at the level's end: rank, name and the coins that the rank pays.
class ElementLeaderboardEndgame : public platform::Component {
public:
    /// Ranks up to this one show with a "#".
    static constexpr int kMarkedRanks = 3;

    platform::Ref<platform::Text> txtRank;
    platform::Ref<platform::Text> txtName;
    platform::Ref<platform::Text> txtGold;

    /// The coins are the leaderboard table's entry for the rank; a rank past the table is `std::out_of_range`.
    void SetLayout(const InfoElementLeaderboard& info);
};

}  // namespace game
