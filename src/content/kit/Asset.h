#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Platform.h"

namespace content {
using namespace game;

/// A malformed asset. The message names the file, the place in it and what is wrong.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in an asset file (JSON with comments) that knows where it came from. Members keep their order.
class Asset {
public:
    /// `path` is relative to the asset folder: "tables/roles.json".
    static Asset Load(const std::string& path);
    /// The file that `path` names in the asset folder in force.
    static std::filesystem::path FileOf(const std::string& path);
    /// Every .json file at or below `folder`, sorted, each with its path from there and no extension: "bodies/human".
    static std::vector<std::pair<std::string, Asset>> LoadFolder(const std::string& folder);
    static Asset Parse(std::string_view text, std::string fileName);

    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsNumber() const;
    bool Has(std::string_view key) const;

    /// A missing member or entry is an error.
    Asset operator[](std::string_view key) const;
    Asset operator[](size_t index) const;
    std::optional<Asset> Find(std::string_view key) const;
    std::vector<Asset> Items() const;
    /// The entries of the array `key`; none when it is absent.
    std::vector<Asset> Items(std::string_view key) const;
    std::vector<std::pair<std::string, Asset>> Members() const;

    /// As bool, int, float, std::string, Vec2 or Vec3 (an array, or one number for all axes) or Color ("#rrggbb[aa]").
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// Overwrites `field` when the member is there, so that the code's default stands otherwise.
    template <class T>
    void Read(std::string_view key, T& field) const {
        field = Get(key, field);
    }
    template <class T>
    std::vector<T> List() const {
        std::vector<T> list;
        for (const Asset& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    /// The value that this text stands for.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = As<std::string>();
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("\"" + text + "\" is not one of the choices");
    }

    /// Fails on any other member, which is most likely a slip of the pen.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct File;

    Asset(std::shared_ptr<const File> file, const nlohmann::ordered_json& value, std::string place);

    std::shared_ptr<const File> file;
    const nlohmann::ordered_json* value;
    std::string place;  ///< Where the value stands in its file: "placements[3].kind".
};

template <>
bool Asset::As<bool>() const;
template <>
int Asset::As<int>() const;
/// A number, or "inf" or "-inf".
template <>
float Asset::As<float>() const;
template <>
std::string Asset::As<std::string>() const;
template <>
Vec2 Asset::As<Vec2>() const;
template <>
Vec3 Asset::As<Vec3>() const;
template <>
Color Asset::As<Color>() const;

}  // namespace content
