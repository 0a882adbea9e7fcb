#include "services/shell/PopupNoInternet.h"

#include "platform/outside/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "services/analytics/TolvikRemoteConfig.h"

namespace game {

void PopupNoInternet::Start() {
    StartRoutine(Watch());
}

platform::Routine PopupNoInternet::Watch() {
    for (;;) {
        // Real time, so that the checks go on while the game's time stands still.
        co_await platform::WaitRealSeconds(interval);
        if (!TolvikRemoteConfig::GetBoolConfig("config_check_internet", true)) {
            Unblock();
            co_return;
        }
        if (platform::Reachability::Instance().IsReachable())
            Unblock();
        else
            Block();
    }
}

void PopupNoInternet::Block() {
    const float scale = platform::Time::Scale();
    // A scale that the game set while blocked (a pause's end, say) is what it wants once the network is back.
    if (!isBlocking || scale != 0.f) heldScale = scale;
    isBlocking = true;
    platform::Time::SetScale(0.f);
    ShowPanel(true);
}

void PopupNoInternet::Unblock() {
    if (!isBlocking) return;
    isBlocking = false;
    if (platform::Time::Scale() == 0.f) platform::Time::SetScale(heldScale);
    ShowPanel(false);
}

void PopupNoInternet::ShowPanel(bool isShown) {
    if (Node().ChildCount() > 0) Node().Child(0).SetActive(isShown);
}

}  // namespace game
