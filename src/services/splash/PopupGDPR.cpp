#include "services/splash/PopupGDPR.h"

#include "platform/storage/Preferences.h"

namespace game {

bool PopupGDPR::IsChecked() {
    if (platform::Preferences::Int(kShowGDPR) == 1) return true;
    // Marked before it opens, so that a run ended on the popup does not ask again.
    platform::Preferences::SetInt(kShowGDPR, 1);
    Show(true);
    return false;
}

void PopupGDPR::OnClickAgree() {
    platform::Preferences::SetInt(kAgreeGDPR, kAgreed);
    Show(false, true);
}

void PopupGDPR::OnClikNoAgree() {
    platform::Preferences::SetInt(kAgreeGDPR, kRefused);
    Show(false, true);
}

}  // namespace game
