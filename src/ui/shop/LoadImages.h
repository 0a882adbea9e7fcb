#pragma once

#include <filesystem>
#include <optional>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace game {

/// The gallery face: the player picks one of their pictures and, after one rewarded video, the `NextBot` wears it.
/// The picture is kept as a copy in the data folder, which `SaveSystem` puts back into the face list at each start.
class LoadImages : public platform::Component {
public:
    /// Pixels on the longer side of a picked picture, which is scaled down to fit.
    static constexpr int kMaxPictureSide = 1024;
    static constexpr int kRewardGold = 10;
    /// The copy's name in the data folder.
    static constexpr const char* kSavedFileName = "SavedIcon.png";

    platform::Ref<platform::Button> m_button;
    platform::Ref<platform::SpriteImage> m_image;
    platform::Ref<platform::Button> btnRemove;
    platform::Ref<platform::Button> btnUpload;
    platform::Ref<platform::GameObject> iconVideo;
    platform::Event<> OnEquip;

    /// The saved copy's path.
    static std::filesystem::path SavedPath();

    /// Shows the picture in use, or the offer to pick one.
    void Init();
    void OnClickBtnLoadImages();
    /// Back to the drawn faces: no face equipped.
    void OnClickBtnRemove();
    /// Copies the picked file over the saved copy and makes the picture the equipped face. False when the copy could
    /// not be written; the earlier copy and face then stay as they were.
    bool SaveTexture(const TexturePtr& texture, const std::filesystem::path& path);

private:
    void Start() override;
    void OnPicked(const std::optional<std::filesystem::path>& file);
    void ShowInUse(bool isInUse);
};

}  // namespace game
