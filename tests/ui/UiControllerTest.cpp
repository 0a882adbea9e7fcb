/*
 * Exercises the UI controller on a small object tree built by hand, without playing a match. The
 * fixture's constructor creates the controller and the screens it opens, fills in their public
 * pointers, and switches the root on last. Each test then calls the controller's opening and
 * closing methods and reads the result back from the widgets. Effects that take time are advanced
 * with StepSeconds, so checks sit on both sides of a delay. The fixture's plain pointers refer to
 * objects in that tree, while the lens material is shared with its renderer.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/UiController.h"
#include "ui/popup/PopupRewardEndGame.h"
#include "ui/screens/UiShowRole.h"
#include "ui/screens/UiWin.h"

namespace {

class UiControllerTest : public test::WorldTest {
protected:
    UiControllerTest() {
        platform::GameObject& object = platform::GameObject::Create("ui");
        // The root stays off until every pointer below is set, so no component under it becomes
        // active half wired.
        object.SetActive(false);
        ui = &object.Add<game::UiController>();

        platform::GameObject& winObject = object.CreateChild("win");
        win = &winObject.Add<game::UiWin>();
        win->txtCoin = &winObject.CreateChild("coin").Add<platform::Text>();
        win->txtCoinBonus = &winObject.CreateChild("bonus").Add<platform::Text>();
        win->objFx = &winObject.CreateChild("fx");
        win->btnX3Coin = &winObject.CreateChild("x3").Add<platform::Button>();
        // The screen begins closed, so a later check that it is active can only be met by the
        // controller opening it.
        winObject.SetActive(false);
        ui->uiWin = win;

        platform::GameObject& roleObject = object.CreateChild("role");
        roleObject.SetActive(false);
        ui->uiShowRole = &roleObject.Add<game::UiShowRole>();

        platform::GameObject& dialogObject = object.CreateChild("dialog");
        dialog = &dialogObject.Add<game::PopupRewardEndGame>();
        dialog->txtCoinReplace = &dialogObject.CreateChild("amount").Add<platform::Text>();
        dialog->btnClaim = &dialogObject.CreateChild("claim").Add<platform::Button>();
        dialog->btnClose = &dialogObject.CreateChild("close").Add<platform::Button>();
        dialogObject.SetActive(false);
        ui->popupRewardEndGame = dialog;

        ui->loading = &object.CreateChild("loading");
        ui->loading->SetActive(false);

        platform::GameObject& lens = object.CreateChild("lens");
        // The fixture keeps its own reference to the material it gives the renderer. A test can
        // then tell whether the renderer still uses this one and whether anything was written to
        // it.
        lensMaterial = std::make_shared<platform::Material>("Unlit");
        lensRenderer = &lens.Add<platform::MeshRenderer>();
        lensRenderer->SetMaterial(lensMaterial);
        lens.SetActive(false);
        ui->nextBotLens = &lens;
        object.SetActive(true);
    }

    // Reads the material the renderer holds now, not lensMaterial, because Init gives the renderer
    // another one. The fallback of -1 keeps a missing property from passing for 0, which means
    // fully clear here.
    float Transparency() const { return lensRenderer->GetMaterial()->GetFloat("_Transparency", -1.f); }

    game::UiController* ui = nullptr;
    game::UiWin* win = nullptr;
    game::PopupRewardEndGame* dialog = nullptr;
    platform::MeshRenderer* lensRenderer = nullptr;
    std::shared_ptr<platform::Material> lensMaterial;
};

TEST_F(UiControllerTest, TheWinScreenOpensWithTheLevelsCoinsAndItsEffectFollows) {
    ui->OpenUiWin(25);
    EXPECT_TRUE(win->IsShow());
    EXPECT_TRUE(win->Node().IsActiveSelf());
    EXPECT_EQ(win->txtCoin->GetText(), "收集 25");
    // The bonus text is the coins times three: 25 * 3 = 75.
    EXPECT_EQ(win->txtCoinBonus->GetText(), "+75") << "three times on a level that is not a bonus level";
    // The effect has to be off right after opening and on 0.6 seconds later, which brackets its
    // delay without fixing the exact length.
    EXPECT_FALSE(win->objFx->IsActiveSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(win->objFx->IsActiveSelf());
}

TEST_F(UiControllerTest, ASecondPrizeIsDroppedWhileTheRewardDialogIsShown) {
    game::RewardEndGame first;
    first.Type = game::TypeEquipment::COIN;
    first.NumberCoinReplace = 300;
    // The second prize is a copy that differs only in its amount, so the number on the dialog
    // tells which of the two it holds.
    game::RewardEndGame second = first;
    second.NumberCoinReplace = 450;
    ui->OpenPopupReward(first, game::TypeDialogReward::LUCKY_WHEEL);
    ui->OpenPopupReward(second, game::TypeDialogReward::END_GAME);
    EXPECT_EQ(dialog->txtCoinReplace->GetText(), "+300");
    EXPECT_EQ(dialog->Reward().NumberCoinReplace, 300);
    // The two dialog types differ in their buttons: the wheel shows the claim button and hides the
    // close button, while the end of a game shows the close button. The second call asked for the
    // other type, so these checks prove that it changed neither the prize nor the layout.
    EXPECT_TRUE(dialog->btnClaim->Node().IsActiveSelf()) << "still laid out for the wheel";
    EXPECT_FALSE(dialog->btnClose->Node().IsActiveSelf());
    dialog->OnBackPressed();
    ui->OpenPopupReward(second, game::TypeDialogReward::END_GAME);
    EXPECT_EQ(dialog->txtCoinReplace->GetText(), "+450") << "once closed, the next prize shows";
    EXPECT_TRUE(dialog->btnClose->Node().IsActiveSelf());
}

TEST_F(UiControllerTest, TheRoleScreenAndTheLoadingOverlayOpenAndClose) {
    ui->OpenUiShowRole();
    EXPECT_TRUE(ui->uiShowRole->IsShow());
    EXPECT_TRUE(ui->uiShowRole->Node().IsActiveSelf());
    ui->OpenLoading(true);
    EXPECT_TRUE(ui->loading->IsActiveSelf());
    ui->OpenLoading(false);
    EXPECT_FALSE(ui->loading->IsActiveSelf());
}

TEST_F(UiControllerTest, TheLensPulsesOnItsOwnMaterialAndComesBackToRest) {
    ui->Init();
    // Stops the test if the material is still the shared one, since the pulses below would then
    // write to it and the later check on it would lose its sense.
    ASSERT_NE(lensRenderer->GetMaterial(), lensMaterial) << "the lens works on its own copy";
    ui->ShowNextBotLens();
    EXPECT_TRUE(ui->nextBotLens->IsActiveSelf());
    EXPECT_FLOAT_EQ(Transparency(), game::UiController::kLensRestTransparency);
    EXPECT_FLOAT_EQ(lensRenderer->GetMaterial()->GetFloat("_Blood", -1.f), 0.f);

    ui->AttackLenFX();
    // A pulse takes the transparency from rest to 0 and back to rest. This step is long enough to
    // reach 0 but short enough not to see the return.
    StepSeconds(0.17f);
    EXPECT_FLOAT_EQ(Transparency(), 0.f) << "clear once the fade is over";
    ui->AttackLenFX();  // a second pulse runs its own course
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Transparency(), game::UiController::kLensRestTransparency);
    EXPECT_FALSE(lensMaterial->Has("_Transparency")) << "the shared asset is untouched";

    ui->HideNextBotLens();
    EXPECT_FALSE(ui->nextBotLens->IsActiveSelf());
}

}  // namespace
