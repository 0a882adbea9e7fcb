#include "playtest/ScreenWalker.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace playtest {

namespace {

/// A widget name as a start and an end; a list's items lie between them, as in `PopupChestKey/listChest/0/btnChest`.
struct NamePattern {
    std::string_view start;
    std::string_view end;

    bool Matches(std::string_view name) const {
        return name.size() >= start.size() + end.size() && name.starts_with(start) && name.ends_with(end);
    }
};

/// The road's buttons, the first that is pressable being tapped: rewards and dialogs that sit over a screen come
/// before the screen's own buttons, opening chests before leaving the chest room, and a retry before a revive that
/// asks for a video.
constexpr std::array<NamePattern, 11> kRoad{{
    {"PopupGDPR/agree", ""},
    {"PopupRewardEndGame/btnClaim", ""},
    {"PopupDialogCanvas/btnClose", ""},
    {"PopupChestKey/listChest/", "/btnChest"},
    {"PopupChestKey/btnDone", ""},
    {"PopupChestKey/btnClose", ""},
    {"UiWin/btnCollectGold", ""},
    {"UiLose/btnRetry", ""},
    // Where the revive is free, it takes the place of a retry.
    {"UiLose/btnRevive", ""},
    {"PopupChooseRole/btNoThanks", ""},
    {"UiMainLobby/btnHide", ""},
}};

/// Buttons that close a screen the road does not know, such as an offer or a gift that comes up on its own.
constexpr std::array<NamePattern, 3> kClosers{{
    {"", "/btnClose"},
    {"", "/btnNoThanks"},
    {"", "/btnBack"},
}};

template <size_t N>
std::optional<std::string> TopmostMatch(const nlohmann::ordered_json& widgets,
                                        const std::array<NamePattern, N>& patterns) {
    for (const NamePattern& pattern : patterns) {
        // Widgets come bottom first, and the topmost is the one that a tap reaches.
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if ((*widget)["pressable"] != true) continue;
            const std::string& name = (*widget)["name"].get_ref<const std::string&>();
            if (pattern.Matches(name)) return name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ScreenWalker::NextStep(const nlohmann::ordered_json& widgets, bool closesUnknown) {
    if (std::optional<std::string> step = TopmostMatch(widgets, kRoad)) return step;
    if (closesUnknown) return TopmostMatch(widgets, kClosers);
    return std::nullopt;
}

std::optional<std::string> ScreenWalker::TapNext(int waitedFrames) {
    std::optional<std::string> step = NextStep(driver->Widgets(), waitedFrames >= kCloseAfterFrames);
    if (step) driver->Press(*step);
    return step;
}

}  // namespace playtest
