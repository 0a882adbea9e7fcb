#pragma once

#include <string>

namespace game {

/// A promoted app as the older promotion feed described it; the feed of today is `PromotionConfig`. Nothing reads it.
struct AppInfo {
    std::string AppId;
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string IconURL;
    std::string URL;
    std::string Display_App;
    int Gold = 0;
    int zOrder = 0;
    std::string Id;
};

}  // namespace game
