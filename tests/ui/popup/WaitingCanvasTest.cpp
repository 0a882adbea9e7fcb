/*
 * Checks the waiting overlay against simulated time: it starts hidden, shows a text, and hides
 * itself and calls back when its time runs out. The fixture wires one overlay before activation,
 * and each test then looks at it or drives it through Show, Hide and StepSeconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/popup/WaitingCanvas.h"

namespace {

class WaitingCanvasTest : public test::WorldTest {
protected:
    WaitingCanvasTest() {
        platform::GameObject& object = platform::GameObject::Create("waiting");
        // The object is inactive while text is wired, so the overlay is first activated with its
        // text in place.
        object.SetActive(false);
        overlay = &object.Add<game::WaitingCanvas>();
        overlay->text = &object.CreateChild("text").Add<platform::Text>();
        object.SetActive(true);
    }

    game::WaitingCanvas* overlay = nullptr;
};

TEST_F(WaitingCanvasTest, ItHidesItselfAtCreation) {
    EXPECT_FALSE(overlay->IsShow());
    EXPECT_FALSE(overlay->Node().IsActiveSelf());
    EXPECT_EQ(game::WaitingCanvas::Instance(), overlay);
}

TEST_F(WaitingCanvasTest, ATimeOutHidesFirstAndThenCalls) {
    std::vector<std::string> seen;
    overlay->Show(
        "wait", [&] { seen.push_back(overlay->IsShow() ? "shown" : "hidden"); }, 1.f);
    EXPECT_TRUE(overlay->Node().IsActiveSelf());
    EXPECT_EQ(overlay->text->GetText(), "wait");
    StepSeconds(0.9f);
    EXPECT_TRUE(seen.empty());
    // 0.9 s plus 0.2 s makes 1.1 s, just past the limit of 1 s.
    StepSeconds(0.2f);
    EXPECT_EQ(seen, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(overlay->Node().IsActiveSelf());
}

TEST_F(WaitingCanvasTest, HidingOrShowingAgainCancelsThePendingTimeOut) {
    int first = 0;
    int second = 0;
    overlay->Show(
        "", [&] { ++first; }, 1.f);
    overlay->Show(
        "", [&] { ++second; }, 2.f);
    StepSeconds(1.5f);
    EXPECT_EQ(first, 0) << "the second show cancelled it";
    EXPECT_TRUE(overlay->IsShow());
    overlay->Hide();
    // 1.5 s and 1 s make 2.5 s, past the second limit of 2 s, so a time-out still pending would
    // have counted.
    StepSeconds(1.f);
    EXPECT_EQ(second, 0) << "hidden before its time";
    EXPECT_FALSE(overlay->IsShow());
}

}  // namespace
