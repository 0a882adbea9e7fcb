/*
 * Turns the current input into one background colour. The builder registers a scene recipe, which
 * makes one object with a camera and a component that rereads the input on each update.
 */
#include "app/InputCheck.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace app {

namespace {

using namespace platform;

const Color kIdle = colors::kGrey;
const Color kPointerHeld = colors::kRed;
const Color kTabHeld{0.f, 0.f, 1.f, 1.f};
const Color kSpaceToggled = colors::kGreen;

/// Shows what the input says by the colour of the whole picture.
class InputColor : public Component {
private:
    void Awake() override { camera = &Node().Require<Camera>(); }

    void Update() override {
        if (Input::WasKeyPressed(Key::Space)) isToggled = !isToggled;
        // The tests below overwrite one another, so Tab beats the pointer, and the pointer beats
        // the Space toggle.
        Color color = isToggled ? kSpaceToggled : kIdle;
        if (Input::IsPointerHeld()) color = kPointerHeld;
        if (Input::IsKeyHeld(Key::Tab)) color = kTabHeld;
        camera->SetBackground(color);
    }

    Camera* camera = nullptr;
    bool isToggled = false;
};

}  // namespace

void BuildInputCheck(SceneManager& scenes) {
    scenes.AddToBuild("Input check", [](Scene& scene) {
        GameObject& object = scene.Create("camera");
        // The camera goes on first, since the colour component's `Awake` requires one.
        object.Add<Camera>().SetClear(CameraClear::Color);
        object.Add<InputColor>();
    });
}

}  // namespace app
