#include "content/screens/ShopScreens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "characters/Character.h"
#include "characters/Role.h"
#include "characters/look/DataTexture.h"
#include "characters/look/NextBotData.h"
#include "characters/look/SkinChanger.h"
#include "content/bodies/Bodies.h"
#include "content/kit/Icons.h"
#include "content/kit/Model.h"
#include "content/kit/ScreenLayout.h"
#include "content/master/MasterParts.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"
#include "core/Layers.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PageScrollView.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/screens/UiTop.h"
#include "ui/shop/ElementTabBottom.h"
#include "ui/shop/ItemSkinShop.h"
#include "ui/shop/LoadImages.h"
#include "ui/shop/SaveSystem.h"
#include "ui/shop/ShopCharacter.h"
#include "ui/shop/ShopEventItem.h"
#include "ui/shop/ShopEventTab.h"
#include "ui/shop/TabEquipmentCharacter.h"
#include "ui/shop/TabTopShopCharacter.h"
#include "ui/shop/UiShopEvent.h"

namespace content {

namespace {

/// The preview stands far below the world, where only the preview camera looks.
const Vec3 kPreviewStage{0.f, -3000.f, 0.f};
/// From the preview character's feet to its camera, which looks at its middle from the front.
const Vec3 kPreviewEye{0.f, 2.3f, 10.f};
/// The camera looks back along the z axis, so its right is the world's -x: the character stands a little to the
/// left, so that its pet has room on the right.
const Vec3 kPreviewSpot{0.45f, 0.f, 0.f};
constexpr float kPreviewFieldOfView = 34.f;
/// Degrees that the preview body is turned from facing the camera, and its pets from the body.
constexpr float kPreviewTurn = 15.f;
constexpr float kPetTurn = 20.f;
/// Pixels of the preview's picture; the shape of its frame on the screen.
const Vec2i kPreviewPixels{400, 740};
/// Where the preview pet stands beside the character.
const Vec3 kPetSpot{-0.9f, 0.f, 0.6f};
constexpr float kPetScale = 0.8f;
/// The stage's colour behind the preview, the palette's "panelLight".
constexpr Color kPreviewBackground{0.29f, 0.263f, 0.565f, 1.f};

/// The screen parts in the order of the tab kinds, as the layout and the table name them.
constexpr std::string_view kShopKinds[] = {"Hats", "Skins", "Pets", "Skills"};
constexpr std::string_view kShopTabs[] = {"Hat", "Skin", "Pet", "Skill"};
constexpr std::string_view kTableKinds[] = {"hats", "skins", "pets", "skills"};
constexpr std::string_view kCardActions[] = {"Spin", "Coin", "Video", "Unequip", "Equip"};
constexpr std::string_view kCardFields[] = {"btnSpin", "btnCoin", "btnVideo", "btnUnequip", "btnEquip"};
constexpr int kDotCount = 3;
/// The body template that the player's character is made from, and the list of skin textures.
constexpr int kPlayerBody = 0;
constexpr std::string_view kSkinTable = "looks/skins.json";
constexpr int kDotPixels = 36;

std::pair<GameObject*, ScreenLayout> LaidOutScreen(GameObject& parent, std::string name, std::string_view file) {
    GameObject& root = parent.CreateChild(std::move(name));
    WidgetNames::SetScreen(root, root.name);
    return {&root, ScreenLayout::Build(root, std::string(file))};
}

/// A shop's own coin bar: the shop covers the lobby's, so the coins that the player spends stay in sight where the
/// lobby shows them, counting up and down the same way.
void AddCoinBar(const ScreenLayout& layout) {
    auto& coins = layout.Field("CoinBar").Add<UiTop>();
    coins.txtGold = layout.Get<platform::Text>("Coins");
    coins.transCoin = layout.Field("CoinIcon");
}

std::string Path(std::string_view a, size_t index, std::string_view b) {
    return std::string(a) + "/" + std::to_string(index) + "/" + std::string(b);
}

/// A white disc of `radius` pixels in a square of `side`, clear round it: the page dots, large for the page shown.
SpritePtr Disc(int side, float radius) {
    platform::Image image(side, side);
    const float middle = float(side) / 2.f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length(Vec2(float(x) + 0.5f - middle, float(y) + 0.5f - middle));
            // A pixel wide edge, so that the disc is not jagged.
            const float cover = std::clamp(radius - distance + 0.5f, 0.f, 1.f);
            image.SetPixel(x, y, Color{1.f, 1.f, 1.f, cover});
        }
    }
    return std::make_shared<const platform::Sprite>(platform::Sprite{std::make_shared<platform::Texture>(image)});
}

/// Pictures of the player's body in each skin, by skin id: the skin's cloth on its shirt, sleeves and trousers, as the
/// skin texture dresses the body. Skin 0 is the body as it is.
std::vector<SpritePtr> SkinIcons() {
    std::vector<SpritePtr> icons;
    const std::vector<Asset> skins = Asset::Load(std::string(kSkinTable)).Items("skins");
    for (size_t id = 0; id < skins.size(); ++id) {
        Model body = BodyModel(kPlayerBody);
        if (id > 0) {
            for (ModelPart& part : body.parts) {
                if (part.texture.empty() && !part.name.starts_with("Head") && !part.name.starts_with("Hand")) {
                    part.texture = skins[id].As<std::string>();
                }
            }
        }
        icons.push_back(std::make_shared<const platform::Sprite>(platform::Sprite{MakeIcon(body)}));
    }
    return icons;
}

bool Has(const ScreenLayout& layout, const std::string& name) {
    const std::vector<std::string> names = layout.Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TypeUnlockSkin UnlockOf(const Asset& item) {
    int flags = 0;
    for (const Asset& offer : item.Items("unlock")) {
        flags |= int(offer.OneOf<TypeUnlockSkin>(
            {{"spin", TypeUnlockSkin::SPIN}, {"coin", TypeUnlockSkin::COIN}, {"video", TypeUnlockSkin::VIDEO}}));
    }
    return TypeUnlockSkin(flags);
}

std::shared_ptr<DataShopSkin> ReadItems() {
    const Asset table = Asset::Load(std::string(ShopScreens::kItemTable));
    auto data = std::make_shared<DataShopSkin>();
    std::vector<DataShop>* lists[] = {&data->listDataShopHats, &data->listDataShopSkins, &data->listDataShopPets,
                                      &data->listDataShopSkills};
    for (size_t kind = 0; kind < std::size(lists); ++kind) {
        for (const Asset& item : table.Items(kTableKinds[kind])) {
            item.AllowOnly({"id", "unlock", "coins", "videos"});
            lists[kind]->push_back(DataShop{.idSkin = item.Get<int>("id"),
                                            .typeUnlock = UnlockOf(item),
                                            .numberVideoUnlock = item.Get<int>("videos", 0),
                                            .numberCoinUnlock = item.Get<int>("coins", 0)});
        }
    }
    return data;
}

std::shared_ptr<ShopEventData> ReadEventCards() {
    const Asset table = Asset::Load(std::string(ShopScreens::kEventTable));
    auto data = std::make_shared<ShopEventData>();
    auto read = [](const Asset& item) {
        item.AllowOnly({"id", "coins", "videos"});
        const bool isVideo = item.Has("videos");
        return ItemEventData{.Id = item.Get<int>("id"),
                             .goldPrice = item.Get<int>("coins", 0),
                             .videoPrice = item.Get<int>("videos", 0),
                             .UnlockType = isVideo ? EventUnlockType::VIDEO : EventUnlockType::COIN};
    };
    for (const Asset& item : table.Items("faces")) data->nextbotDatas.push_back(read(item));
    for (const Asset& item : table.Items("skins")) data->robloxDatas.push_back(read(item));
    return data;
}

/// A page-snapping scroll view over a tab's window of pages.
platform::PageScrollView& AddPages(const ScreenLayout& layout, std::string_view kind) {
    GameObject& window = layout.Field(std::string(kind) + "Window");
    window.Add<platform::RectMask>();
    auto& pages = window.Add<platform::PageScrollView>();
    pages.content = layout.Get<platform::RectTransform>(std::string(kind) + "Content");
    pages.vertical = false;
    return pages;
}

template <class Tab, class Card>
Tab& BuildShopTab(const ScreenLayout& layout, size_t kindIndex, ShopCharacter& shop) {
    const std::string kind(kShopKinds[kindIndex]);
    GameObject& root = layout.Field(kind);
    auto& tab = root.Add<Tab>();
    tab.scrollViewController = AddPages(layout, kind);
    tab.rectTransParent = layout.Get<platform::RectTransform>(kind + "Content");
    for (int page = 0; Has(layout, kind + "Page" + std::to_string(page)); ++page) {
        tab.listPageItems.emplace_back(layout.Get<platform::RectTransform>(kind + "Page" + std::to_string(page)));
    }
    for (size_t i = 0;; ++i) {
        const std::string name = kind + "Card" + std::to_string(i);
        if (!Has(layout, name)) break;
        auto& card = layout.Field(name).Add<Card>();
        const std::string field = Path("listContents/" + std::to_string(kindIndex) + "/listItems", i, "");
        WidgetNames::Wire(card.btnView, layout.Get<platform::Button>(name + "View"), "ShopCharacter",
                          field + "btnView");
        card.icon = layout.Get<platform::SpriteImage>(name + "Icon");
        for (size_t action = 0; action < std::size(kCardActions); ++action) {
            platform::Ref<platform::Button> button;
            WidgetNames::Wire(button, layout.Get<platform::Button>(name + std::string(kCardActions[action])),
                              "ShopCharacter", field + std::string(kCardFields[action]));
            card.listBtnBehavior.push_back(button);
        }
        card.txtCoin = layout.Get<platform::Text>(name + "CoinLabel");
        card.txtVideo = layout.Get<platform::Text>(name + "VideoLabel");
        card.shopCharacter = shop;
        tab.listItems.emplace_back(card);
    }
    return tab;
}

void BuildCharacterShop(GameObject& parent, UiController& ui) {
    auto [root, layout] = LaidOutScreen(parent, "ShopCharacter", ShopScreens::kShopFile);
    auto& shop = root->Add<ShopCharacter>();
    shop.dataShopSkin = ReadItems();
    shop.listContents.emplace_back(BuildShopTab<TabHat, ItemHat>(layout, 0, shop));
    shop.listContents.emplace_back(BuildShopTab<TabContentSkin, ItemSkin>(layout, 1, shop));
    shop.listContents.emplace_back(BuildShopTab<TabContentPet, ItemPet>(layout, 2, shop));
    shop.listContents.emplace_back(BuildShopTab<TabContentSkill, ItemSkill>(layout, 3, shop));
    for (size_t i = 0; i < std::size(kShopTabs); ++i) {
        auto& tab = layout.Field(kShopTabs[i]).Add<TabTopShopCharacter>();
        tab.type = TypeTabShopCharacter(int(i));
        WidgetNames::Wire(tab.btnTab, layout.Get<platform::Button>(kShopTabs[i]), "ShopCharacter",
                          Path("listTabsTop", i, "btnTab"));
        tab.shopController = shop;
        shop.listTabsTop.emplace_back(tab);
    }
    const SpritePtr current = Disc(kDotPixels, kDotPixels / 2.f);
    const SpritePtr other = Disc(kDotPixels, kDotPixels / 4.f);
    for (int i = 0; i < kDotCount; ++i) {
        GameObject& object = layout.Field("Dot" + std::to_string(i));
        auto& dot = object.Add<ElementTabBottom>();
        dot.imgIcon = object.Get<platform::SpriteImage>();
        dot.imgIcon->type = platform::ImageType::Simple;
        dot.listSprTab = {current, other};
        shop.listObjTabBottom.emplace_back(dot);
    }
    AddCoinBar(layout);
    shop.objNotEnoughtGold = layout.Field("NotEnough");
    // A tap on the notice puts it away.
    auto& notice = layout.Get<platform::Button>("NotEnough");
    WidgetNames::SetField(notice.Node(), "ShopCharacter", "objNotEnoughtGold");
    notice.onClick.Add(&shop, [&shop] { shop.DisableNotiNotEnoughtGold(); });
    auto& back = layout.Get<platform::Button>("Back");
    WidgetNames::SetField(back.Node(), "ShopCharacter", "btnBack");
    back.onClick.Add(&shop, [&shop] { shop.OnBackPressed(); });
    ui.shopCharater = shop;
    StartHidden::Add(*root);
}

template <class Tab, class Card>
Tab& BuildEventTab(const ScreenLayout& layout, std::string_view kind, size_t index) {
    auto& tab = layout.Field(kind).Add<Tab>();
    const std::string name(kind);
    GameObject& window = layout.Field(name + "Window");
    window.Add<platform::RectMask>();
    auto& view = window.Add<platform::ScrollRect>();
    view.content = layout.Get<platform::RectTransform>(name + "Content");
    view.vertical = false;
    auto& bar = layout.Field(name + "Track").Add<platform::Scrollbar>();
    bar.handle = layout.Get<platform::RectTransform>(name + "Handle");
    view.SetScrollbar(platform::ScrollAxis::Horizontal, &bar);
    tab.scrollBar = bar;
    const std::string tabField = Path("tabs", index, "");
    WidgetNames::Wire(tab.arrowLeft, layout.Get<platform::Button>(name + "Left"), "UiShopEvent",
                      tabField + "arrowLeft");
    WidgetNames::Wire(tab.arrowRight, layout.Get<platform::Button>(name + "Right"), "UiShopEvent",
                      tabField + "arrowRight");
    for (size_t i = 0;; ++i) {
        const std::string card = name + "Card" + std::to_string(i);
        if (!Has(layout, card)) break;
        auto& item = layout.Field(card).Add<Card>();
        const std::string field = Path(tabField + "shopItems", i, "");
        item.icon = layout.Get<platform::SpriteImage>(card + "Icon");
        WidgetNames::Wire(item.btnCoin, layout.Get<platform::Button>(card + "Coin"), "UiShopEvent", field + "btnCoin");
        WidgetNames::Wire(item.btnVideo, layout.Get<platform::Button>(card + "Video"), "UiShopEvent",
                          field + "btnVideo");
        WidgetNames::Wire(item.btnUse, layout.Get<platform::Button>(card + "Use"), "UiShopEvent", field + "btnUse");
        WidgetNames::Wire(item.btnRemove, layout.Get<platform::Button>(card + "Remove"), "UiShopEvent",
                          field + "btnRemove");
        item.txtCoin = layout.Get<platform::Text>(card + "CoinLabel");
        item.txtVideo = layout.Get<platform::Text>(card + "VideoLabel");
        tab.shopItems.emplace_back(item);
    }
    return tab;
}

void BuildEventShop(GameObject& parent, UiController& ui) {
    auto [root, layout] = LaidOutScreen(parent, "UiShopEvent", ShopScreens::kEventShopFile);
    auto& shop = root->Add<UiShopEvent>();
    const auto data = ReadEventCards();
    auto& faces = BuildEventTab<TabNextbot, ShopEventNextbotItem>(layout, "Faces", 0);
    auto& skins = BuildEventTab<TabRoblox, ShopEventSkinItem>(layout, "Skins", 1);
    faces.data = data;
    skins.data = data;
    shop.tabs = {faces, skins};
    for (size_t i = 0; i < 2; ++i) {
        platform::Ref<platform::Button> button;
        WidgetNames::Wire(button, layout.Get<platform::Button>(i == 0 ? "FacesTab" : "SkinsTab"), "UiShopEvent",
                          "btnTabs/" + std::to_string(i));
        shop.btnTabs.push_back(button);
    }
    WidgetNames::Wire(shop.btnBack, layout.Get<platform::Button>("Back"), "UiShopEvent", "btnBack");
    AddCoinBar(layout);

    auto& gallery = layout.Field("Gallery").Add<LoadImages>();
    WidgetNames::Wire(gallery.m_button, layout.Get<platform::Button>("PictureFrame"), "UiShopEvent",
                      "loadImages/m_button");
    gallery.m_image = layout.Get<platform::SpriteImage>("Picture");
    WidgetNames::Wire(gallery.btnUpload, layout.Get<platform::Button>("Upload"), "UiShopEvent", "loadImages/btnUpload");
    WidgetNames::Wire(gallery.btnRemove, layout.Get<platform::Button>("RemovePicture"), "UiShopEvent",
                      "loadImages/btnRemove");
    gallery.iconVideo = layout.Field("VideoIcon");
    shop.loadImages = gallery;

    // The cards do not refill themselves: whatever one of them changes, every card and the gallery face catch up.
    auto refresh = [&shop] {
        for (const auto& tab : shop.tabs) {
            if (!tab) continue;
            for (const auto& card : tab->shopItems) {
                if (card) card->Init(card->itemData);
            }
        }
        if (shop.loadImages) shop.loadImages->Init();
    };
    for (const auto& tab : shop.tabs) {
        for (const auto& card : tab->shopItems) {
            card->OnEquip.Add(&shop, refresh);
            card->OnUnequip.Add(&shop, refresh);
        }
    }
    gallery.OnEquip.Add(&shop, refresh);
    ui.shopEvent = shop;
    StartHidden::Add(*root);
}

/// Keeps the stage on the layer that only its camera draws: hats, faces and pets put on after it was built come in on
/// the default layer, where the preview would not show them.
class PreviewLayer : public platform::Component {
private:
    void LateUpdate() override {
        Node().ForEachInTree([](GameObject& object) {
            if (object.Layer() != layers::kPreview) object.SetLayer(layers::kPreview);
        });
    }
};

/// The preview character on its stage, with the camera that draws it into the shop's frame.
void BuildPreview(platform::Scene& scene, const platform::TemplateOf<Character>& bodyTemplate, ShopCharacter& shop) {
    GameObject& stage = scene.Create("ShopPreview");
    stage.SetPosition(kPreviewStage);
    Character& body = bodyTemplate.Instantiate(&stage);
    body.Node().SetLocalPosition(kPreviewSpot);
    // Bodies face +z, towards the camera, turned a little so that hats and faces show their shape.
    body.Node().SetLocalRotation(Euler(0.f, kPreviewTurn, 0.f));
    shop.skinChanger = body.GetSkinChanger();
    GameObject& pets = stage.CreateChild("Pets", kPetSpot);
    pets.SetLocalScale(Vec3(kPetScale));
    pets.SetLocalRotation(Euler(0.f, kPreviewTurn + kPetTurn, 0.f));
    shop.transPets = pets;

    const auto picture = std::make_shared<platform::Texture>(platform::Image(kPreviewPixels.x, kPreviewPixels.y));
    GameObject& eye = stage.CreateChild("PreviewCamera", kPreviewEye);
    eye.SetLocalRotation(Euler(0.f, 180.f, 0.f));
    auto& camera = eye.Add<platform::Camera>();
    camera.SetFieldOfView(kPreviewFieldOfView);
    camera.SetClear(platform::CameraClear::Color);
    camera.SetBackground(kPreviewBackground);
    camera.SetCullingMask(platform::MaskOf(layers::kPreview));
    camera.SetTargetTexture(picture);
    stage.ForEachInTree([](GameObject& object) { object.SetLayer(layers::kPreview); });
    stage.Add<PreviewLayer>();

    if (GameObject* frame = shop.Node().Find("Preview")) {
        auto* image = frame->Get<platform::RawImage>();
        (image ? *image : frame->Add<platform::RawImage>()).texture = picture;
    }
}

}  // namespace

void ShopScreens::Build(GameObject& parent, UiController& ui) {
    BuildCharacterShop(parent, ui);
    BuildEventShop(parent, ui);
}

void ShopScreens::Fill(const MasterParts& parts) {
    // The meta screens fill the coin and key icons of the same table.
    if (!parts.playerData.dataTexture) parts.playerData.dataTexture = std::make_shared<DataTexture>();
    DataTexture* icons = parts.playerData.dataTexture.get();
    auto sprites = [](std::vector<TexturePtr> textures) {
        std::vector<SpritePtr> list;
        for (TexturePtr& texture : textures)
            list.push_back(std::make_shared<const platform::Sprite>(platform::Sprite{texture}));
        return list;
    };
    icons->ListIconHats = sprites(HatIcons());
    icons->ListIconPets = sprites(PetIcons());
    icons->ListIconSkins = SkinIcons();
    icons->ListIconRoles = sprites(RoleIcons());
    icons->ListIconSkills = {icons->ListIconRoles.at(size_t(Role::Batsman)),
                             icons->ListIconRoles.at(size_t(Role::Swordsman)),
                             icons->ListIconRoles.at(size_t(Role::Gunner))};
    parts.scene.Create("SaveSystem").Add<SaveSystem>();
    ShopCharacter* shop = parts.game.uiController ? parts.game.uiController->shopCharater.Get() : nullptr;
    if (!shop || parts.game.characterPrefabs.empty()) return;
    // The preview is made when the shop first opens: a body wakes with draws of the game's random numbers, which
    // play should not lose to a shop that is never opened.
    platform::Scene* scene = &parts.scene;
    const platform::TemplateOf<Character> body = parts.game.characterPrefabs.front();
    shop->ActionOpen = [scene, body, shop] {
        if (!shop->skinChanger) BuildPreview(*scene, body, *shop);
    };
}

}  // namespace content
