/*
 * Keeps one picture in two places, main memory and the graphics device, and makes the device's
 * copy when a draw asks for `DeviceHandle`. `version` and `uploadedVersion` tell whether a full
 * upload is due, while the changed row range lets small patches go up alone. A new device
 * generation makes the old handle void and starts the upload over. Pixels from a painter are made
 * by `Paint`, which runs before the pixels are read, patched or uploaded.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/render/Graphics.h"

namespace platform {

Texture::Texture(Image pixels, TextureFilter filter, TextureWrap wrap, bool mipmaps)
    : pixels(std::move(pixels)), filter(filter), wrap(wrap), mipmaps(mipmaps) {
    // The member, not the parameter of the same name, which has been moved from.
    width = this->pixels.width;
    height = this->pixels.height;
}

Texture::Texture(int width, int height, PaintPixels paint, TextureFilter filter, TextureWrap wrap, bool mipmaps)
    : width(width), height(height), filter(filter), wrap(wrap), mipmaps(mipmaps) {
    if (!paint) throw std::invalid_argument("a texture that paints its pixels needs a painter");
    this->paint = std::move(paint);
}

void Texture::Paint() const {
    if (!paint) return;
    Image painted = paint();
    if (painted.width != width || painted.height != height) {
        throw std::logic_error(
            fmt::format("a texture of {}x{} pixels was painted {}x{}", width, height, painted.width, painted.height));
    }
    pixels = std::move(painted);
    // Dropped after one success, which also frees whatever the painter captured; a painter that
    // throws stays and runs again at the next need.
    paint = nullptr;
}

const Image& Texture::Pixels() const {
    Paint();
    return pixels;
}

Texture::~Texture() {
    // A name from an earlier device died with it.
    if (handle && Graphics::IsOpen() && deviceGeneration == Graphics::Generation()) glDeleteTextures(1, &handle);
}

void Texture::SetPixels(Image newPixels) {
    // A painter still waiting would otherwise paint over these pixels later.
    paint = nullptr;
    pixels = std::move(newPixels);
    width = pixels.width;
    height = pixels.height;
    areOnDeviceOnly = false;
    ++version;
}

void Texture::WritePixels(const Image& patch, int x, int y) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + patch.width, width), bottom = std::min(y + patch.height, height);
    // An 8 by 8 patch at (-3, 5) in a 64 by 64 texture covers columns 0 to 5 and rows 5 to 13,
    // ends excluded. A patch wholly outside ends here.
    if (left >= right || top >= bottom) return;
    Paint();
    if (areOnDeviceOnly) {
        // With no whole copy on the current device there is nothing to patch, and the patch is
        // dropped.
        if (!Graphics::IsOpen() || deviceGeneration != Graphics::Generation() || !isDeviceCopyWhole) return;
        glBindTexture(GL_TEXTURE_2D, handle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The clipped part is picked out of the whole patch by row length and skips, without
        // copying it first.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, patch.width);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, left - x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, top - y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.rgba.data());
        // These settings outlast the call and would skew later uploads, which expect tightly
        // packed rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    const size_t rowBytes = size_t(right - left) * 4;
    for (int row = top; row < bottom; ++row) {
        const auto* from = &patch.rgba[(size_t(row - y) * size_t(patch.width) + size_t(left - x)) * 4];
        std::copy(from, from + rowBytes, &pixels.rgba[(size_t(row) * size_t(pixels.width) + size_t(left)) * 4]);
    }
    // Equal ends mean that no rows wait. Otherwise the range grows to span both patches: rows 2 to
    // 4 and 10 to 12 become 2 to 12.
    if (changedTop == changedBottom) {
        changedTop = top;
        changedBottom = bottom;
    } else {
        changedTop = std::min(changedTop, top);
        changedBottom = std::max(changedBottom, bottom);
    }
}

uint32_t Texture::DeviceHandle() const {
    if (!Graphics::IsOpen()) return 0;
    if (deviceGeneration != Graphics::Generation()) {
        handle = 0;
        // `version` starts at 1, so 0 forces a full upload.
        uploadedVersion = 0;
        deviceGeneration = Graphics::Generation();
    }
    const bool hasChangedRows = changedTop < changedBottom;
    if (uploadedVersion == version && !hasChangedRows) return handle;
    Paint();
    if (uploadedVersion == version) {
        // Whole rows, so that the rows sent lie next to each other in memory.
        glBindTexture(GL_TEXTURE_2D, handle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedTop, pixels.width, changedBottom - changedTop, GL_RGBA,
                        GL_UNSIGNED_BYTE, &pixels.rgba[size_t(changedTop) * size_t(pixels.width) * 4]);
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        changedTop = changedBottom = 0;
        return handle;
    }

    if (handle == 0) {
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        const bool isNearest = filter == TextureFilter::Nearest;
        const GLint magnify = isNearest ? GL_NEAREST : GL_LINEAR;
        GLint minify = magnify;
        // A mipmap filter without mipmaps would leave the texture incomplete, so it is chosen only
        // with them.
        if (mipmaps) minify = isNearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
        const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle);
    }

    // An empty image draws as one clear pixel rather than failing. Rows go up top row first, so that v = 0 is the top.
    static const uint8_t kClearPixel[4] = {0, 0, 0, 0};
    const bool isEmpty = pixels.IsEmpty();
    const int width = isEmpty ? 1 : pixels.width;
    const int height = isEmpty ? 1 : pixels.height;
    const uint8_t* data = isEmpty ? kClearPixel : pixels.rgba.data();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    uploadedVersion = version;
    changedTop = changedBottom = 0;
    isDeviceCopyWhole = !isEmpty;
    if (leavesPixelsToDevice && !isEmpty) {
        pixels = Image();
        areOnDeviceOnly = true;
    }
    return handle;
}

}  // namespace platform
