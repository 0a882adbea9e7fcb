/*
 * Checks the game's settings when they are loaded and later copies them into the game root. The
 * constructor also parses both difficulties and drops the results, so that a malformed one fails
 * at load rather than in Apply, which parses them again from the kept file.
 */
#include "content/master/GameSettings.h"

#include "core/flow/GameManager.h"
#include "core/level/LevelDifficulty.h"

namespace content {

namespace {

// The three numbers are told apart by position alone, so the count is checked before they are
// indexed.
LevelDifficulty::LevelStats StatsOf(const Asset& entry) {
    const auto values = entry.List<float>();
    if (values.size() != 3) entry.Fail("a difficulty value is [value, growth per level, ceiling]");
    return {values[0], values[1], values[2]};
}

// Makes a new object on each call, so the two difficulties never share one.
std::shared_ptr<LevelDifficulty> DifficultyOf(const Asset& entry) {
    entry.AllowOnly({"weaponSpawnTime", "aiSpeed"});
    auto difficulty = std::make_shared<LevelDifficulty>();
    difficulty->weaponSpawnTime = StatsOf(entry["weaponSpawnTime"]);
    difficulty->aiSpeed = StatsOf(entry["aiSpeed"]);
    return difficulty;
}

/// The kind's first build index, or -1 when it has no levels.
int32_t StartOf(const std::vector<std::string>& levels, int first) {
    return levels.empty() ? -1 : int32_t(first);
}

}  // namespace

GameSettings::GameSettings(const Asset& file)
    : bonusLevels(file["bonusLevels"].List<std::string>()),
      tutorialLevels(file["tutorialLevels"].List<std::string>()),
      normalLevels(file["levels"].List<std::string>()),
      file(file) {
    file.AllowOnly({"bonusLevels", "tutorialLevels", "levels", "bonusStepInterstitial", "loopLevelMin", "coinInitial",
                    "coinIncrease", "playerChanceToBeZombie", "humanDifficulty", "killerDifficulty"});
    if (normalLevels.empty()) file["levels"].Fail("the game needs at least one normal level");
    const int loopLevelMin = file.Get("loopLevelMin", 1);
    // Levels are counted from 1 here: with 5 normal levels, 1 to 5 pass. A missing key counts as
    // 1.
    if (loopLevelMin < 1 || loopLevelMin > int(normalLevels.size())) {
        file["loopLevelMin"].Fail("the loop starts at a normal level that the list holds");
    }
    const auto steps = file["bonusStepInterstitial"].List<int>();
    if (steps.empty()) file["bonusStepInterstitial"].Fail("at least one count of levels between bonus levels");
    (void)DifficultyOf(file["humanDifficulty"]);
    (void)DifficultyOf(file["killerDifficulty"]);
}

const GameSettings& GameSettings::Get() {
    struct Loaded {
        GameSettings settings{Asset::Load(std::string(kFile))};
    };
    return AppState<Loaded>().settings;
}

// The kinds lie end to end in the build list, and an empty one takes no room. With a first scene
// of 2, three bonus levels and no tutorials, bonus starts at 2, tutorial is -1 and normal starts
// at 5.
void GameSettings::Apply(GameManager& game, int firstLevelScene) const {
    int next = firstLevelScene;
    game.bonusStartIndex = StartOf(bonusLevels, next);
    next += int(bonusLevels.size());
    game.tutorialStartIndex = StartOf(tutorialLevels, next);
    next += int(tutorialLevels.size());
    // Needs no -1 case, because the constructor refuses an empty list of normal levels.
    game.levelStartIndex = next;
    game.bonusStepInterstitial = file["bonusStepInterstitial"].List<int32_t>();
    file.Read("loopLevelMin", game.loopLevelMin);
    file.Read("coinInitial", game.coinInitial);
    file.Read("coinIncrease", game.coinIncrease);
    file.Read("playerChanceToBeZombie", game.playerChanceToBeZombie);
    game.humanLevelDifficulty = DifficultyOf(file["humanDifficulty"]);
    game.zombieLevelDifficulty = DifficultyOf(file["killerDifficulty"]);
}

}  // namespace content
