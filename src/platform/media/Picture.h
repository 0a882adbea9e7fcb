#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/Ref.h"

namespace platform {

/// A picture that could not be read or written.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Larger pictures are refused, so that a hostile file cannot exhaust memory.
inline constexpr int64_t kMaxPicturePixels = int64_t(8192) * 8192;
/// Larger picture files are refused unread, which also ends a file that never ends.
inline constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;

/// Decodes a PNG, JPEG, BMP, GIF (its first frame) or TGA file's bytes. With `maxSide` above 0, a larger picture is
/// scaled down, keeping its shape, so that its longer side is `maxSide` pixels. Anything else is a `PictureError`.
Image DecodePicture(std::span<const uint8_t> bytes, int maxSide = 0);
/// As `DecodePicture`, from a file.
Image LoadPicture(const std::filesystem::path& file, int maxSide = 0);

/// The PNG file's bytes of `image`.
std::vector<uint8_t> EncodePng(const Image& image);
/// Writes `image` as a PNG file, which appears whole or not at all; a failure is a `PictureError`.
void SavePng(const Image& image, const std::filesystem::path& file);

/// What a picture loaded in the background answers: the picture, or why there is none.
using PictureDone = std::function<void(Image& picture, const std::string& error)>;

/// `LoadPicture` on a worker thread. `done` runs on the main thread at `FrameStage::Background`, unless `owner` has
/// been destroyed by then.
void LoadPictureInBackground(const Object& owner, std::filesystem::path file, int maxSide, PictureDone done);
/// `DecodePicture` on a worker thread, as `LoadPictureInBackground`.
void DecodePictureInBackground(const Object& owner, std::vector<uint8_t> bytes, int maxSide, PictureDone done);

}  // namespace platform
