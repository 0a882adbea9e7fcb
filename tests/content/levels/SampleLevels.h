#pragma once

#include <string>
#include <vector>

#include "content/levels/Level.h"
#include "content/levels/Placement.h"

namespace test {

inline const std::vector<std::string> kSampleLevels = {"levels/backyard.json", "levels/old-mill.json",
                                                       "levels/coin-isles.json"};

/// A placer for every kind that the sample levels use, which builds nothing.
inline content::Placers SampleLevelPlacers() {
    content::Placers placers;
    for (const auto& path : kSampleLevels) {
        for (const auto& entry : content::Level::Load(path).placements) {
            placers.emplace(entry.Get<std::string>("kind"), [](const content::Placement&) {});
        }
    }
    return placers;
}

}  // namespace test
