#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}

namespace content {

struct MasterParts;

/// The character shop and the event shop, laid out from their screen files and filled from their item tables.
class ShopScreens {
public:
    static constexpr std::string_view kShopFile = "screens/shop.json";
    static constexpr std::string_view kEventShopFile = "screens/eventshop.json";
    static constexpr std::string_view kItemTable = "shop/items.json";
    static constexpr std::string_view kEventTable = "shop/event.json";

    /// Builds both shops below `parent`, hidden once they have started, into the registry.
    static void Build(GameObject& parent, UiController& ui);
    /// Once the bodies are known: the shops' icons, the character shop's preview character and pets, and the
    /// gallery face's restoring at start.
    static void Fill(const MasterParts& parts);
};

}  // namespace content
