#pragma once

#include <vector>

#include "platform/outside/Gallery.h"
#include "platform/scene/Ref.h"

namespace platform {

/// A gallery over the user's pictures folder. The picker itself is drawn inside the window by the screens, from
/// `IsPickerOpen` and `Pictures`, and closed through `Choose` or `Cancel`; or the next answer can be set beforehand,
/// and the picker does not open.
class LocalGallery final : public Gallery, public Object {
public:
    /// What the next pick answers at once.
    struct Answer {
        GalleryPermission permission = GalleryPermission::Granted;
        std::optional<std::filesystem::path> file;  ///< Nothing: the player cancels.
    };

    LocalGallery();

    static LocalGallery& Local();

    bool IsBusy() const override { return bool(waiting); }
    GalleryPermission PickImage(std::string_view title, std::string_view mimeType, Picked picked) override;

    void SetNextAnswer(Answer answer) { nextAnswer = std::move(answer); }

    bool IsPickerOpen() const { return IsBusy(); }
    /// "$XDG_PICTURES_DIR", or else "~/Pictures", unless set.
    const std::filesystem::path& PicturesFolder() const { return folder; }
    void SetPicturesFolder(std::filesystem::path newFolder) { folder = std::move(newFolder); }
    /// The picture files in the pictures folder and below it, by path.
    std::vector<std::filesystem::path> Pictures() const;
    /// Ends the open picker with this file.
    void Choose(const std::filesystem::path& file);
    void Cancel();

private:
    void Finish(std::optional<std::filesystem::path> file);

    std::filesystem::path folder;
    std::optional<Answer> nextAnswer;
    Picked waiting;
};

}  // namespace platform
