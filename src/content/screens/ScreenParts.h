#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "content/kit/ScreenLayout.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"

namespace content {

/// A screen's object below `parent`, laid out from `file`. The object is named after the screen's class (a screen of
/// no class of its own, after its field of the registry), and its widgets' names begin with that name.
inline std::pair<GameObject*, ScreenLayout> Screen(GameObject& parent, std::string name, std::string_view file) {
    GameObject& root = parent.CreateChild(std::move(name));
    WidgetNames::SetScreen(root, root.name);
    return {&root, ScreenLayout::Build(root, "screens/" + std::string(file) + ".json")};
}

/// The screen's class on its object, and the object hidden once it has started.
template <class T>
T& Finish(GameObject& root) {
    auto& screen = root.Add<T>();
    StartHidden::Add(root);
    return screen;
}

}  // namespace content
