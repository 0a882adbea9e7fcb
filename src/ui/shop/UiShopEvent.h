#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

class LoadImages;
class ShopEventTab;

/// The event shop: a tab of `NextBot` faces, a tab of themed skins, and the gallery face.
class UiShopEvent : public UICanvas {
public:
    /// The tab that opens first.
    static constexpr int kFirstTab = 1;

    std::vector<platform::Ref<ShopEventTab>> tabs;
    platform::Ref<platform::Button> btnBack;
    /// Same order as `tabs`; each one's second child marks it while its tab is not selected.
    std::vector<platform::Ref<platform::Button>> btnTabs;
    platform::Ref<LoadImages> loadImages;

    /// Fills every tab and the gallery face, and selects `kFirstTab`.
    void Init();
    void OnClickBtnTab(int index);
    /// Closes the shop and brings the lobby back.
    void OnClickBtnBack();

private:
    void Start() override;
};

}  // namespace game
