#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Scrollbar;
}

namespace game {

class RoleChooserItem;
enum class Role : int32_t;

/// The role choice before a level that lets the player choose: a row of roles, each to be had for one rewarded
/// video, or the level's own rule with "no thanks"; either way on to the role reveal.
class PopupChooseRole : public UICanvas {
public:
    /// Role buttons in view at once, by which one arrow press moves the row.
    static constexpr int kRolesInView = 4;
    static constexpr const char* kPlacement = "video_reward_choose_role";

    std::vector<platform::Ref<RoleChooserItem>> roleChooserItems;
    platform::Ref<platform::Button> btNoThanks;
    platform::Ref<platform::Scrollbar> scrollbar;
    platform::Ref<platform::Button> arrowLeft;
    platform::Ref<platform::Button> arrowRight;
    platform::Tween currentTween;
    platform::Ref<RoleChooserItem> roleChosenItem;
    std::vector<Role> choosableRoles;

    /// The roles offered, in button order.
    static const std::vector<Role>& OfferedRoles();

    /// Back to the row's start, with every button filled.
    void Show(bool isShown, bool isHideMain = true) override;
    void OnRoleChosen(RoleChooserItem& item);
    /// Asks for the video of the chosen role.
    void ShowAd();
    /// The chosen role is forced on the level, unless one is loading.
    void OnVideoReward(int);
    void OnClickBtnNoThanks();
    void OnScrollBarChangeValue(float value);
    void OnClickBtnArrowLeft();
    void OnClickBtnArrowRight();

private:
    void Start() override;
};

}  // namespace game
