/*
 * Plays the part of the system's picture chooser. `PickImage` stores the callback in `waiting`,
 * and `Finish` completes the pick, reached from `Choose`, `Cancel` or an answer prepared in
 * `nextAnswer`. One pick can be open at a time.
 */
#include "platform/outside/LocalGallery.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/net/Background.h"
#include "platform/outside/CallLog.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"

namespace platform {

namespace {

constexpr const char* kService = "gallery";
constexpr std::array<std::string_view, 7> kPictureExtensions{".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tga", ".webp"};
constexpr int kMaxFolderDepth = 4;

std::filesystem::path DefaultPicturesFolder() {
    // An empty variable counts as unset; without `HOME` too, the folder is "Pictures" under the
    // working directory.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Pictures";
}

bool IsPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(kPictureExtensions.begin(), kPictureExtensions.end(), extension) != kPictureExtensions.end();
}

}  // namespace

Gallery& Gallery::Instance() {
    return LocalGallery::Local();
}

LocalGallery& LocalGallery::Local() {
    return AppState<LocalGallery>();
}

LocalGallery::LocalGallery() : folder(DefaultPicturesFolder()) {}

GalleryPermission LocalGallery::PickImage(std::string_view title, std::string_view mimeType, Picked picked) {
    CallLog::Record(kService, "PickImage", {{"title", title}, {"mimeType", mimeType}});
    // Comes before the prepared answer is taken, so a refused call does not use it up.
    if (IsBusy()) return GalleryPermission::Denied;
    Answer answer = nextAnswer.value_or(Answer{});
    bool isAnswered = nextAnswer.has_value();
    // A prepared answer serves one pick, even when it denies permission.
    nextAnswer.reset();
    if (answer.permission != GalleryPermission::Granted) return answer.permission;
    waiting = std::move(picked);
    // Without a prepared answer, a granted pick stays open until `Choose` or `Cancel`.
    if (isAnswered) Background::NextFrame(*this, [this, file = answer.file] { Finish(file); });
    return GalleryPermission::Granted;
}

std::vector<std::filesystem::path> LocalGallery::Pictures() const {
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // Errors go to `error` instead of being thrown, so a missing folder gives an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Entries directly in `folder` have depth 0, so a picture four folders down, at depth 4,
        // is still found, but folders at that depth are not entered.
        if (it.depth() >= kMaxFolderDepth) it.disable_recursion_pending();
        if (it->is_regular_file(error) && IsPicture(it->path())) pictures.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

void LocalGallery::Choose(const std::filesystem::path& file) {
    CallLog::Record(kService, "Choose", {{"file", file.string()}});
    Finish(file);
}

void LocalGallery::Cancel() {
    CallLog::Record(kService, "Cancel", nlohmann::ordered_json::object());
    Finish(std::nullopt);
}

void LocalGallery::Finish(std::optional<std::filesystem::path> file) {
    // Emptied before the call, so the callback can start another pick without its own being
    // overwritten. With nothing waiting, this does nothing.
    Picked picked = std::exchange(waiting, nullptr);
    if (picked) Guarded([&] { picked(file); });
}

}  // namespace platform
