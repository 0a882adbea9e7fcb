/*
 * Turns a screen's description into a tree of widget objects under one canvas, and keeps a list of
 * their names for later lookup. `Build` puts the canvas on the root and hands each top-level item
 * to a `Builder`, which checks it, creates and places its object, adds what its kind needs and
 * then recurses into its children. The builder appends straight to the layout's own list, and that
 * same list serves to refuse a name used twice anywhere on the screen. Looks that the item leaves
 * out come from `UiStyle`. The list holds plain pointers to objects in the root's tree, so a
 * layout is of use only while those objects exist.
 */
#include "content/kit/ScreenLayout.h"

#include "content/kit/Icons.h"
#include "content/kit/ModelBuilder.h"
#include "content/kit/UiStyle.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace content {

namespace {

// Fractions of the parent for the anchors and of the widget itself for the pivot, with y going up.
// Equal anchors pin the widget to a point; anchors that differ on an axis stretch it along that
// axis.
struct Placement {
    Vec2 anchorMin, anchorMax, pivot;
};

// Each pivot matches its anchor, so the widget lies against the parent's edge from within.
// "fill-top" spans x from 0 to 1 at y 1 with its pivot at y 1: its top edge meets the parent's,
// and a negative "at" y moves it down.
Placement PlacementOf(const Asset& value) {
    return value.OneOf<Placement>({
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top", {{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}}},
        {"bottom", {{0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}}},
        {"left", {{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}}},
        {"right", {{1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}}},
        {"top-left", {{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}}},
        {"top-right", {{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}}},
        {"bottom-left", {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}}},
        {"bottom-right", {{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}}},
        {"fill", {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}}},
        {"fill-top", {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}}},
        {"fill-bottom", {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}}},
        {"fill-left", {{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}}},
        {"fill-right", {{1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}}},
    });
}

TextAnchor AlignOf(const Asset& value) {
    return value.OneOf<TextAnchor>({{"top-left", TextAnchor::UpperLeft},
                                    {"top", TextAnchor::UpperCenter},
                                    {"top-right", TextAnchor::UpperRight},
                                    {"left", TextAnchor::MiddleLeft},
                                    {"center", TextAnchor::MiddleCenter},
                                    {"right", TextAnchor::MiddleRight},
                                    {"bottom-left", TextAnchor::LowerLeft},
                                    {"bottom", TextAnchor::LowerCenter},
                                    {"bottom-right", TextAnchor::LowerRight}});
}

enum class Kind { Panel, Label, Button, Image, Bar, Group };

// `Widget` looks for each of these keys in an item. A new kind needs an entry here and a case in
// both `Widget` and `AllowFor`.
constexpr std::pair<std::string_view, Kind> kKinds[] = {{"panel", Kind::Panel},   {"label", Kind::Label},
                                                        {"button", Kind::Button}, {"image", Kind::Image},
                                                        {"bar", Kind::Bar},       {"group", Kind::Group}};

RectTransform& Place(GameObject& object, const Placement& placement, const Vec2& size, const Vec2& at) {
    auto& rect = object.Add<RectTransform>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

/// A child that covers its parent, inset by `inset` canvas units all round.
GameObject& Cover(GameObject& parent, std::string name, float inset = 0.f) {
    GameObject& child = parent.CreateChild(std::move(name));
    // With stretched anchors the size is what is added to the parent's, so an inset of 8 gives -16
    // on each axis, and the central pivot shares it out as 8 a side.
    Place(child, {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}}, Vec2(-2.f * inset), {});
    return child;
}

SpriteImage& Rounded(GameObject& object, float corner, const Color& color) {
    auto& image = object.Add<SpriteImage>();
    // The sprite is asked for by its corner alone and knows nothing of the box's size, hence the
    // sliced type.
    image.sprite = UiStyle::RoundedSprite(corner);
    image.type = ImageType::Sliced;
    image.color = color;
    return image;
}

Text& Label(GameObject& object, const UiStyle& style, const std::string& text, float size, TextAnchor align,
            const Color& color) {
    auto& label = object.Add<Text>();
    label.SetText(text);
    label.style.fontSize = size;
    label.style.alignment = align;
    label.style.outlineWidth = style.outline;
    label.style.outlineColor = style.outlineColor;
    // Text that does not fit may shrink, while `maxSize` keeps it from growing past the size asked
    // for.
    label.style.bestFit = true;
    label.style.maxSize = size;
    label.style.wrap = false;
    label.color = color;
    // Text takes no pointer hits, so a press on a button's label is left to the button beneath it.
    label.raycastTarget = false;
    return label;
}

constexpr float kIconPixelsPerUnit = 0.5f;  ///< Of a model's icon on a widget.
constexpr int kLargestIcon = 256;           ///< Pixels.

/// The widget's picture: its "texture" recipe, its "icon" recipe, or the icon of its "model"; null for none.
SpritePtr PictureOf(const Asset& item, const Vec2& size) {
    auto sprite = std::make_shared<Sprite>();
    // Later keys win: a "model" replaces the picture of an "icon" or "texture" given beside it.
    for (const char* key : {"texture", "icon"}) {
        if (item.Has(key)) sprite->texture = LoadTexture(item.Get<std::string>(key));
    }
    if (item.Has("model")) {
        // Half a pixel for each canvas unit, held from 1 to 256 on each axis: a 420 by 160 button
        // gets an icon of 210 by 80. The lower bound keeps a tiny widget from asking for an empty
        // picture.
        const Vec2i pixels = glm::clamp(Vec2i(size * kIconPixelsPerUnit), Vec2i(1), Vec2i(kLargestIcon));
        sprite->texture = MakeIcon(Model::Load(item.Get<std::string>("model")), {.size = pixels});
    }
    return sprite->texture ? sprite : nullptr;
}

// Holds references to the style and to the layout's list, so it must not outlive either; `Build`
// uses it as a local.
class Builder {
public:
    Builder(const UiStyle& style, std::vector<std::pair<std::string, GameObject*>>& fields)
        : style(style), fields(fields) {}

    void Widget(GameObject& parent, const Asset& item) {
        const Kind* kind = nullptr;
        std::optional<Asset> nameAsset;
        // The loop goes on after a match so that an item with two kinds, such as both "panel" and
        // "label", is refused rather than read as the first.
        for (const auto& [key, value] : kKinds) {
            if (const auto found = item.Find(key)) {
                if (kind) item.Fail("names more than one kind of widget");
                kind = &value;
                nameAsset = found;
            }
        }
        if (!kind)
            item.Fail("names no kind of widget: \"panel\", \"label\", \"button\", \"image\", \"bar\" or \"group\"");
        const auto name = nameAsset->As<std::string>();
        // Both checks come before the object is created, so a refused item adds neither an object
        // nor an entry of its own.
        Claim(*nameAsset, name);
        AllowFor(item, *kind);

        GameObject& object = parent.CreateChild(name);
        // Entered before its parts and children, which keeps the list in the file's order with
        // each parent first.
        fields.emplace_back(name, &object);
        const Placement placement =
            item.Has("anchor") ? PlacementOf(item["anchor"]) : Placement{Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)};
        Vec2 size = item.Get("size", Vec2(100.f));
        // Raised on each axis by itself, and before the size is used for placing and for the
        // icon's pixels. Were the style's least size 300 by 120, a button of 420 by 100 would
        // become 420 by 120.
        if (*kind == Kind::Button) size = glm::max(size, style.buttonSize);
        Place(object, placement, size, item.Get("at", Vec2(0.f)));
        // "color" means the main colour of whichever kind this is: a panel's box, a label's text,
        // a bar's fill. The fallback is that kind's own from the style.
        const auto color = [&](Color fallback) { return item.Has("color") ? style.ColorOf(item["color"]) : fallback; };
        switch (*kind) {
            case Kind::Panel: Rounded(object, item.Get("corner", style.corner), color(style.panelColor)); break;
            case Kind::Label:
                Label(object, style, item.Get("text", std::string()), item.Get("textSize", style.textSize),
                      item.Has("align") ? AlignOf(item["align"]) : TextAnchor::MiddleCenter, color(style.textColor));
                break;
            case Kind::Button: {
                Rounded(object, style.corner, color(style.buttonColor));
                object.Add<Button>();
                if (SpritePtr picture = PictureOf(item, size)) {
                    auto& image = Part(object, item, name + "Icon", style.corner / 2.f).Add<SpriteImage>();
                    image.sprite = std::move(picture);
                    image.preserveAspect = true;
                    image.raycastTarget = false;
                }
                // The label exists only when there is text, so a button without it has no "Label"
                // widget to look up. Its colour is the style's, since the item's "color" went to
                // the box.
                if (item.Has("text")) {
                    Label(Part(object, item, name + "Label", style.corner / 2.f), style, item.Get<std::string>("text"),
                          item.Get("textSize", style.textSize), TextAnchor::MiddleCenter, style.textColor);
                }
                break;
            }
            case Kind::Image: {
                auto& image = object.Add<SpriteImage>();
                // Null when the item has neither "texture" nor "model".
                image.sprite = PictureOf(item, size);
                image.preserveAspect = item.Get("aspect", false);
                image.color = color(colors::kWhite);
                break;
            }
            case Kind::Bar: {
                // Half the shorter side is the roundest a bar can be: at 500 by 48 a corner of 32
                // becomes 24. Track and fill share the result so that their ends match.
                const float corner = std::min(style.corner, std::min(size.x, size.y) / 2.f);
                Rounded(object, corner, item.Has("back") ? style.ColorOf(item["back"]) : style.barBack);
                auto& fill = Part(object, item, name + "Fill", 0.f).Add<SpriteImage>();
                // A filled image shows a part of its picture, so the fill gets one drawn for the
                // bar's whole size instead of the sliced sprite that the track uses.
                fill.sprite = UiStyle::RoundedPicture(size, corner);
                fill.color = color(style.barColor);
                fill.type = ImageType::Filled;
                fill.fillMethod = FillMethod::Horizontal;
                fill.SetFillAmount(item.Get("value", 1.f));
                fill.raycastTarget = false;
                break;
            }
            case Kind::Group: break;
        }
        for (const Asset& child : item.Items("children")) Widget(object, child);
        // Set once the whole subtree is built, so a widget that starts hidden still has all its
        // children made and listed.
        object.SetActive(item.Get("active", true));
    }

private:
    /// A part of a widget that covers it, named and wired as a widget of its own.
    GameObject& Part(GameObject& widget, const Asset& item, std::string name, float inset) {
        // The part has no member of its own in the file, so a clash is reported at the widget that
        // it belongs to.
        Claim(item, name);
        GameObject& part = Cover(widget, name, inset);
        // The name is moved only here, after `Cover` has taken its copy.
        fields.emplace_back(std::move(name), &part);
        return part;
    }

    // Names are unique across the screen, not just among siblings, and parts count too: beside a
    // button "Play" with text, another widget called "PlayLabel" is refused, whichever comes
    // first.
    void Claim(const Asset& place, const std::string& name) const {
        for (const auto& [known, object] : fields) {
            if (known == name) place.Fail(fmt::format("\"{}\" is the name of an earlier widget", name));
        }
    }

    // A member that `Widget` starts to read for a kind must be listed here as well. A group has no
    // "color" because it draws nothing.
    static void AllowFor(const Asset& item, Kind kind) {
        switch (kind) {
            case Kind::Panel:
                item.AllowOnly({"panel", "anchor", "at", "size", "color", "active", "children", "corner"});
                break;
            case Kind::Label:
                item.AllowOnly(
                    {"label", "anchor", "at", "size", "color", "active", "children", "text", "textSize", "align"});
                break;
            case Kind::Button:
                item.AllowOnly({"button", "anchor", "at", "size", "color", "active", "children", "text", "textSize",
                                "icon", "model"});
                break;
            case Kind::Image:
                item.AllowOnly(
                    {"image", "anchor", "at", "size", "color", "active", "children", "texture", "model", "aspect"});
                break;
            case Kind::Bar:
                item.AllowOnly({"bar", "anchor", "at", "size", "color", "active", "children", "value", "back"});
                break;
            case Kind::Group: item.AllowOnly({"group", "anchor", "at", "size", "active", "children"}); break;
        }
    }

    const UiStyle& style;
    std::vector<std::pair<std::string, GameObject*>>& fields;
};

}  // namespace

ScreenLayout ScreenLayout::Build(GameObject& root, const std::string& path) {
    ScreenLayout layout = Build(root, Asset::Load(path));
    // Replaces the root's name, set by the other overload, so that later lookup errors name the
    // file.
    layout.file = path;
    return layout;
}

ScreenLayout ScreenLayout::Build(GameObject& root, const Asset& asset) {
    asset.AllowOnly({"order", "widgets"});
    ScreenLayout layout;
    layout.file = root.name;
    layout.canvas = &root.Add<Canvas>();
    layout.canvas->sortOrder = asset.Get("order", 0);
    Builder builder(UiStyle::Get(), layout.fields);
    // Top-level widgets become direct children of the root, beside whatever it already holds.
    for (const Asset& item : asset.Items("widgets")) builder.Widget(root, item);
    return layout;
}

// Searches the list from the start on each call, so code that needs a widget often does better to
// keep the reference.
GameObject& ScreenLayout::Field(std::string_view name) const {
    for (const auto& [known, object] : fields) {
        if (known == name) return *object;
    }
    throw AssetError(fmt::format("{}: has no widget \"{}\"", file, name));
}

// Parts follow their widget and come before its children. The example in the header gives TopBar,
// CoinIcon, Coins, Health, HealthFill, Play, PlayLabel.
std::vector<std::string> ScreenLayout::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, object] : fields) names.push_back(name);
    return names;
}

}  // namespace content
