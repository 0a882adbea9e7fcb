/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents when the owning object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "prowl-XXXXXX";
        // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace test
