/*
 * Drives the rating prompt through its buttons and checks the stars, the stored showRate value and
 * the calls made to the store review. Open shows the shared prompt, Star presses a star, and the
 * confirm or no-thanks button ends the visit. Four stars store the answer and close without a
 * review call, while five request the review and launch it behind the waiting canvas. The review
 * needs several frames, so its results are read after stepping.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/master/MasterScene.h"
#include "content/screens/ServiceScreens.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/LocalStoreReview.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "services/shell/PopupRateGame.h"
#include "support/WorldTest.h"
#include "ui/popup/WaitingCanvas.h"

namespace game {
namespace {

class PopupRateGameTest : public test::WorldTest {
protected:
    PopupRateGameTest() {
        content::MasterScene::RegisterServices();
        content::ServiceScreens::RegisterTemplates();
    }

    PopupRateGame& Open() {
        PopupRateGame& prompt = *PopupRateGame::Instance();
        prompt.Show();
        Step(2);
        return prompt;
    }

    // Stars are numbered from 1, so 3 presses listBtnStar[2]. The index must lie between 1 and the
    // list's size, as 0 would wrap to a huge size_t.
    static void Star(PopupRateGame& prompt, int index) { prompt.listBtnStar[size_t(index - 1)]->Click(); }

    static int FullStars(const PopupRateGame& prompt) {
        int full = 0;
        for (const auto& image : prompt.listImgStar) full += image->sprite == prompt.listSprStar[1] ? 1 : 0;
        return full;
    }

    // Reads Calls rather than TakeSinceLast, so an expectation covers the whole test so far and
    // not just the latest press.
    static std::vector<std::string> ReviewCalls() {
        std::vector<std::string> names;
        for (const platform::OutsideCall& call : platform::CallLog::Calls()) {
            if (call.service == "review") names.push_back(call.name);
        }
        return names;
    }
};

TEST_F(PopupRateGameTest, StarsFillFromTheLeftAndOnlyFiveLeadToTheReview) {
    PopupRateGame& prompt = Open();
    EXPECT_FALSE(prompt.btnConfirm->Node().IsActiveSelf()) << "nothing to confirm before a star";
    Star(prompt, 5);
    // A lower star after a higher one takes stars away: 5 then 3 leaves three full.
    Star(prompt, 3);
    EXPECT_EQ(FullStars(prompt), 3);
    EXPECT_TRUE(prompt.btnConfirm->Node().IsActiveSelf());
    EXPECT_FALSE(prompt.btnNoThanks->Node().IsActiveSelf());

    Star(prompt, 4);
    prompt.btnConfirm->Click();
    Step(2);
    EXPECT_EQ(platform::Preferences::Int("showRate"), 1);
    EXPECT_FALSE(prompt.Node().IsActiveSelf());
    EXPECT_EQ(ReviewCalls(), std::vector<std::string>{});

    // Opened again, it keeps its stars; five stars ask the store for the review and launch it.
    Open();
    // The reference from the first Open is still used here, which relies on Instance giving the
    // same prompt again.
    EXPECT_EQ(FullStars(prompt), 4);
    Star(prompt, 5);
    prompt.btnConfirm->Click();
    // Checked before any step, so the waiting canvas must appear within the click itself.
    EXPECT_TRUE(WaitingCanvas::Instance()->IsShow());
    Step(5);
    EXPECT_EQ(ReviewCalls(), (std::vector<std::string>{"RequestFlow", "LaunchFlow"}));
    EXPECT_FALSE(WaitingCanvas::Instance()->IsShow());
    EXPECT_FALSE(prompt.Node().IsActiveSelf());
}

TEST_F(PopupRateGameTest, NoThanksStoresNothingAndAReviewErrorOnlyClosesThePrompt) {
    PopupRateGame& prompt = Open();
    prompt.btnNoThanks->Click();
    EXPECT_FALSE(prompt.Node().IsActiveSelf());
    // HasKey tells a key that was never written from a stored 0.
    EXPECT_FALSE(platform::Preferences::HasKey("showRate"));

    // With the request failing, the flow must end after RequestFlow, with no LaunchFlow, and still
    // close both the prompt and the waiting canvas.
    platform::LocalStoreReview::Local().SetRequestError(2);
    Open();
    Star(prompt, 5);
    prompt.btnConfirm->Click();
    Step(5);
    EXPECT_EQ(ReviewCalls(), std::vector<std::string>{"RequestFlow"});
    EXPECT_FALSE(prompt.Node().IsActiveSelf());
    EXPECT_FALSE(WaitingCanvas::Instance()->IsShow());
}

}  // namespace
}  // namespace game
