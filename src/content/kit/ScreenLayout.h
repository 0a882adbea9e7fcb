#pragma once

#include <string>
#include <vector>

#include "content/kit/Asset.h"
#include "platform/widgets/Canvas.h"

namespace content {

/// A screen laid out from a file: a canvas tree of panels, labels, buttons, images and bars in the one style of
/// `UiStyle`, with named widgets that the screen's own classes are wired to.
///
///     {"order": 10, "widgets": [
///         {"panel": "TopBar", "anchor": "top", "at": [0, -16], "size": [1200, 130], "children": [
///             {"image": "CoinIcon", "texture": "textures/coin.json", "anchor": "left", "at": [30, 0], "size": 90},
///             {"label": "Coins", "text": "0", "anchor": "left", "at": [140, 0], "size": [400, 100],
///              "align": "left"}]},
///         {"bar": "Health", "anchor": "top-left", "at": [40, -180], "size": [500, 48], "value": 0.75},
///         {"button": "Play", "text": "PLAY", "anchor": "bottom-right", "at": [-60, 60], "size": [420, 160]}]}
///
/// Each widget names its kind by the member that gives its name: "panel" (a rounded box), "label", "button", "image",
/// "bar" or "group" (only a box to hold others). All read "anchor" (the point of the parent where the widget sits,
/// by its same point: "center", "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left",
/// "bottom-right", or "fill", "fill-top", "fill-bottom", "fill-left" and "fill-right", which stretch along the
/// parent), "at" (canvas units from there, y up), "size" (canvas units; along a stretched side, the growth beyond
/// the parent), "color", "active" (false to start hidden) and "children". A label reads "text", "textSize" and
/// "align" (an anchor name); a button "text", "textSize" and "icon" (a texture recipe) or "model" (a model file,
/// whose icon it shows), and is never smaller than the style's button size; an image "texture" or "model", and
/// "aspect" (true keeps the picture's shape); a bar "value" (0 to 1)
/// and "back" (its track's colour); a panel "corner". A button's label and icon, and a bar's fill, are widgets of their
/// own, named after it with "Label", "Icon" and "Fill": "PlayLabel".
class ScreenLayout {
public:
    /// Builds the screen file at `path`, such as "screens/lobby.json", on `root`, which gets the canvas.
    static ScreenLayout Build(GameObject& root, const std::string& path);
    /// As the other, from a file's contents; errors about fields name the root object.
    static ScreenLayout Build(GameObject& root, const Asset& asset);

    /// The canvas on the root, which decides the scale and the place in the pile of screens.
    Canvas& GetCanvas() const { return *canvas; }
    /// The widget of that name; a missing one is an error that names the screen file.
    GameObject& Field(std::string_view name) const;
    /// The widget's component of type `T`; a missing one is an error.
    template <class T>
    T& Get(std::string_view name) const {
        return Field(name).Require<T>();
    }
    /// The names of the widgets, in the file's order.
    std::vector<std::string> Names() const;

private:
    std::string file;
    Canvas* canvas = nullptr;
    std::vector<std::pair<std::string, GameObject*>> fields;
};

}  // namespace content
