/*
 * Checks the five-second countdown overlay, which starts hidden, fills a bar while its number
 * falls, and is closed by the hub's exit event. The fixture wires the bar and label by hand and
 * runs one frame before a test looks at them.
 */
#include <gtest/gtest.h>

#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/InterIngame.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class InterIngameTest : public test::WorldTest {
protected:
    InterIngameTest() {
        hub = &platform::GameObject::Create("Hub").Add<EventBroker>();
        platform::GameObject& object = platform::GameObject::Create("InterIngame");
        object.Add<platform::RectTransform>();
        overlay = &object.Add<InterIngame>();
        platform::GameObject& bar = object.CreateChild("Bar");
        bar.Add<platform::RectTransform>();
        overlay->progress = &bar.Add<platform::SpriteImage>();
        platform::GameObject& label = object.CreateChild("Seconds");
        label.Add<platform::RectTransform>();
        overlay->text = &label.Add<platform::Text>();
        Step();
    }

    EventBroker* hub = nullptr;
    InterIngame* overlay = nullptr;
};

TEST_F(InterIngameTest, CountsDownFiveSecondsOnceAndLeavingPlayCancelsIt) {
    EXPECT_FALSE(overlay->Node().IsActiveSelf());
    EXPECT_EQ(InterIngame::Instance(), overlay);
    overlay->Show();
    EXPECT_TRUE(overlay->Node().IsActiveSelf());
    EXPECT_EQ(overlay->text->GetText(), "5");
    StepSeconds(1.2f);
    // The label rounds the remaining 3.8 s down to 3, while the bar shows the elapsed share, 1.2 /
    // 5 = 0.24.
    EXPECT_EQ(overlay->text->GetText(), "3");
    EXPECT_NEAR(overlay->progress->FillAmount(), 0.24f, 0.02f);
    overlay->Show();  // a running countdown goes on
    EXPECT_EQ(overlay->text->GetText(), "3");

    hub->EmitExitIngameState();
    EXPECT_FALSE(overlay->Node().IsActiveSelf());
    overlay->Show();
    // Leaving play dropped the old countdown, so this Show begins again at 5 instead of going on
    // from 3.
    EXPECT_EQ(overlay->text->GetText(), "5");
    StepSeconds(4.9f);
    EXPECT_EQ(overlay->text->GetText(), "0");
    // 4.9 / 5 is 0.98, inside the tolerance, and the 0.1 s left already reads as 0.
    EXPECT_NEAR(overlay->progress->FillAmount(), 0.99f, 0.02f);
}

}  // namespace
}  // namespace game
