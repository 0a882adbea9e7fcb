/*
 * Turns the feed's JSON text into an `AppPromotion` and decides which application ids may name a
 * file. `Parse` reads the root and passes each element of "App" to `ReadConfig`; both use the
 * `Read` helpers, which leave a field alone when its key is absent and throw when its kind is
 * wrong. `Parse` catches what is thrown, so a caller gets either a whole feed or nothing.
 */
#include "services/promo/PromotionFeed.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

namespace {

/// Longer ids are not plain.
constexpr size_t kMaxApplicationIdLength = 255;

/// The feed is outside input: every member that is there must be of its kind.
class FeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Read(const nlohmann::json& object, const char* key, std::string& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_string()) throw FeedError(key);
    field = found->get<std::string>();
}

template <class Integer>
void Read(const nlohmann::json& object, const char* key, Integer& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // The library keeps parsed non-negative integers as unsigned and negative ones as signed, so
    // each has its own range check, made at 64 bits before narrowing. For an `int` field,
    // 3000000000 exceeds 2147483647 and throws, while -1 passes through the second branch.
    if (found->is_number_unsigned()) {
        const uint64_t value = found->get<uint64_t>();
        if (value > uint64_t(std::numeric_limits<Integer>::max())) throw FeedError(key);
        field = Integer(value);
    } else if (found->is_number_integer()) {
        const int64_t value = found->get<int64_t>();
        if (value < int64_t(std::numeric_limits<Integer>::min()) ||
            value > int64_t(std::numeric_limits<Integer>::max()))
            throw FeedError(key);
        field = Integer(value);
    } else {
        // Fractions, texts and null end here; even 3.0 is refused, as it is stored as a
        // floating-point number.
        throw FeedError(key);
    }
}

PromotionConfig ReadConfig(const nlohmann::json& entry) {
    if (!entry.is_object()) throw FeedError("App");
    PromotionConfig config;
    Read(entry, "Version", config.Version);
    Read(entry, "Id", config.Id);
    Read(entry, "PackageName", config.PackageName);
    Read(entry, "Name", config.Name);
    Read(entry, "Description", config.Description);
    Read(entry, "Icon", config.Icon);
    Read(entry, "Bonus", config.Bonus);
    Read(entry, "Platform", config.Platform);
    Read(entry, "Url", config.Url);
    Read(entry, "Creative", config.Creative);
    // An entry without a "Type" counts as a picture. The number is read as an `int` and checked
    // before the cast, so `config.Type` never lies outside the range from Image to Video.
    int type = int(CreativeType::Image);
    Read(entry, "Type", type);
    if (type < int(CreativeType::Image) || type > int(CreativeType::Video)) throw FeedError("Type");
    config.Type = CreativeType(type);
    return config;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string_view ToString(CreativeType type) {
    switch (type) {
        case CreativeType::Image: return "Image";
        case CreativeType::Gif: return "Gif";
        case CreativeType::Video: return "Video";
    }
    // Reached only by a value that is none of the named ones.
    return "Image";
}

std::string_view ToString(TypeMoreGamePanel type) {
    switch (type) {
        case TypeMoreGamePanel::SceneMainHome: return "SceneMainHome";
        case TypeMoreGamePanel::SceneChoose: return "SceneChoose";
        case TypeMoreGamePanel::Pause_SceneLevel: return "Pause_SceneLevel";
        case TypeMoreGamePanel::EndGame_SceneLevel: return "EndGame_SceneLevel";
        case TypeMoreGamePanel::Reborn_SceneLevel: return "Reborn_SceneLevel";
    }
    return "EndGame_SceneLevel";
}

std::optional<AppPromotion> AppPromotion::Parse(std::string_view text) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        // Texts such as "[]" or "3" are valid JSON but no feed.
        if (!root.is_object()) return std::nullopt;
        AppPromotion feed;
        Read(root, "PackageName", feed.PackageName);
        Read(root, "Name", feed.Name);
        Read(root, "Description", feed.Description);
        Read(root, "Icon", feed.Icon);
        Read(root, "Bonus", feed.Bonus);
        Read(root, "Platform", feed.Platform);
        Read(root, "Url", feed.Url);
        // A feed without "App" is accepted with an empty list, which `HandleData` then ignores.
        if (const auto apps = root.find("App"); apps != root.end()) {
            if (!apps->is_array()) return std::nullopt;
            // One bad entry throws out of the loop and so rejects the whole feed, not just that
            // entry.
            for (const nlohmann::json& entry : *apps) feed.App.push_back(ReadConfig(entry));
        }
        return feed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Accepts at least two words joined by dots, each starting with an ASCII letter and going on with
// letters, digits or underscores. Slashes are refused, so an id cannot lead out of the cache
// folder.
bool IsPlainApplicationId(std::string_view id) {
    if (id.empty() || id.size() > kMaxApplicationIdLength) return false;
    int words = 0;
    bool atWordStart = true;
    for (const char c : id) {
        if (atWordStart) {
            if (!IsLetter(c)) return false;
            atWordStart = false;
            ++words;
        } else if (c == '.') {
            atWordStart = true;
        } else if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            return false;
        }
    }
    // "com.a.b" passes with three words and "game" fails with one. "com.a." fails because it ends
    // where a word should start, and "com..a" has already failed at its second dot.
    return !atWordStart && words >= 2;
}

}  // namespace game
