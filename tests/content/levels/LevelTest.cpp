/*
 * Checks how a level file in JSON becomes a Level: how letters and coordinates turn into world
 * positions, which values stand in for absent members, and what error a malformed file raises.
 * Yard supplies one small valid map, and Read turns it into text and parses that as a level file.
 * The error test alters a new copy for each case, so a reported fault comes from that single
 * change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/levels/Level.h"

namespace {

using content::Asset;
using content::AssetError;
using content::Level;
using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

/// A small map, 28 by 20 units: a spot S, ground raised by two steps, and one placement.
Json Yard() {
    // Seven columns across 28 units make cells 4 units wide. The error cases edit this map by row
    // and placement number, so a change here means checking them too.
    return Json::parse(R"({
        "name": "Yard", "theme": "meadow", "mapSize": 28,
        "cast": [{"role": "NextBot"}, {"role": "Gunner", "amount": 2}],
        "spawns": ["S", [6, -4]],
        "lobbyCamera": {"at": [0, 20, -20], "lookAt": "S"},
        "map": ["#######",
                "#S....#",
                "#..2..#",
                "#.....#",
                "#######"],
        "placements": [{"kind": "lamp", "at": [-2, 0], "yaw": 90},
                       {"kind": "coins", "lines": [{"from": "S", "to": [6, -4], "amount": 3}]}]
    })");
}

// The name passed here opens no file, as the text comes from the JSON value; it is what error
// messages quote.
Level Read(const Json& json) {
    return Level(Asset::Parse(json.dump(), "levels/yard.json"));
}

TEST(LevelTest, PositionsAreSpotsOrWorldPointsOnTheGroundOfTheirCell) {
    const Level level = Read(Yard());
    EXPECT_EQ(level.grid.Columns(), 7);
    EXPECT_EQ(level.grid.Rows(), 5);
    // The first row is the far edge, so S lies at the left and far end.
    EXPECT_EQ(level.spawns[0], game::Vec3(-8, 0, 4));
    // Written as x and z in the file; the height comes from the cell, here plain floor.
    EXPECT_EQ(level.spawns[1], game::Vec3(6, 0, -4));
    // x = -2 lies 12 units from the left edge, hence in column 3 counted from 0, and z = 0 falls
    // in row 2. That cell holds the 2, so the lamp stands two steps up, while its x is kept and
    // not moved to the cell's centre.
    const game::Vec3 lamp = level.ToWorld(level.placements[0]["at"]);
    EXPECT_FLOAT_EQ(lamp.y, 2 * Level::kStepHeight);
    EXPECT_EQ(lamp.x, -2.f);
    EXPECT_EQ(level.cast[0].amount, 1);
    EXPECT_EQ(level.cast[1].role, game::Role::Gunner);
    EXPECT_EQ(level.wallHeight, Level::kWallHeight);
    // The lobby camera looks from its place down at S.
    const game::Vec3 view = level.lobbyCamera.rotation * platform::kForward;
    // S at (-8, 0, 4) minus the camera's (0, 20, -20) gives (-8, -20, 24), scaled to unit length.
    EXPECT_NEAR(glm::distance(view, glm::normalize(game::Vec3(-8, -20, 24))), 0.f, 1e-5f);
}

TEST(LevelTest, MalformedLevelsNameTheFileThePlaceAndTheFault) {
    struct Case {
        std::function<void(Json&)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](Json& j) { j["map"][2] = "#..2.#"; }, "levels/yard.json: map[2] has 6 cells, but the first row has 7"},
        {[](Json& j) { j["map"][3] = "#...?.#"; }, "map[3] has '?' at column 5, which is no cell"},
        {[](Json& j) { j["map"][1] = ".S....#"; },
         "map[1] has '.' at column 1 on the edge of the map, which must be wall"},
        {[](Json& j) { j["map"][3] = "#...S.#"; }, "map[3] has the spot 'S' at column 5, but map[1] has it already"},
        // Low cover and the edge leave one cell between them.
        {[](Json& j) { j["map"][2] = "#..2.=#"; },
         "map[1] has a passage one cell wide at column 6, narrower than 6 units"},
        {[](Json& j) {
             j["map"] = Json::array({"####", "####"});
         },
         "map has 2 rows; a map needs at least 3"},
        {[](Json& j) { j["mapSize"] = 120; }, "mapSize is 120, but the map is 28 by 20 units"},
        {[](Json& j) { j["wallHeight"] = 3.5; }, "wallHeight is 3.5, but a jump rises 4"},
        {[](Json& j) { j["stepHeight"] = 1; }, "stepHeight lifts ground to the top of the walls"},
        {[](Json& j) { j["spawns"][0] = "Q"; }, "spawns[0] \"Q\" is no spot's letter in the map"},
        {[](Json& j) { j["spawns"] = Json::array(); }, "spawns is empty"},
        {[](Json& j) {
             // Inside the map, but on the cell raised by two steps, the same one that holds the
             // lamp.
             j["spawns"][1] = {-2, 0};
         },
         "spawns[1] is not on the floor, where characters start"},
        {[](Json& j) {
             j["placements"][0]["at"] = {40, 0};
         },
         "placements[0].at lies outside the map"},
        {[](Json& j) {
             // A list of one pair with a text key becomes an object, here with "at" as its sole
             // member.
             j["placements"][0] = {{"at", "S"}};
         },
         "placements[0] has no member \"kind\""},
        {[](Json& j) { j["cast"][1]["amount"] = 0; }, "cast[1].amount must be 1 or more"},
        {[](Json& j) { j["cast"][0]["role"] = "Ninja"; }, "cast[0].role \"Ninja\" is no role"},
        {[](Json& j) { j["colour"] = 1; }, "colour is not a known member"},
        {[](Json& j) { j["controller"] = "tutorial"; }, "the file is a tutorial, which needs a playerRole"},
        {[](Json& j) { j["controller"] = "boss"; }, "controller \"boss\" is not one of the choices"},
        {[](Json& j) {
             // These are the world coordinates of S, which the camera also looks at, so no
             // direction of view is left.
             j["lobbyCamera"]["at"] = {-8, 0, 4};
         },
         "lobbyCamera looks at the point that it stands on"},
    };
    for (const Case& c : cases) {
        Json json = Yard();
        c.change(json);
        try {
            (void)Read(json);
            ADD_FAILURE() << "no error; expected: " << c.expected;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
    }
}

}  // namespace
