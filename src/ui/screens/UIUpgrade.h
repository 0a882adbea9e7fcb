#pragma once

#include <vector>

#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

class UIUpgradeItem;

/// The stat upgrades offered in the lobby: none on the first display level, two of the first four (drawn from a bag so
/// that they take turns) up to the fifth, all from the sixth on.
class UIUpgrade : public UICanvas {
public:
    /// Display levels up to this one offer nothing; from `kAllItemsLevel` on every item shows.
    static constexpr int kNoOfferLevel = 1;
    static constexpr int kAllItemsLevel = 6;
    /// Items drawn below `kAllItemsLevel`, from the first `kBagSize`.
    static constexpr int kDraws = 2;
    static constexpr int kBagSize = 4;

    std::vector<platform::Ref<UIUpgradeItem>> items;

    void HideAllItems();
    /// Every price and button refreshed.
    void InitAll();

private:
    void Awake() override;
    /// Each time the lobby shows the panel: the offer.
    void OnEnable() override;
    void RefillBag();

    std::vector<int> excludeTypes;  ///< Item indices still to offer.
};

}  // namespace game
