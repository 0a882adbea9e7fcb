#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Image.h"

namespace platform {

enum class TextureFilter : uint8_t { Linear = 0, Nearest = 1 };
enum class TextureWrap : uint8_t { Clamp = 0, Repeat = 1 };

/// Pixels that drawing can use. The pixels stay in main memory, so a texture exists and can be read with no picture
/// being drawn; the graphics device takes a copy when it first draws one, and again after `SetPixels`. A texture whose
/// pixels nothing reads back may leave them to the device alone (`LeavePixelsToDevice`).
class Texture {
public:
    explicit Texture(Image pixels, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp,
                     bool mipmaps = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Empty once they are left to the device.
    const Image& Pixels() const { return pixels; }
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
    mutable Image pixels;  ///< Given up when the device takes its copy, if left to it.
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
