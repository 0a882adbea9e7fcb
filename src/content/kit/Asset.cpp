/*
 * Reads JSON files, comments allowed, into values that know where they stand, so that a wrong type
 * or a missing member ends in an AssetError naming the file and the place. Parse builds one shared
 * tree; the values reached from it through Find, the index operators, Items or Members are light
 * handles on that same tree, each with a pointer into it and a longer place text. The typed
 * readers check the JSON type before converting and report through Fail, which throws. Load and
 * LoadFolder find and read the files and leave the rest to Parse.
 */
#include "content/kit/Asset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/scene/Application.h"

namespace content {

using Json = nlohmann::ordered_json;

// The whole tree of one file. Handles point into `root`, so it must not change once Parse has
// filled it, which is why they hold the file as const.
struct Asset::File {
    std::string name;
    Json root;
};

namespace {

/// Turns a byte offset of a text into "line L, column C".
std::string LineAndColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string KindOf(const Json& value) {
    return value.type_name();
}

}  // namespace

// `value` must lie inside the tree of `file`. The handle's share in the file keeps that pointer
// valid even after the handle it was reached from is gone.
Asset::Asset(std::shared_ptr<const File> file, const Json& value, std::string place)
    : file(std::move(file)), value(&value), place(std::move(place)) {}

std::filesystem::path Asset::FileOf(const std::string& path) {
    // Without a running application there are no options to ask, so the default folder is used.
    const auto folder = platform::Application::Exists() ? platform::Application::Current().Options().assetFolder
                                                        : platform::DefaultAssetFolder();
    return folder / path;
}

Asset Asset::Load(const std::string& path) {
    return Parse(ReadText(FileOf(path)), path);
}

std::vector<std::pair<std::string, Asset>> Asset::LoadFolder(const std::string& folder) {
    const auto base = FileOf(folder);
    std::vector<std::filesystem::path> files;
    // Failures to open the folder or to step through it land here instead of being thrown as a
    // filesystem_error, and become an AssetError after the loop.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error) throw AssetError(fmt::format("{}: cannot be listed ({})", folder, error.message()));
    // Directory iteration has no specified order; sorting makes the result the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<std::pair<std::string, Asset>> assets;
    for (const auto& path : files) {
        auto relative = std::filesystem::relative(path, base);
        // Built before replace_extension alters `relative`. For the folder "models" and a file
        // bodies/human.json in it, messages say "models/bodies/human.json" while the key is
        // "bodies/human".
        const std::string fileName = (std::filesystem::path(folder) / relative).generic_string();
        relative.replace_extension();
        assets.emplace_back(relative.generic_string(), Parse(ReadText(path), fileName));
    }
    return assets;
}

Asset Asset::Parse(std::string_view text, std::string fileName) {
    auto file = std::make_shared<File>();
    file->name = std::move(fileName);
    try {
        // The arguments after the text mean no callback, exceptions on errors and comments
        // skipped.
        file->root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // `byte` counts from 1, so one is taken off to get an offset.
        throw AssetError(
            fmt::format("{}: {}: not valid JSON ({})", file->name, LineAndColumn(text, error.byte - 1), error.what()));
    }
    // Taken before `file` is moved from. The tree stays where it is on the heap, so the reference
    // remains good.
    const Json& root = file->root;
    return Asset(std::move(file), root, "");
}

bool Asset::IsObject() const {
    return value->is_object();
}
bool Asset::IsArray() const {
    return value->is_array();
}
bool Asset::IsText() const {
    return value->is_string();
}
bool Asset::IsNumber() const {
    return value->is_number();
}
bool Asset::Has(std::string_view key) const {
    // Answers false for a value that is no object, where Find would fail.
    return value->is_object() && value->contains(key);
}

std::optional<Asset> Asset::Find(std::string_view key) const {
    if (!value->is_object()) Fail("is " + KindOf(*value) + ", not an object");
    const auto member = value->find(key);
    // Only absence gives nullopt; a member written as null is found.
    if (member == value->end()) return std::nullopt;
    return Asset(file, *member, place.empty() ? std::string(key) : place + "." + std::string(key));
}

Asset Asset::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("has no member \"{}\"", key));
    return *member;
}

Asset Asset::operator[](size_t index) const {
    if (!value->is_array()) Fail("is " + KindOf(*value) + ", not a list");
    if (index >= value->size()) Fail(fmt::format("has no entry {} (it has {})", index, value->size()));
    return Asset(file, (*value)[index], fmt::format("{}[{}]", place, index));
}

std::vector<Asset> Asset::Items() const {
    if (!value->is_array()) Fail("is " + KindOf(*value) + ", not a list");
    std::vector<Asset> items;
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<Asset> Asset::Items(std::string_view key) const {
    const auto member = Find(key);
    // A member that is present but no list still fails, inside Items.
    return member ? member->Items() : std::vector<Asset>{};
}

std::vector<std::pair<std::string, Asset>> Asset::Members() const {
    if (!value->is_object()) Fail("is " + KindOf(*value) + ", not an object");
    std::vector<std::pair<std::string, Asset>> members;
    for (const auto& [key, member] : value->items()) {
        members.emplace_back(key, Asset(file, member, place.empty() ? key : place + "." + key));
    }
    return members;
}

void Asset::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        // The stray member itself fails, so the message points at its key rather than at the
        // object around it.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.Fail("is not a known member");
    }
}

void Asset::Fail(std::string_view problem) const {
    // Reads like "tables/roles.json: placements[3].kind is not a known member", or "the file" in
    // place of the path at the root.
    throw AssetError(fmt::format("{}: {}{}", file->name, place.empty() ? "the file " : place + " ", problem));
}

template <>
bool Asset::As<bool>() const {
    if (!value->is_boolean()) Fail("is " + KindOf(*value) + ", not true or false");
    return value->get<bool>();
}

template <>
int Asset::As<int>() const {
    if (!value->is_number()) Fail("is " + KindOf(*value) + ", not a number");
    // A double holds every 32-bit integer exactly, so 3.0 passes as 3 and 2.5 is refused. The
    // range is checked before the cast because converting a double that does not fit an int is
    // undefined.
    const double number = value->get<double>();
    if (number != std::floor(number) || number < double(INT32_MIN) || number > double(INT32_MAX)) {
        Fail(fmt::format("is {}, not a whole number", number));
    }
    return int(number);
}

template <>
float Asset::As<float>() const {
    // JSON has no literal for infinity, hence the two texts.
    if (value->is_string() && (value->get<std::string>() == "inf" || value->get<std::string>() == "-inf")) {
        return value->get<std::string>() == "inf" ? platform::kInfinity : -platform::kInfinity;
    }
    if (!value->is_number()) Fail("is " + KindOf(*value) + ", not a number");
    return value->get<float>();
}

template <>
std::string Asset::As<std::string>() const {
    if (!value->is_string()) Fail("is " + KindOf(*value) + ", not a text");
    return value->get<std::string>();
}

template <>
Vec2 Asset::As<Vec2>() const {
    if (value->is_number()) return Vec2(As<float>());
    if (!value->is_array() || value->size() != 2) Fail("is not a list of two numbers");
    // Going through the index operator gives each number its own place, so a bad second one is
    // reported at "[1]".
    return {(*this)[0].As<float>(), (*this)[1].As<float>()};
}

template <>
Vec3 Asset::As<Vec3>() const {
    if (value->is_number()) return Vec3(As<float>());
    if (!value->is_array() || value->size() != 3) Fail("is not a list of three numbers");
    return {(*this)[0].As<float>(), (*this)[1].As<float>(), (*this)[2].As<float>()};
}

template <>
Color Asset::As<Color>() const {
    const auto text = As<std::string>();
    const auto color = platform::ParseColor(text);
    if (!color) Fail("\"" + text + "\" is not a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
}

}  // namespace content
