/*
 * Parses small JSON texts held in the tests and checks what `Asset` gives back: typed values,
 * fallbacks, member order and error messages. Failing reads are wrapped in lambdas and run through
 * `FailureOf`, which turns the thrown `AssetError` into text to match. No files are opened; the
 * path given to `Parse` only serves to show up in the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/kit/Asset.h"

namespace {

using content::Asset;
using content::AssetError;
using ::testing::HasSubstr;

/// The message of the error that `read` throws.
template <class Read>
std::string FailureOf(Read read) {
    try {
        // Only `AssetError` is caught below, so any other exception escapes to the test framework
        // and fails the test.
        read();
    } catch (const AssetError& error) {
        return error.what();
    }
    // Holds none of the expected fragments, so a read that wrongly succeeds fails the match.
    return "no error";
}

TEST(AssetTest, ReadsValuesWithCommentsAndDefaults) {
    const Asset asset = Asset::Parse(R"({
        // a comment
        "speed": 11.5, "hp": 100, "name": "Gunner", "tint": "#ff8000", "at": [1, 2, 3], "scale": 2,
        "far": "inf", "tags": ["a", "b"]
    })",
                                     "roles/gunner.json");
    EXPECT_FLOAT_EQ(asset.Get<float>("speed"), 11.5f);
    EXPECT_EQ(asset.Get<int>("hp"), 100);
    EXPECT_EQ(asset.Get<std::string>("name"), "Gunner");
    EXPECT_EQ(asset.Get<game::Color>("tint"), platform::Rgb(0xff8000));
    EXPECT_EQ(asset.Get<game::Vec3>("at"), game::Vec3(1, 2, 3));
    // A single number fills all three components, so 2 reads as (2, 2, 2).
    EXPECT_EQ(asset.Get<game::Vec3>("scale"), game::Vec3(2));
    EXPECT_EQ(asset.Get<float>("far"), platform::kInfinity);
    EXPECT_EQ(asset["tags"].List<std::string>(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(asset.Get("missing", 7), 7);
    int field = 3;
    asset.Read("hp", field);
    EXPECT_EQ(field, 100);
    std::vector<std::string> order;
    for (const auto& [key, value] : asset.Members()) order.push_back(key);
    // Members come in the order of the text, not sorted: "at" would otherwise be first.
    EXPECT_EQ(order.front(), "speed");
    EXPECT_EQ(order.back(), "tags");
}

TEST(AssetTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    const Asset asset = Asset::Parse(R"({"cast": [{"role": "Gunner", "count": 2.5}], "kind": "box"})", "levels/a.json");
    struct Case {
        std::function<void()> read;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[&] { (void)asset["cast"][0].Get<int>("count"); }, "levels/a.json: cast[0].count is 2.5, not a whole number"},
        {[&] { (void)asset["cast"][3]; }, "levels/a.json: cast has no entry 3 (it has 1)"},
        {[&] { (void)asset["nothing"]; }, "levels/a.json: the file has no member \"nothing\""},
        {[&] { (void)asset.Get<float>("kind"); }, "levels/a.json: kind is string, not a number"},
        {[&] { asset.AllowOnly({"cast"}); }, "levels/a.json: kind is not a known member"},
        {[&] {
             (void)asset["kind"].OneOf<int>({{"door", 1}, {"lid", 2}});
         },
         "\"box\" is not one of the choices"},
    };
    for (const auto& c : cases) EXPECT_THAT(FailureOf(c.read), HasSubstr(c.expected));

    // The two leading spaces put `oops` at column 3 of the third line, with both counted from 1.
    EXPECT_THAT(FailureOf([] { Asset::Parse("{\n  \"a\": 1,\n  oops\n}", "bad.json"); }),
                HasSubstr("bad.json: line 3, column 3"));
}

}  // namespace
