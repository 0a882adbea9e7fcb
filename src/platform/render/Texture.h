#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Image.h"

namespace platform {

enum class TextureFilter : uint8_t { Linear = 0, Nearest = 1 };
enum class TextureWrap : uint8_t { Clamp = 0, Repeat = 1 };

/// Pixels that drawing can use. The pixels stay in main memory, so a texture exists and can be read with no picture
/// being drawn; the graphics device takes a copy when it first draws one, and again after `SetPixels`. A texture whose
/// pixels nothing reads back may leave them to the device alone (`LeavePixelsToDevice`), and one that may never be
/// drawn may paint them only when first needed.
class Texture {
public:
    /// Paints the pixels of a texture that makes its own.
    using PaintPixels = std::function<Image()>;

    explicit Texture(Image pixels, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp,
                     bool mipmaps = true);
    /// A texture of `width` by `height` pixels that `paint` paints when they are first drawn or read, as a screen that
    /// is seldom opened needs. A painting of another size is an error there.
    Texture(int width, int height, PaintPixels paint, TextureFilter filter = TextureFilter::Linear,
            TextureWrap wrap = TextureWrap::Clamp, bool mipmaps = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Empty once they are left to the device; painted first if need be.
    const Image& Pixels() const;
    /// True while the pixels wait to be painted.
    bool IsUnpainted() const { return bool(paint); }
    /// From the device's next copy on, main memory gives the pixels up and `WritePixels` sends its patch to the device
    /// directly, as a glyph atlas or a level's surface can, which are drawn but never read. A later device draws the
    /// texture clear until `SetPixels` gives it pixels again.
    void LeavePixelsToDevice() { leavesPixelsToDevice = true; }
    /// True when only the device holds the pixels.
    bool AreOnDeviceOnly() const { return areOnDeviceOnly; }
    /// Replaces the pixels, as each frame of a video does.
    void SetPixels(Image newPixels);
    /// Copies `patch` into the pixels with its top left at pixel (x, y), clipped to the texture; the device then takes
    /// only the rows that changed, as a glyph atlas needs when it gains a few glyphs at a time.
    void WritePixels(const Image& patch, int x, int y);

    TextureFilter Filter() const { return filter; }
    TextureWrap Wrap() const { return wrap; }
    bool HasMipmaps() const { return mipmaps; }

    /// The graphics device's name for it, made or refreshed on demand; 0 when there is no graphics device.
    uint32_t DeviceHandle() const;

private:
    void Paint() const;

    mutable Image pixels;       ///< Given up when the device takes its copy, if left to it.
    mutable PaintPixels paint;  ///< Until the pixels are painted.
    int width = 0;
    int height = 0;
    TextureFilter filter;
    TextureWrap wrap;
    bool mipmaps;
    mutable uint32_t handle = 0;
    mutable uint64_t uploadedVersion = 0;
    mutable uint64_t deviceGeneration = 0;
    // Rows [changedTop, changedBottom) written since the device's copy was last refreshed.
    mutable int changedTop = 0;
    mutable int changedBottom = 0;
    uint64_t version = 1;
    bool leavesPixelsToDevice = false;
    mutable bool areOnDeviceOnly = false;
    mutable bool isDeviceCopyWhole = false;  ///< False while the device holds only a stand-in for missing pixels.
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
