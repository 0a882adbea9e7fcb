#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Ints, reals and texts by string key, kept across runs in one file in the data folder. A write is readable at once;
/// all writes of a frame reach the disk together at the end of the frame, so a crash keeps all of them or none.
class Preferences {
public:
    /// The stored int, or `fallback` when the key is missing or holds another kind of value.
    static int Int(std::string_view key, int fallback = 0);
    static double Real(std::string_view key, double fallback = 0.0);
    static std::string Text(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetReal(std::string_view key, double value);
    static void SetText(std::string_view key, std::string_view value);

    /// True for a key of any kind.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits the writes so far now instead of at the end of the frame.
    static void Save();
    /// False while the file cannot be written (a full or read-only disk): values then last only for this run.
    static bool IsPersistent();
};

}  // namespace platform
