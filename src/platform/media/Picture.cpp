/*
 * Reads pictures into RGBA images and writes images as PNG, on the calling thread or a worker.
 * Loading from a file gathers its bytes and hands them to the decoder, which checks the size in
 * the header before it unpacks any pixels. Saving encodes in memory first and then goes through a
 * neighbouring file. The direct calls report failure by throwing, while the background calls pass
 * the same text to the callback.
 */
#include "platform/media/Picture.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "platform/net/Background.h"

namespace platform {

namespace {

constexpr int kChannels = 4;

void ThrowUnlessSaved(bool isSaved, const std::filesystem::path& file) {
    if (!isSaved) throw PictureError("cannot write " + file.string());
}

/// Runs one of the picture functions in the background and turns its failure into the error text.
void InBackground(const Object& owner, std::function<Image()> work, PictureDone done) {
    // The callback runs after the catch, so an exception that it throws itself is not taken for a
    // failed picture. An empty error text means that the work succeeded.
    Background::Run<Image>(owner, std::move(work),
                           [done = std::move(done)](Image& picture, std::exception_ptr failure) {
                               std::string error;
                               try {
                                   if (failure) std::rethrow_exception(failure);
                               } catch (const std::exception& thrown) {
                                   error = thrown.what();
                               }
                               done(picture, error);
                           });
}

}  // namespace

Image DecodePicture(std::span<const uint8_t> bytes, int maxSide) {
    // The decoder takes the length as an int, so a larger size would not survive the conversion.
    if (bytes.size() > size_t(INT32_MAX)) throw PictureError("the picture file is too large");
    int width = 0, height = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, &channels)) {
        throw PictureError(fmt::format("not a picture that can be read ({})", stbi_failure_reason()));
    }
    // The product is taken in 64 bits, because 65536 x 65536 would overflow an int and could slip
    // past the limit.
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPicturePixels) {
        throw PictureError(fmt::format("a picture of {}x{} pixels is too large", width, height));
    }
    // Asking for four channels makes the decoder expand grey or RGB files to RGBA; `channels`
    // still receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, kChannels);
    if (!pixels) throw PictureError(fmt::format("the picture is damaged ({})", stbi_failure_reason()));
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * kChannels);
    stbi_image_free(pixels);

    if (maxSide > 0 && std::max(width, height) > maxSide) {
        // One factor serves both sides: 4000x3000 with `maxSide` 1000 gives 0.25 and so 1000x750.
        // A very thin picture could round to 0 pixels on its short side, hence the minimum of 1.
        double scale = double(maxSide) / std::max(width, height);
        Image scaled;
        scaled.width = std::max(1, int(std::lround(width * scale)));
        scaled.height = std::max(1, int(std::lround(height * scale)));
        scaled.rgba.resize(size_t(scaled.width) * size_t(scaled.height) * kChannels);
        stbir_resize_uint8(image.rgba.data(), width, height, 0, scaled.rgba.data(), scaled.width, scaled.height, 0,
                           kChannels);
        return scaled;
    }
    return image;
}

Image LoadPicture(const std::filesystem::path& file, int maxSide) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PictureError("cannot open " + file.string());
    std::vector<uint8_t> bytes;
    // Read in pieces rather than by the file's size, which a device or a pipe does not have.
    constexpr size_t kPiece = size_t(1) << 16;
    while (in) {
        size_t start = bytes.size();
        bytes.resize(start + kPiece);
        in.read(reinterpret_cast<char*>(bytes.data() + start), std::streamsize(kPiece));
        // Cuts off the part of the piece that was not filled. A short read also puts the stream in
        // a failed state, which ends the loop.
        bytes.resize(start + size_t(in.gcount()));
        // Tested after every piece, so an endless source is dropped at most one piece beyond the
        // limit.
        if (bytes.size() > kMaxPictureFileBytes) throw PictureError(file.string() + " is too large for a picture");
    }
    try {
        return DecodePicture(bytes, maxSide);
    } catch (const PictureError& error) {
        throw PictureError(file.string() + ": " + error.what());
    }
}

std::vector<uint8_t> EncodePng(const Image& image) {
    // The PNG writer is given only a pointer and the dimensions, so a buffer shorter than they
    // imply would be read past its end.
    if (image.IsEmpty() || image.rgba.size() != size_t(image.width) * size_t(image.height) * kChannels) {
        throw PictureError("an empty or malformed image cannot be encoded");
    }
    std::vector<uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(context);
        out.insert(out.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, kChannels, image.rgba.data(),
                                image.width * kChannels)) {
        throw PictureError("cannot encode the image as PNG");
    }
    return png;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    std::vector<uint8_t> png = EncodePng(image);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        // Closing flushes what is still buffered, so a full disk may show only here. The single
        // test afterwards also covers a failed open or write.
        out.close();
        ThrowUnlessSaved(bool(out), file);
    }
    std::error_code error;
    // The target name is touched only once the data is complete, so a failed write leaves an
    // earlier file there as it was.
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        ThrowUnlessSaved(false, file);
    }
}

void LoadPictureInBackground(const Object& owner, std::filesystem::path file, int maxSide, PictureDone done) {
    InBackground(
        owner, [file = std::move(file), maxSide] { return LoadPicture(file, maxSide); }, std::move(done));
}

void DecodePictureInBackground(const Object& owner, std::vector<uint8_t> bytes, int maxSide, PictureDone done) {
    // The task owns the bytes, since `DecodePicture` only views them and the caller's function may
    // have returned long before the worker runs.
    InBackground(
        owner, [bytes = std::move(bytes), maxSide] { return DecodePicture(bytes, maxSide); }, std::move(done));
}

}  // namespace platform
