/*
 * Plays the lobby's shops in the running game by pressing widgets by path, then checks what was
 * bought in the stored preferences, on the widgets and on the characters of the match. Each test
 * calls Start first, since every helper works through the driver made there. A restart quits the
 * game and brings it up again on the same temporary folder, so whatever is still there afterwards
 * came from stored data. State the screens don't show is read from the game's own manager
 * instances, fetched anew at each use.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/Role.h"
#include "characters/look/NextBotController.h"
#include "characters/look/NextBotData.h"
#include "characters/look/PetController.h"
#include "characters/look/SkinChanger.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/media/Picture.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Sprite.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

// Upper limit of 1200 frames for a match to come up. The loops that use it leave early once the
// match runs, and the assertion after each one turns a timeout into a failure.
constexpr int kPatienceFrames = 60 * 20;
// Covers everything the first test buys: 300 + 300 + 800 + 200 = 1600, which leaves 3400.
constexpr int kStartGold = 5000;
/// Frames of the coin bars' count-up, with a few to spare.
constexpr int kCountUpFrames = 30;
/// The drawn faces of the build, before any picture from the gallery.
constexpr size_t kDrawnFaces = 8;
/// Pixels of the player's picture, unlike any drawn face's.
constexpr int kPictureWidth = 48;
constexpr int kPictureHeight = 32;

// The card paths end in a slash because the button's name is appended to them as it stands. The
// last number is the item's index, the same one the equip preferences store.
constexpr std::string_view kHatCard = "ShopCharacter/listContents/0/listItems/2/";   // hat 2: 300 coins
constexpr std::string_view kSkinCard = "ShopCharacter/listContents/1/listItems/1/";  // skin 1: 300 coins
constexpr std::string_view kPetCard = "ShopCharacter/listContents/2/listItems/1/";   // pet 1: 800 coins
constexpr std::string_view kFaceCard = "UiShopEvent/tabs/0/shopItems/0/";            // face 0: 200 coins

/// A player who taps through the lobby's shops in the running game, restarting it on the same data.
class ShopPlayTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void Start() {
        driver = std::make_unique<playtest::Driver>(playtest::DriverOptions{.dataFolder = data.Path()});
        ASSERT_TRUE(StepToLobby(*driver)) << "the lobby never came up";
    }

    void Restart() {
        driver->Quit();
        // The old driver must be gone before Start makes the next one. Without the reset,
        // make_unique would build the new game first, and the assignment would destroy the old one
        // only after that, with both alive on one folder.
        driver.reset();
        Start();
    }

    bool IsPressable(std::string_view name) const { return test::IsPressable(*driver, name); }
    bool IsShown(std::string_view name) const { return test::IsShown(*driver, name); }

    // Gives the widget up to 60 frames to become pressable, as screens need time to open, and then
    // presses in either case. Time may therefore pass in here; a test that must not let a frame go
    // by calls the driver's own Press.
    void Press(std::string_view name) {
        for (int frame = 0; frame < 60 && !IsPressable(name); ++frame) driver->Step(1);
        driver->Press(name);
    }

    void Press(std::string_view card, std::string_view button) { Press(std::string(card) + std::string(button)); }

    /// The stored int, or `fallback` when nothing is stored.
    int Pref(std::string_view key, int fallback = 0) const {
        // A null has to be caught before the conversion, because get<int> throws on it. Callers
        // pass -1 as the fallback where 0 is a real item, so that "nothing stored" and "item 0"
        // stay apart.
        const ordered_json value = driver->Preference(key);
        return value.is_null() ? fallback : value.get<int>();
    }

    std::string TextOf(std::string_view name) const { return test::TextOf(*driver, name); }

    static size_t FaceCount() { return game::GameManager::Instance()->nextBotData->images.size(); }

    // Declared before the driver, so it is destroyed after it: the game lets go of its files
    // before the folder goes away.
    TempFolder data;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(ShopPlayTest, WhatThePlayerBuysIsWornInTheMatchAndKeptAcrossARestart) {
    Start();
    driver->SetPreference("GOLD", kStartGold);
    Press("UiMainLobby/btnSkin");
    // In this shop buying and wearing are two presses, unlike the event shop's faces, which are
    // put on by the purchase itself.
    Press(kHatCard, "btnCoin");
    Press(kHatCard, "btnEquip");
    EXPECT_TRUE(IsShown(std::string(kHatCard) + "btnUnequip")) << "the equipped hat offers to come off";
    Press("ShopCharacter/listTabsTop/1/btnTab");
    Press(kSkinCard, "btnCoin");
    Press(kSkinCard, "btnEquip");
    Press("ShopCharacter/listTabsTop/2/btnTab");
    Press(kPetCard, "btnCoin");
    Press(kPetCard, "btnEquip");
    // The bar counts towards its new value over several frames, so its text is final only once the
    // count-up is over.
    driver->Step(kCountUpFrames);
    // The shop covers the lobby's coin bar, so each shop keeps the coins in sight on its own one.
    EXPECT_EQ(TextOf("ShopCharacter/CoinBar/Coins"), std::to_string(kStartGold - 300 - 300 - 800));
    Press("ShopCharacter/btnBack");
    Press("UiMainLobby/btnShop");
    driver->Step(kCountUpFrames);
    EXPECT_EQ(TextOf("UiShopEvent/CoinBar/Coins"), std::to_string(kStartGold - 300 - 300 - 800))
        << "what was spent in the other shop";
    Press("UiShopEvent/btnTabs/0");
    Press(kFaceCard, "btnCoin");
    EXPECT_TRUE(IsShown(std::string(kFaceCard) + "btnRemove")) << "a bought face is worn at once";
    driver->Step(kCountUpFrames);
    EXPECT_EQ(TextOf("UiShopEvent/CoinBar/Coins"), std::to_string(kStartGold - 300 - 300 - 800 - 200));
    Press("UiShopEvent/btnBack");

    // The stored gold must agree with the bar: 5000 - 1600 = 3400.
    EXPECT_EQ(Pref("GOLD"), kStartGold - 300 - 300 - 800 - 200);
    EXPECT_EQ(Pref("DataEquipSkinHAT"), 2);
    EXPECT_EQ(Pref("DataEquipSkinSKIN"), 1);
    EXPECT_EQ(Pref("DataEquipSkinPET"), 1);
    EXPECT_EQ(Pref("EquipNextbot"), 0);

    Press("UiMainLobby/btnHide");
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        driver->Step(1);
        // A snapshot from before the press below, so leaving the role popup is noticed on the next
        // pass of the loop.
        const ordered_json state = driver->State();
        if (state["gameState"] == "CHOOSE_ROLE") Press("PopupChooseRole/btNoThanks");
        if (state["gameState"] == "IN_GAME") break;
    }
    ASSERT_EQ(driver->State()["gameState"], "IN_GAME");
    game::Character* player = game::LevelManager::Instance()->Player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetSkinChanger(), nullptr);
    EXPECT_EQ(int(player->GetSkinChanger()->GetSkin()), 1) << "the player wears the bought skin";
    ASSERT_NE(player->GetSkinChanger()->MeshHat(), nullptr) << "and a hat";
    // The pet goes with the player's own character of the lobby, which the shop dresses.
    const game::PetController* pet =
        game::GameManager::Instance()->CharacterPool().GetCharacter(true).GetPetController();
    ASSERT_NE(pet, nullptr) << "the player's character walks the bought pet";
    EXPECT_EQ(pet->Id(), 1);

    // The player and pet pointers above belong to the game that ends here and must not be used
    // past this point.
    Restart();
    EXPECT_EQ(Pref("DataEquipSkinHAT"), 2);
    EXPECT_EQ(Pref("EquipNextbot"), 0);
    Press("UiMainLobby/btnSkin");
    EXPECT_TRUE(IsShown(std::string(kHatCard) + "btnUnequip")) << "after a restart the hat is still worn";
    // The stored index becomes -1 rather than 0, because 0 is the index of a real hat.
    Press(kHatCard, "btnUnequip");
    EXPECT_EQ(Pref("DataEquipSkinHAT"), -1) << "taking the hat off leaves none";
    EXPECT_TRUE(IsShown(std::string(kHatCard) + "btnEquip"));
}

TEST_F(ShopPlayTest, VideosCountTowardAnItemUntilTheLastUnlocksIt) {
    Start();
    // Set before the first press, so that each press on the video button finds a video to play.
    driver->SetAdFill(playtest::AdFill::Video);
    Press("UiMainLobby/btnSkin");
    const std::string card = "ShopCharacter/listContents/0/listItems/1/";  // hat 1: two videos
    for (int video = 1; video <= 2; ++video) {
        SCOPED_TRACE(video);
        Press(card, "btnVideo");
        // The count is stored some frames after the press, so the loop waits for it, 600 frames at
        // most. The hat's type stays 0 after the first video and turns to 1 with the second.
        for (int frame = 0; frame < 600 && Pref("DataNumberWatchVideoHAT1") < video; ++frame) driver->Step(1);
        EXPECT_EQ(Pref("DataNumberWatchVideoHAT1"), video);
        EXPECT_EQ(Pref("DataTypeSkinHAT1"), video == 2 ? 1 : 0);
    }
    EXPECT_TRUE(IsShown(card + "btnEquip")) << "the last video unlocks the hat";
    EXPECT_FALSE(IsShown(card + "btnVideo"));
}

TEST_F(ShopPlayTest, AnEventCardPaysOnlyWithCoinsThatAreStillThere) {
    Start();
    // Exactly the price of the face, the least that makes the card offer it.
    driver->SetPreference("GOLD", 200);
    Press("UiMainLobby/btnShop");
    Press("UiShopEvent/btnTabs/0");
    ASSERT_TRUE(IsPressable(std::string(kFaceCard) + "btnCoin")) << "200 coins buy the face";
    // The coins go elsewhere while the card still shows its offer.
    driver->SetPreference("GOLD", 150);
    // Pressed through the driver directly: the fixture's Press may step frames while it waits, and
    // the card could then catch up with the lower gold. The purchase itself must compare 150 with
    // the price of 200 and refuse.
    driver->Press(std::string(kFaceCard) + "btnCoin");
    EXPECT_EQ(Pref("GOLD"), 150);
    EXPECT_EQ(Pref("Nextbot0"), 0);
    EXPECT_EQ(Pref("EquipNextbot", -1), -1);
}

TEST_F(ShopPlayTest, AGalleryPictureBecomesTheFaceAndComesBackAfterARestart) {
    Start();
    const std::filesystem::path picture = data.Path() / "holiday.png";
    platform::SavePng(platform::Image(kPictureWidth, kPictureHeight, platform::Color{0.9f, 0.3f, 0.1f, 1.f}), picture);
    driver->SetAdFill(playtest::AdFill::Video);
    // The answer has to be in place before the upload button asks the gallery for a picture.
    driver->SetGalleryAnswer(picture);
    Press("UiMainLobby/btnShop");
    Press("UiShopEvent/loadImages/btnUpload");
    for (int frame = 0; frame < 600 && Pref("CustomSprite") == 0; ++frame) driver->Step(1);

    EXPECT_EQ(Pref("CustomSprite"), 1);
    // The drawn faces hold indices 0 to 7, so the added picture gets index 8 and the list grows to
    // 9.
    EXPECT_EQ(Pref("EquipNextbot"), int(kDrawnFaces)) << "the picture is the face list's last entry";
    EXPECT_EQ(Pref("GOLD"), 10);
    EXPECT_EQ(FaceCount(), kDrawnFaces + 1);
    EXPECT_TRUE(IsShown("UiShopEvent/loadImages/btnRemove"));
    EXPECT_FALSE(IsShown("UiShopEvent/loadImages/btnUpload"));

    Restart();
    EXPECT_EQ(FaceCount(), kDrawnFaces + 1) << "the saved copy is put back at start";
    EXPECT_EQ(Pref("EquipNextbot"), int(kDrawnFaces));
    // A NextBot player wears it.
    game::LevelManager::Instance()->isForcePlayerRole = true;
    // The role is forced in the lobby, before the press that begins the match, so that the
    // player's body has a face to look at.
    game::LevelManager::Instance()->playerRole = game::Role::NextBot;
    Press("UiMainLobby/btnHide");
    for (int frame = 0; frame < kPatienceFrames && driver->State()["gameState"] != "IN_GAME"; ++frame) driver->Step(1);
    ASSERT_EQ(driver->State()["gameState"], "IN_GAME");
    const auto* face = game::LevelManager::Instance()->Player()->Node().GetInChildren<game::NextBotController>(true);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->image && face->image->GetTexture());
    // The width of 48 identifies the picture, as no drawn face has it.
    EXPECT_EQ(face->image->GetTexture()->Width(), kPictureWidth) << "the face is the picked picture";

    // Without its saved copy the picture is out of use, and no drawn face is worn or dropped in its place.
    std::filesystem::remove(data.Path() / "SavedIcon.png");
    Restart();
    EXPECT_EQ(Pref("CustomSprite"), 0);
    EXPECT_EQ(Pref("EquipNextbot", -1), -1);
    EXPECT_EQ(FaceCount(), kDrawnFaces);
    Press("UiMainLobby/btnShop");
    Press("UiShopEvent/btnTabs/0");
    // The gold changes while the shop is open, so the shop is left and entered again to show its
    // cards with 500 coins to spend.
    driver->SetPreference("GOLD", 500);
    Press("UiShopEvent/btnBack");
    Press("UiMainLobby/btnShop");
    Press("UiShopEvent/btnTabs/0");
    Press(kFaceCard, "btnCoin");
    EXPECT_EQ(FaceCount(), kDrawnFaces) << "wearing a drawn face takes none of the others away";

    // A NextBot player wears the bought face.
    Press("UiShopEvent/btnBack");
    // Forced again because the game has been restarted since the role was last set.
    game::LevelManager::Instance()->isForcePlayerRole = true;
    game::LevelManager::Instance()->playerRole = game::Role::NextBot;
    Press("UiMainLobby/btnHide");
    for (int frame = 0; frame < kPatienceFrames && driver->State()["gameState"] != "IN_GAME"; ++frame) driver->Step(1);
    ASSERT_EQ(driver->State()["gameState"], "IN_GAME");
    const auto* drawn = game::LevelManager::Instance()->Player()->Node().GetInChildren<game::NextBotController>(true);
    ASSERT_NE(drawn, nullptr);
    // Compares texture pointers, so the face must be the very texture of entry 0 and not merely
    // one of equal size.
    EXPECT_EQ(drawn->image->GetTexture(), game::GameManager::Instance()->nextBotData->images.at(0)->texture);
}

}  // namespace
}  // namespace test
