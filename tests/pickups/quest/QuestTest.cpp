/*
 * Plays letter quests from the choice of a word to its last letter: one letter lies in the level,
 * the player takes it, and the next one appears. Quests hear of a taken letter through the event
 * broker, so the fixture creates one ahead of the level and the player. The letter data holds the
 * words, the letter prefab and the face textures, and is shared by pointer. Tests switch a quest
 * off, hand it the data and call `Init()`, which switches it on if there is a word.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "core/data/Profile.h"
#include "core/shared/EventBroker.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/quest/KillQuest.h"
#include "pickups/quest/LetterData.h"
#include "pickups/quest/LetterQuest.h"
#include "pickups/quest/LetterSpawner.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace test {
namespace {

using game::Collectible;
using game::LetterData;

/// Letters as pickups with a face renderer, on a walkable floor round a human player.
class QuestTest : public CharacterWorld {
protected:
    QuestTest() {
        platform::GameObject::Create("events").Add<game::EventBroker>();
        Floor(80.f);
        Level(game::Role::Human);
        // The player stands off the centre, which leaves points at least 50 units away for the
        // letters.
        Body(game::Role::Human, {-20.f, 0.f, -20.f}, true);
        auto kind = std::make_shared<game::CollectibleParameter>();
        kind->containedResourses.push_back({game::CollectibleType::Letter, 1.f, -1.f, 0});
        letters->LetterPrefab = platform::Template("letter", [kind](platform::GameObject& object) {
            auto& letter = object.Add<Collectible>();
            letter.parameter = kind;
            letter.model = &object.CreateChild("Face");
            letter.model->Add<platform::MeshRenderer>();
        });
        // One texture for each of the 25 faces from b to z, so a letter's index is its distance
        // from b: 'd' is 2. 'a' has none and shows the blank tile.
        for (char face = 'b'; face <= 'z'; ++face) {
            letters->textures.push_back(std::make_shared<platform::Texture>(platform::Image(2, 2)));
        }
    }

    static std::vector<Collectible*> Placed() {
        std::vector<Collectible*> placed;
        for (Collectible* letter : platform::Scenes().FindAll<Collectible>()) {
            if (letter->IsAlive()) placed.push_back(letter);
        }
        return placed;
    }

    /// The player takes the letter lying in the level.
    void TakeLetter() {
        // `Placed()` returns a snapshot. Taking a letter can lay the next one during the loop, and
        // that one must wait for the next call.
        for (Collectible* letter : Placed()) letter->GetCollected(&level->Player()->GetCollector());
    }

    int Gold() const { return root->GetProfile().GetGold(); }

    std::shared_ptr<LetterData> letters = std::make_shared<LetterData>();
};

TEST_F(QuestTest, WordsComeInOrderFromTheSecondAndTooFewGiveNone) {
    // The first entry is passed over, on wrapping too: after `dog` the order returns to `cat` and
    // not to `x`. With a single entry nothing is left, and the answer is an empty word.
    letters->mission = {"x", "cat", "dog"};
    EXPECT_EQ(letters->GetRandomMission(), "cat");
    EXPECT_EQ(letters->GetRandomMission(), "dog");
    EXPECT_EQ(letters->GetRandomMission(), "cat");

    LetterData one;
    one.mission = {"x"};
    EXPECT_EQ(one.GetRandomMission(), "");
    auto& quest = platform::GameObject::Create("quest").Add<game::LetterQuest>();
    // Switched off beforehand, so that staying off after `Init()` shows the quest did not start.
    quest.Node().SetActive(false);
    quest.letterData = std::make_shared<LetterData>(one);
    quest.Init();
    EXPECT_FALSE(quest.Node().IsActiveSelf()) << "no word, no quest";
    EXPECT_TRUE(Placed().empty());
}

TEST_F(QuestTest, ALetterShowsItsFaceOrABlankTileAndLiesFarFromThePlayer) {
    // `Data()` is a slot the static spawn calls share; it is filled by hand because no quest is
    // set up here.
    game::LetterSpawner::Data() = letters;
    for (const char character : {'d', 'a'}) {
        game::LetterSpawner::Spawn(character);
        const std::vector<Collectible*> placed = Placed();
        ASSERT_EQ(placed.size(), 1u);
        const auto* face = placed.front()->model->Get<platform::MeshRenderer>();
        // The face is set through a property block, so it is read back from there and not from the
        // material.
        platform::MaterialPropertyBlock block;
        face->GetPropertyBlock(block);
        const platform::TexturePtr shown = block.GetTexture("_BaseMap");
        EXPECT_EQ(shown, character == 'd' ? letters->textures[2] : nullptr) << character;
        EXPECT_GE(platform::Distance(placed.front()->Node().Position(), level->Player()->Node().Position()), 50.f);
        EXPECT_EQ(placed.front()->Node().Parent(), &level->Node()) << "it goes with the level";
        // Destroyed at once, so that the next round again finds exactly one letter.
        platform::DestroyImmediate(placed.front()->Node());
    }

    // From the middle of this map nothing lies 50 away: the farthest point drawn is taken.
    const platform::Vec3 point = game::LetterSpawner::ChoosePoint({0.f, 0.f, 0.f});
    EXPECT_LT(platform::Distance(point, {0.f, 0.f, 0.f}), 50.f);
    EXPECT_GT(platform::Distance(point, {0.f, 0.f, 0.f}), 20.f);
}

TEST_F(QuestTest, TheLetterPanelColoursTheCollectedLetters) {
    letters->mission = {"x", "dog"};
    platform::GameObject& object = platform::GameObject::Create("quest");
    object.SetActive(false);
    auto& quest = object.Add<game::LetterQuest>();
    quest.letterData = letters;
    quest.missionCharacter = &object.CreateChild("word").Add<platform::Text>();
    quest.progressImage = &object.CreateChild("bar").Add<platform::SpriteImage>();
    quest.Init();
    ASSERT_TRUE(object.IsActiveSelf());
    // The word is shown in capitals, and the label carries a colon until the first letter is
    // taken. The comparison covers the markup too, so a change to either text has to be made here
    // as well.
    EXPECT_EQ(quest.missionCharacter->GetText(), "<size=40>收集字母:</size> DOG");
    EXPECT_FLOAT_EQ(quest.progressImage->FillAmount(), 0.f);

    TakeLetter();
    EXPECT_EQ(quest.missionCharacter->GetText(), "<size=40>收集字母</size> <color=yellow>D</color>OG");
    EXPECT_FLOAT_EQ(quest.progressImage->FillAmount(), 1.f / 3.f);
    ASSERT_EQ(Placed().size(), 1u) << "the next letter";

    // The second letter still lies in the level and can be taken, but the switched-off quest does
    // not count it.
    object.SetActive(false);
    TakeLetter();
    EXPECT_EQ(quest.CollectedLetter(), 1) << "a hidden quest hears no letters";
}

TEST_F(QuestTest, TheKillQuestPaysForEachLetterAndEndsAfterItsWord) {
    letters->mission = {"x", "ox"};
    platform::GameObject& object = platform::GameObject::Create("quest");
    object.SetActive(false);
    auto& quest = object.Add<game::KillQuest>();
    quest.letterData = letters;
    quest.Init();
    // Read after `Init()`, so that only what the letters pay is counted.
    const int gold = Gold();
    for (int taken = 1; taken <= 2; ++taken) {
        // One letter lies in the level at a time: taking the first lays the second, and taking the
        // second lays none.
        ASSERT_EQ(Placed().size(), 1u) << taken;
        TakeLetter();
        EXPECT_EQ(Gold(), gold + taken * game::KillQuest::kLetterGold);
    }
    EXPECT_TRUE(Placed().empty()) << "no letter after the word's last";
    // No letter is left to take, so the event is raised by hand. It must pay nothing more.
    game::EventBroker::Instance()->EmitLetterCollectedEvent();
    EXPECT_EQ(Gold(), gold + 2 * game::KillQuest::kLetterGold) << "the quest is over";
}

}  // namespace
}  // namespace test
