/*
 * Keeps names in a component on the widgets' own objects and works out a widget's name from them
 * on request. A recorded field wins; otherwise the name is put together by walking up the parents.
 */
#include "content/screens/WidgetNames.h"

#include "platform/widgets/Canvas.h"

namespace content {

namespace {

/// What was recorded on one object: the class of the screen that it carries, or the name of the field that holds it.
class WidgetRecord : public platform::Component {
public:
    std::string screenClass;
    std::string fieldName;
};

// Reuses an existing record, so one object can carry both a screen class and a field name.
WidgetRecord& RecordOn(platform::GameObject& object) {
    WidgetRecord* record = object.Get<WidgetRecord>();
    return record ? *record : object.Add<WidgetRecord>();
}

// An empty lower part adds no slash, so a screen's own root is named by its class alone.
std::string Join(const std::string& above, const std::string& below) {
    return below.empty() ? above : above + "/" + below;
}

}  // namespace

void WidgetNames::SetScreen(platform::GameObject& root, std::string_view className) {
    RecordOn(root).screenClass = className;
}

void WidgetNames::SetField(platform::GameObject& widget, std::string_view screen, std::string_view fieldPath) {
    RecordOn(widget).fieldName = Join(std::string(screen), std::string(fieldPath));
}

std::string WidgetNames::NameOf(const platform::GameObject& widget) {
    if (const WidgetRecord* record = widget.Get<WidgetRecord>(); record && !record->fieldName.empty())
        return record->fieldName;
    const platform::Canvas* canvas = platform::Canvas::RootOf(widget);
    const platform::GameObject* canvasObject = canvas ? &canvas->Node() : nullptr;
    std::string path;
    for (const platform::GameObject* at = &widget; at; at = at->Parent()) {
        // The screen is checked before the canvas, so a class recorded on the canvas's own object
        // replaces that object's name.
        if (const WidgetRecord* record = at->Get<WidgetRecord>(); record && !record->screenClass.empty())
            return Join(record->screenClass, path);
        if (at == canvasObject) return Join(at->name, path);
        path = Join(at->name, path);
    }
    return path;
}

}  // namespace content
