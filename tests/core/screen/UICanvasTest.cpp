/*
 * Opens and closes screens and checks their active state, their place among their siblings and how
 * often they call back. The fixture puts one screen between two siblings and notes in each
 * callback whether the screen was active at that moment. The other tests make popups of their own,
 * to check what closing does to the object and how a background button closes it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/screen/UICanvas.h"
#include "core/screen/UICanvasPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class UICanvasTest : public test::WorldTest {
protected:
    // The screen starts at index 1 of three, so both coming to the front and staying put can be
    // seen in its index.
    UICanvasTest() : root(platform::GameObject::Create("Screens")) {
        root.CreateChild("Below");
        screenObject = &root.CreateChild("Screen");
        root.CreateChild("Above");
        screen = &screenObject->Add<UICanvas>();
        screen->ActionOpen = [this] { calls.push_back(screenObject->IsActiveSelf() ? "open, active" : "open"); };
        screen->ActionClose = [this] { calls.push_back(screenObject->IsActiveSelf() ? "close, active" : "close"); };
    }

    platform::GameObject& root;
    platform::GameObject* screenObject = nullptr;
    UICanvas* screen = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UICanvasTest, OpeningTwiceCallsBackOnceAndBringsTheScreenToTheFront) {
    // Placed active but never shown: it counts as closed, and closing it does nothing.
    EXPECT_FALSE(screen->IsShow());
    screen->Show(false);
    EXPECT_TRUE(screenObject->IsActiveSelf());
    EXPECT_TRUE(calls.empty());

    screen->Show(true);
    EXPECT_EQ(screenObject->SiblingIndex(), 2u);
    // The first sibling goes to the end, which pushes the screen back to index 1. The second Show
    // must bring it to 2 again, though it is already open and does not call back.
    root.Child(0).SetAsLastSibling();
    screen->Show(true);
    EXPECT_EQ(screenObject->SiblingIndex(), 2u);
    EXPECT_TRUE(screen->IsShow());

    // The back action closes the screen, so the Show(false) after it finds it closed and adds no
    // second call.
    screen->OnBackPressed();
    screen->Show(false);
    EXPECT_FALSE(screenObject->IsActiveSelf());
    // The close callback saw the screen still active, so it runs before the deactivation.
    EXPECT_EQ(calls, (std::vector<std::string>{"open, active", "close, active"}));

    screen->isAutoSetSortingLayer = false;
    // The order was Above, Below, Screen; moving the first to the end leaves the screen at index
    // 1, where Show now lets it stay.
    root.Child(0).SetAsLastSibling();
    screen->Show(true);
    EXPECT_EQ(screenObject->SiblingIndex(), 1u);
    EXPECT_TRUE(screenObject->IsActiveSelf());
}

TEST_F(UICanvasTest, ClosingDeactivatesUnlessOnlyDestructionIsAsked) {
    struct Case {
        bool disable, destroy;
        bool destroyed;
    };
    // Only destroy without disable removes the object. With both set, disabling wins, and with
    // neither the object is still deactivated.
    for (const Case& c :
         {Case{true, true, false}, Case{true, false, false}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "disable " << c.disable << ", destroy " << c.destroy);
        // The Ref turns empty when the object is destroyed, so it can be tested without touching a
        // dead object.
        const platform::Ref<platform::GameObject> object = &platform::GameObject::Create("Popup");
        auto& canvas = object->Add<UICanvas>();
        canvas.isDisableWhenClosed = c.disable;
        canvas.isDestroyWhenClosed = c.destroy;
        canvas.Show(true);
        canvas.Show(false);
        // A frame passes before the check so that a requested destruction has been carried out.
        Step();
        EXPECT_EQ(!object, c.destroyed);
        if (object) {
            EXPECT_FALSE(object->IsActiveSelf());
        }
    }
}

TEST_F(UICanvasTest, BackgroundOfAPopupClosesItAsTheBackActionDoes) {
    platform::GameObject& object = platform::GameObject::Create("Popup");
    // Kept inactive while it is put together, so the background button is already assigned when
    // Show first activates the popup.
    object.SetActive(false);
    auto& popup = object.Add<UICanvasPopup>();
    platform::GameObject& background = object.CreateChild("Background");
    background.Add<platform::RectTransform>();
    popup.btnBG = &background.Add<platform::Button>();
    int closes = 0;
    popup.ActionClose = [&] { ++closes; };
    popup.Show(true);
    popup.btnBG->Click();
    EXPECT_FALSE(popup.IsShow());
    EXPECT_FALSE(object.IsActiveSelf());
    // One click closes the popup once; a button hooked up twice must not call back twice.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace game
