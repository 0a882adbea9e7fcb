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
    bool needsKey = false;  ///< A step only while the player holds a key.

    bool Matches(std::string_view name) const {
        return name.size() >= start.size() + end.size() && name.starts_with(start) && name.ends_with(end);
    }
};

/// The road's buttons, the first that is pressable being tapped: rewards and dialogs that sit over a screen come
/// before the screen's own buttons, opening chests before leaving the chest room, and a retry before a revive that
/// asks for a video.
constexpr std::array<NamePattern, 12> kRoad{{
    {"PopupGDPR/agree", ""},
    {"PopupRewardEndGame/btnClaim", ""},
    {"PopupDialogCanvas/btnClose", ""},
    {"PopupRateGame/btnNoThanks", ""},
    {"PopupChestKey/listChest/", "/btnChest", true},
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
                                        const std::array<NamePattern, N>& patterns, bool hasKeys) {
    for (const NamePattern& pattern : patterns) {
        if (pattern.needsKey && !hasKeys) continue;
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

std::optional<std::string> ScreenWalker::NextStep(const nlohmann::ordered_json& widgets, bool closesUnknown,
                                                  bool hasKeys) {
    if (std::optional<std::string> step = TopmostMatch(widgets, kRoad, hasKeys)) return step;
    if (closesUnknown) return TopmostMatch(widgets, kClosers, hasKeys);
    return std::nullopt;
}

std::string ScreenWalker::PressableNames(const nlohmann::ordered_json& widgets) {
    std::string names;
    for (const nlohmann::ordered_json& widget : widgets) {
        if (widget["pressable"] == true) names += (names.empty() ? "" : ", ") + widget["name"].get<std::string>();
    }
    return names;
}

std::optional<std::string> ScreenWalker::TapNext(int frames) {
    const nlohmann::ordered_json keys = driver->State()["keys"];
    std::optional<std::string> step =
        NextStep(driver->Widgets(), untappedFrames >= kCloseAfterFrames, keys.is_number() && keys.get<int>() > 0);
    if (step) {
        driver->Press(*step);
        untappedFrames = 0;
    } else {
        untappedFrames += frames;
    }
    return step;
}

}  // namespace playtest
