#pragma once

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "support/WorldTest.h"

namespace test {

/// Writes down every pointer event that reaches it, as "down 3" for finger 3 coming down.
class PointerRecorder : public platform::Component, public platform::PointerHandler {
public:
    std::vector<std::string> events;
    bool takesDrags = false;

    void OnPointerDown(const platform::PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const platform::PointerEvent& event) override { Note("up", event); }
    void OnClick(const platform::PointerEvent& event) override { Note("click", event); }
    void OnBeginDrag(const platform::PointerEvent& event) override { Note("begin", event); }
    void OnEndDrag(const platform::PointerEvent& event) override { Note("end", event); }
    bool TakesDrags() const override { return takesDrags; }

private:
    void Note(const char* what, const platform::PointerEvent& event) {
        events.push_back(std::string(what) + " " + std::to_string(event.fingerId));
    }
};

/// A world with a 1920x1080 screen and a screen canvas over it, one canvas unit to the pixel.
class WidgetTest : public WorldTest {
protected:
    WidgetTest() { SetScreen({1920, 1080}); }

    void SetScreen(const platform::Vec2i& pixels) {
        platform::InputFeed::SetScreenSize(pixels);
        Step();
    }

    platform::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        auto& canvas = platform::GameObject::Create(name).Add<platform::Canvas>();
        canvas.sortOrder = sortOrder;
        return canvas;
    }

    /// A widget of `size` whose centre is `center` canvas units from its parent's bottom left.
    platform::RectTransform& MakeRect(platform::GameObject& parent, const std::string& name,
                                      const platform::Vec2& center, const platform::Vec2& size) {
        auto& rect = parent.CreateChild(name).Add<platform::RectTransform>();
        rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    /// As `MakeRect`, with a plain image that catches the pointer.
    platform::SpriteImage& MakeImage(platform::GameObject& parent, const std::string& name,
                                     const platform::Vec2& center, const platform::Vec2& size) {
        return MakeRect(parent, name, center, size).Node().Add<platform::SpriteImage>();
    }

    void Touch(int finger, platform::TouchPhase phase, const platform::Vec2& at) {
        platform::InputFeed::ReportTouch(finger, phase, at);
        Step();
    }

    void Tap(const platform::Vec2& at, int finger = 0) {
        Touch(finger, platform::TouchPhase::Began, at);
        Touch(finger, platform::TouchPhase::Ended, at);
    }

    /// Puts a finger down, moves it in `steps` frames to `to`, and lifts it there.
    void Drag(const platform::Vec2& from, const platform::Vec2& to, int steps = 6, int finger = 0) {
        Touch(finger, platform::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            Touch(finger, platform::TouchPhase::Moved, platform::LerpUnclamped(from, to, float(i) / float(steps)));
        }
        Touch(finger, platform::TouchPhase::Ended, to);
    }
};

}  // namespace test
