/*
 * Keeps a list of canvases per application, joined on entering the world and left on leaving it,
 * from which the roots are picked in drawing order. The scale is worked out from the current
 * screen size on each call, and both the size and the screen matrix are built on it.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

namespace {
struct CanvasList {
    std::vector<Canvas*> canvases;
};
}  // namespace

bool Canvas::IsRoot() const {
    for (const GameObject* object = Node().Parent(); object; object = object->Parent()) {
        if (object->Get<Canvas>()) return false;
    }
    return true;
}

float Canvas::ScaleFactor() const {
    if (space == CanvasSpace::World) return 1.f;
    const Vec2 screen(Input::ScreenSize());
    // The logarithms below need a positive screen size.
    if (screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    // Blended in powers of two, so that a screen twice as wide and half as high keeps the reference scale.
    const float byWidth = std::log2(screen.x / referenceSize.x);
    // A 3840 by 540 screen against 1920 by 1080 gives 1 and -1; halfway between is 0, so the scale
    // is 1, where a plain average of 2 and 0.5 would give 1.25.
    const float byHeight = std::log2(screen.y / referenceSize.y);
    return std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(matchHeight)));
}

Vec2 Canvas::Size() const {
    if (space == CanvasSpace::World) return worldSize;
    return Vec2(Input::ScreenSize()) / ScaleFactor();
}

Mat4 Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    return glm::scale(Mat4(1.f), Vec3(scale, scale, 1.f));
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        // Overwritten on the way up, so the last canvas found, the topmost, wins.
        if (auto* canvas = node->Get<Canvas>()) root = canvas;
    }
    return root;
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : AppState<CanvasList>().canvases) {
        if (canvas->IsRoot()) shown.push_back(canvas);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->Serial() < b->Serial();
    });
    return shown;
}

void Canvas::OnEnterWorld() {
    WidgetSystem::Join();
    AppState<CanvasList>().canvases.push_back(this);
}

void Canvas::OnLeaveWorld() {
    auto& canvases = AppState<CanvasList>().canvases;
    // The list holds plain pointers, so a canvas has to take itself out before it is destroyed.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

}  // namespace platform
