#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

/// Lets the player choose one of their pictures.
class Gallery {
public:
    /// The chosen file, or nothing when the player cancelled.
    using Picked = std::function<void(const std::optional<std::filesystem::path>& file)>;

    virtual ~Gallery() = default;

    /// The running application's gallery.
    static Gallery& Instance();

    /// True while a pick is under way.
    virtual bool IsBusy() const = 0;
    /// Asks for one picture of a MIME type such as "image/*". Without permission nothing follows; with it, `picked`
    /// follows once the player has chosen, in a later frame.
    virtual GalleryPermission PickImage(std::string_view title, std::string_view mimeType, Picked picked) = 0;
};

}  // namespace platform
