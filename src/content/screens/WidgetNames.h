#pragma once

#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace content {

/// The names that widgets are known by from outside the game: a screen's class and the fields that lead to the widget
/// ("UiWin/btnCollectGold", "PopupChestKey/listChest/0/btnChest"), or, for a widget that no field holds, its screen's
/// class and its object path below the screen ("UiShowRole/RoleCard"). The content records them as it wires screens,
/// as it is the only code that does; the records live on the objects and go with them.
class WidgetNames {
public:
    /// Records that `root` carries a screen of class `className`.
    static void SetScreen(platform::GameObject& root, std::string_view className);
    /// Records that the field `fieldPath` of the screen class `screen` holds `widget`; a list's field is followed by
    /// the index: "listChest/0/btnChest".
    static void SetField(platform::GameObject& widget, std::string_view screen, std::string_view fieldPath);
    /// Points `field` of the screen class `screen` at `widget` and records it under `fieldName`.
    template <class T>
    static T& Wire(platform::Ref<T>& field, T& widget, std::string_view screen, std::string_view fieldName) {
        field = widget;
        SetField(widget.Node(), screen, fieldName);
        return widget;
    }
    /// The name of `widget`. Below no recorded screen, the root canvas's object stands for the screen.
    static std::string NameOf(const platform::GameObject& widget);
};

}  // namespace content
