/*
 * Checks how a request for a rewarded video ends: with a reward, with a popup message, or silently
 * because its caller is gone. The fixture builds the ad service, the popup, the waiting overlay
 * and a shop card, and the tests then ask either once or patiently, with repeated tries over two
 * seconds. Network fill and reachability are switched in between, and the results are read from
 * the popup text, the reward list and the recorded loads. Time passes as the tests step it, so the
 * stepped seconds decide which tries have happened.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalMediation.h"
#include "platform/outside/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationController.h"
#include "services/ads/RewardedRequest.h"
#include "support/WorldTest.h"
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/popup/WaitingCanvas.h"

namespace game {
namespace {

using platform::AdKind;

/// A shop card that asks for a video.
class Card : public platform::Component {};

/// A back end that never has an ad, and counts how often it is asked for a video.
class EmptyMediation : public platform::Component, public IMediationManager {
public:
    int asked = 0;
    void Init() override {}
    bool IsLoadInterstitial() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(const std::string&) override {}
    // The comma counts the question first and then answers no, so `asked` equals the number of
    // tries that reached the back end.
    bool IsLoadRewardedAd() override { return ++asked, false; }
    void LoadRewardedAd() override {}
    void ShowRewardedAd(const std::string&) override {}
    void HideBanner() override {}
    bool ShowBanner() override { return false; }
};

class RewardedRequestTest : public test::WorldTest {
protected:
    explicit RewardedRequestTest(bool isEmptyBackEnd = false) {
        platform::GameObject& object = platform::GameObject::Create("AdManager");
        platform::GameObject& backEnd = object.CreateChild("Mediation");
        if (isEmptyBackEnd) {
            // `counting` stays null with the other back end, so only tests built on the empty one
            // may read it.
            counting = &backEnd.Add<EmptyMediation>();
        } else {
            backEnd.Add<MediationController>();
        }
        object.Add<AdManager>().Init();
        popup = &MakeOverlay<PopupDialogCanvas>("Popup");
        waiting = &MakeOverlay<WaitingCanvas>("Waiting");
        host = &platform::GameObject::Create("ShopCard");
        card = &host->Add<Card>();
        Step(3);
    }

    template <class Overlay>
    static Overlay& MakeOverlay(const char* name) {
        platform::GameObject& object = platform::GameObject::Create(name);
        // The object stays inactive until the label is wired, so the overlay is never active with
        // a null `text`.
        object.SetActive(false);
        Overlay& overlay = object.Add<Overlay>();
        platform::GameObject& label = object.CreateChild("Label");
        label.Add<platform::RectTransform>();
        overlay.text = &label.Add<platform::Text>();
        object.SetActive(true);
        return overlay;
    }

    static platform::LocalMediation& Networks() { return platform::LocalMediation::Local(); }
    static void NoFill() {
        // Fill goes off before the loaded interstitial is spent, so a load that follows the show
        // finds nothing new.
        Networks().SetFill(AdKind::Rewarded, false);
        Networks().SetFill(AdKind::Interstitial, false);
        // Use up the interstitial that start-up loaded.
        Networks().Show(AdKind::Interstitial, "warm-up");
        Networks().Tap();
    }
    /// Interstitial loads asked for so far.
    static size_t Tries() {
        size_t tries = 0;
        for (const auto& call : platform::CallLog::CallsTo("ads", "Load")) {
            // A match adds 1 and a miss 0; the count covers the run so far, so callers compare it
            // with an earlier one.
            tries += call.args.find("interstitial") != std::string::npos;
        }
        return tries;
    }
    // A hidden popup reads as empty, so text left from an earlier message does not count.
    std::string Message() const { return popup->IsShow() ? popup->text->GetText() : ""; }

    AdManager::OnRewarded Reward() {
        return [this](int value) { rewards.push_back(value); };
    }

    PopupDialogCanvas* popup = nullptr;
    WaitingCanvas* waiting = nullptr;
    platform::GameObject* host = nullptr;
    Card* card = nullptr;
    EmptyMediation* counting = nullptr;
    std::vector<int> rewards;
};

TEST_F(RewardedRequestTest, OverlaysStartHidden) {
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(popup->Node().IsActiveSelf());
    EXPECT_FALSE(waiting->Node().IsActiveSelf());
}

TEST_F(RewardedRequestTest, DirectRequestTellsThePlayerWhenNothingCanShow) {
    EXPECT_EQ(RewardedRequest::Ask(Reward(), "video_vision"), RewardAdStatus::ShowVideoReward);
    EXPECT_EQ(Message(), "");
    StepSeconds(platform::LocalMediation::kRewardedSeconds + 0.2f);
    EXPECT_EQ(rewards, std::vector<int>{1});

    NoFill();
    Step(2);
    EXPECT_EQ(RewardedRequest::Ask(Reward(), "video_vision"), RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_EQ(Message(), "No Video!");
    // Closed so that the next message can come from the next request alone.
    popup->Hide();

    platform::LocalReachability::Local().SetReach(platform::Reach::None);
    EXPECT_EQ(RewardedRequest::Ask(Reward(), "video_vision"), RewardAdStatus::NoInternet);
    EXPECT_EQ(Message(), "No Internet!");
    EXPECT_EQ(rewards, std::vector<int>{1});
}

/// Without any fill, behind a back end that counts the tries.
class EmptyBackEndTest : public RewardedRequestTest {
protected:
    EmptyBackEndTest() : RewardedRequestTest(true) {}
};

TEST_F(EmptyBackEndTest, PatientRequestTriesEveryHalfSecondAndGivesUpAfterTwo) {
    RewardedRequest::AskPatiently(*card, Reward(), "video_shop_hat");
    EXPECT_EQ(counting->asked, 1);  // the first try at once
    EXPECT_TRUE(waiting->IsShow());
    StepSeconds(0.45f);
    EXPECT_EQ(counting->asked, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(counting->asked, 2);
    // Tries fall at 0, 0.5, 1.0 and 1.5 s; this step brings the clock to 0.45 + 0.1 + 1.35 = 1.9
    // s, still short of giving up.
    StepSeconds(1.35f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(counting->asked, 4);
    StepSeconds(0.2f);
    EXPECT_EQ(Message(), "No Video!");
    EXPECT_FALSE(waiting->IsShow());
    const int asked = counting->asked;
    EXPECT_LE(asked, 5);  // one more may fall on the 2 s mark itself
    StepSeconds(2.f);
    EXPECT_EQ(counting->asked, asked);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(RewardedRequestTest, FailedLoadsKeepOneRetryAtATime) {
    NoFill();
    Step(2);
    const size_t before = Tries();
    for (int i = 0; i < 5; ++i) RewardedRequest::Ask(Reward(), "video_vision");  // each asks for an interstitial
    StepSeconds(3.05f);
    // Five asks, then one retry a second.
    EXPECT_LE(Tries(), before + 5 + 4);
}

TEST_F(RewardedRequestTest, PatientRequestEndsAtTheFirstAnswerOtherThanNoFill) {
    NoFill();
    Step(2);
    RewardedRequest::AskPatiently(*card, Reward(), "video_reward_lucky_wheel");
    StepSeconds(0.7f);
    Networks().SetFill(AdKind::Rewarded, true);
    // The clock moves from 0.7 to 1.1 s, past the try due at 1.0 s, which now finds a video.
    StepSeconds(0.4f);
    ASSERT_TRUE(Networks().Showing());
    EXPECT_EQ(Networks().Showing()->placement, "video_reward_lucky_wheel");
    EXPECT_FALSE(waiting->IsShow());
    // Runs well past the two-second limit, so a leftover try would show up as a second reward or a
    // message.
    StepSeconds(platform::LocalMediation::kRewardedSeconds + 2.f);
    EXPECT_EQ(rewards, std::vector<int>{1});
    EXPECT_EQ(Message(), "");

    platform::LocalReachability::Local().SetReach(platform::Reach::None);
    RewardedRequest::AskPatiently(*card, Reward(), "video_reward_gift_box");
    EXPECT_EQ(Message(), "No Internet!");
    EXPECT_FALSE(waiting->IsShow());
}

TEST_F(RewardedRequestTest, PatientRequestStopsWithItsCaller) {
    NoFill();
    Step(2);
    RewardedRequest::AskPatiently(*card, Reward(), "video_shop_pet");
    platform::Destroy(*host);
    // Three seconds pass the point where a living request would have said "No Video!".
    StepSeconds(3.f);
    EXPECT_EQ(Message(), "");
}

}  // namespace
}  // namespace game
