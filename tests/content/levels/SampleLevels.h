#pragma once

#include <string>
#include <vector>

#include "content/kit/Asset.h"
#include "content/levels/Level.h"
#include "content/levels/Placement.h"
#include "content/master/GameSettings.h"

namespace test {

/// Every level file of the game, of every kind.
inline std::vector<std::string> GameLevels() {
    const content::GameSettings settings{content::Asset::Load(std::string(content::GameSettings::kFile))};
    std::vector<std::string> paths;
    for (const auto* kind : {&settings.tutorialLevels, &settings.normalLevels, &settings.bonusLevels}) {
        paths.insert(paths.end(), kind->begin(), kind->end());
    }
    return paths;
}

/// A placer for every kind that the game's levels use, which builds nothing.
inline content::Placers SampleLevelPlacers() {
    content::Placers placers;
    for (const auto& path : GameLevels()) {
        for (const auto& entry : content::Level::Load(path).placements) {
            placers.emplace(entry.Get<std::string>("kind"), [](const content::Placement&) {});
        }
    }
    return placers;
}

}  // namespace test
