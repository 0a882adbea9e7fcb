/*
 * Sets up the service layer: settings read from an asset file, templates registered by name,
 * service objects created in the master parts' scene, and a promotion panel placed on a screen the
 * caller supplies. Layouts come from files, while the star and ring pictures are painted in code
 * when they are needed. The watchdog, countdown, reminders and promotion panel are put together on
 * inactive objects and activated as the last step, so their fields are filled before they go live.
 */
#include "content/screens/ServiceScreens.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "content/kit/Asset.h"
#include "content/kit/Painter.h"
#include "content/kit/ScreenLayout.h"
#include "content/kit/UiStyle.h"
#include "content/screens/WidgetNames.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/InterIngame.h"
#include "services/analytics/GameService.h"
#include "services/promo/AppInfoItem.h"
#include "services/promo/MoreGamePanel.h"
#include "services/reminders/NotificationManager.h"
#include "services/settings/ServiceSettings.h"
#include "services/shell/PopupNoInternet.h"
#include "services/shell/PopupRateGame.h"

namespace content {

namespace {

constexpr int kStarPixels = 128;
constexpr int kRingPixels = 128;
constexpr size_t kPromotionTiles = 3;
/// Real seconds between the promotion panel's refills.
constexpr float kPromotionRefillSeconds = 30.f;

// Takes the pixels by value and moves them into the texture, so callers hand over their image.
// Clamping keeps linear filtering from blending opposite edges of the picture.
platform::SpritePtr SpriteOf(Image pixels) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = std::make_shared<platform::Texture>(std::move(pixels), platform::TextureFilter::Linear,
                                                          platform::TextureWrap::Clamp, false);
    return sprite;
}

/// A five-pointed star: gold when `isFull`, otherwise a dim shape with its outline.
platform::SpritePtr StarSprite(bool isFull) {
    const UiStyle& style = UiStyle::Get();
    Image pixels(kStarPixels, kStarPixels, WithAlpha(colors::kWhite, 0.f));
    Painter painter(pixels);
    // The centre sits 4 pixels off the middle because a five-pointed star reaches further towards
    // its single tip than towards its two feet. With a radius of about 60 the shape spans y from
    // about 8 to 117 of 128; centred at 64 it would span about 4 to 113.
    const Vec2 center(kStarPixels / 2.f, kStarPixels / 2.f + 4.f);
    const float outer = kStarPixels * 0.47f, inner = outer * 0.45f;
    std::array<Vec2, 10> corners;
    // Corners lie 36 degrees apart and alternate between the outer and inner radius, so even
    // indices are tips and odd ones are notches. Corner 0 has angle 0 and lands straight above the
    // centre at (64, 7.84).
    for (size_t i = 0; i < corners.size(); ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / 5.f;
        const float radius = i % 2 == 0 ? outer : inner;
        corners[i] = center + Vec2(std::sin(angle), -std::cos(angle)) * radius;
    }
    // ColorOf takes an Asset, so the colour name is wrapped as a quoted string and parsed first.
    const Color fill = isFull ? style.ColorOf(Asset::Parse("\"accent\"", "star")) : Color(1.f, 1.f, 1.f, 0.18f);
    // Ten triangles fan out from the centre. The modulo joins corner 9 back to corner 0.
    for (size_t i = 0; i < corners.size(); ++i) painter.Triangle(center, corners[i], corners[(i + 1) % 10], fill);
    std::vector<Vec2> outline(corners.begin(), corners.end());
    // Repeating the first corner closes the line: eleven points give ten edges.
    outline.push_back(corners[0]);
    painter.Polyline(outline, 5.f, isFull ? style.outlineColor : Color(1.f, 1.f, 1.f, 0.7f));
    return SpriteOf(std::move(pixels));
}

/// A ring for a radial fill.
platform::SpritePtr RingSprite() {
    Image pixels(kRingPixels, kRingPixels, WithAlpha(colors::kWhite, 0.f));
    const float outer = kRingPixels / 2.f, inner = outer * 0.78f;
    const Vec2 center(outer, outer);
    // A point is painted when its distance from the centre lies between 49.92 and 64, which leaves
    // a band about 14 pixels wide on a transparent ground.
    Painter(pixels).Shape({0.f, 0.f}, {float(kRingPixels), float(kRingPixels)}, colors::kWhite, [&](const Vec2& point) {
        const float distance = Length(point - center);
        return distance <= outer && distance >= inner;
    });
    return SpriteOf(std::move(pixels));
}

/// A screen laid out below `parent` under the name of its class.
std::pair<GameObject*, ScreenLayout> Screen(GameObject& parent, std::string_view name, std::string_view file) {
    // The file is given as a bare name, so "offline" loads screens/offline.json.
    GameObject& root = parent.CreateChild(std::string(name));
    WidgetNames::SetScreen(root, name);
    return {&root, ScreenLayout::Build(root, "screens/" + std::string(file) + ".json")};
}

std::shared_ptr<DataNotification> ReminderTexts() {
    const Asset asset = Asset::Load("master/reminders.json");
    auto data = std::make_shared<DataNotification>();
    // Each pair ties a section of the asset to its notification type. A further type needs both a
    // pair here and a section with titles and texts.
    for (const auto& [name, type] : {std::pair{"Spin", TypeNoti::Spin}, std::pair{"Open_App", TypeNoti::Open_App}}) {
        const Asset texts = asset[name];
        data->DictDataNoti[type] = {texts["titles"].List<std::string>(), texts["texts"].List<std::string>()};
    }
    return data;
}

// The watchdog and its panel are separate objects with the same name. The panel is switched off by
// itself before the watchdog is activated, so it stays hidden while its parent is live.
void BuildWatchdog(platform::Scene& scene) {
    GameObject& watchdog = scene.Create("PopupNoInternet");
    watchdog.SetActive(false);
    watchdog.Add<PopupNoInternet>();
    // The blocking panel is the watchdog's first child.
    auto [panel, layout] = Screen(watchdog, "PopupNoInternet", "offline");
    layout.Get<platform::Text>("Message").style.wrap = true;
    panel->SetActive(false);
    watchdog.SetActive(true);
}

void BuildCountdown(platform::Scene& scene) {
    GameObject& root = scene.Create("InterIngame");
    root.SetActive(false);
    WidgetNames::SetScreen(root, "InterIngame");
    const ScreenLayout layout = ScreenLayout::Build(root, "screens/countdown.json");
    auto& countdown = root.Add<InterIngame>();
    // The track is a full ring in the shade colour, and the ring with the same shape fills over
    // it. Neither takes pointer hits.
    auto& track = layout.Field("RingTrack").Add<platform::SpriteImage>();
    track.sprite = RingSprite();
    track.color = UiStyle::Get().ColorOf(Asset::Parse("\"shade\"", "ring"));
    track.raycastTarget = false;
    auto& ring = layout.Field("Ring").Add<platform::SpriteImage>();
    ring.sprite = RingSprite();
    // The radial fill starts at the top, and the amount of 0 set below means that no part of the
    // ring shows at first.
    ring.type = platform::ImageType::Filled;
    ring.fillMethod = platform::FillMethod::Radial360;
    ring.fillOrigin = platform::FillOrigin::Top;
    ring.color = UiStyle::Get().ColorOf(Asset::Parse("\"accent\"", "ring"));
    ring.raycastTarget = false;
    ring.SetFillAmount(0.f);
    WidgetNames::Wire(countdown.progress, ring, "InterIngame", "progress");
    WidgetNames::Wire(countdown.text, layout.Get<platform::Text>("Seconds"), "InterIngame", "text");
    root.SetActive(true);
}

}  // namespace

void ServiceScreens::LoadSettings() {
    const Asset asset = Asset::Load("master/services.json");
    // A new setting needs its key in this list as well as a read below.
    asset.AllowOnly({"mediationAppKey", "appOpenUnits", "packageName", "promoHost", "analyticsHost"});
    ServiceSettings& settings = ServiceSettings::Get();
    asset.Read("mediationAppKey", settings.mediationAppKey);
    asset.Read("packageName", settings.packageName);
    asset.Read("promoHost", settings.promoHost);
    asset.Read("analyticsHost", settings.analyticsHost);
    const std::vector<Asset> units = asset.Items("appOpenUnits");
    // Copying stops at the shorter of the two lists. Surplus units in the file are ignored, and
    // slots without a unit keep their present value.
    for (size_t i = 0; i < units.size() && i < settings.appOpenUnits.size(); ++i)
        settings.appOpenUnits[i] = units[i].As<std::string>();
}

// The names come from each class's own kSingleton, so the registration follows a change made
// there.
void ServiceScreens::RegisterTemplates() {
    platform::resources::Register(
        Template(std::string(GameService::kSingleton.name), [](GameObject& root) { root.Add<GameService>(); }));
    platform::resources::Register(Template(std::string(PopupRateGame::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/rate.json");
        auto& prompt = root.Add<PopupRateGame>();
        WidgetNames::SetScreen(root, "PopupRateGame");
        WidgetNames::Wire(prompt.btnConfirm, layout.Get<platform::Button>("Confirm"), "PopupRateGame", "btnConfirm");
        WidgetNames::Wire(prompt.btnNoThanks, layout.Get<platform::Button>("NoThanks"), "PopupRateGame", "btnNoThanks");
        // Index 0 is the dim star and index 1 the gold one; the loop below relies on this order.
        prompt.listSprStar = {StarSprite(false), StarSprite(true)};
        for (int i = 0; i < PopupRateGame::kStarCount; ++i) {
            // Layout names count from 1 and the lists from 0, so Star1 becomes listBtnStar/0.
            auto& star = layout.Get<platform::Button>(fmt::format("Star{}", i + 1));
            WidgetNames::SetField(star.Node(), "PopupRateGame", fmt::format("listBtnStar/{}", i));
            prompt.listBtnStar.emplace_back(star);
            // The star is the button's own picture.
            auto& image = star.Node().Require<platform::SpriteImage>();
            // Each star starts dim. White tinting leaves the painted colours unchanged, and the
            // simple, aspect-preserving mode keeps the square picture from being stretched.
            image.sprite = prompt.listSprStar[0];
            image.color = colors::kWhite;
            image.type = platform::ImageType::Simple;
            image.preserveAspect = true;
            prompt.listImgStar.emplace_back(image);
        }
    }));
}

// Creates its objects directly in the scene, without going through the registered templates. The
// reminder manager gets its texts while inactive, so they are present once it is switched on.
void ServiceScreens::BuildMasterServices(const MasterParts& parts) {
    parts.scene.Create("GameService").Add<GameService>();
    BuildWatchdog(parts.scene);
    GameObject& reminders = parts.scene.Create("NotificationManager");
    reminders.SetActive(false);
    reminders.Add<NotificationManager>().data = ReminderTexts();
    reminders.SetActive(true);
    BuildCountdown(parts.scene);
}

MoreGamePanel& ServiceScreens::BuildPromotionPanel(GameObject& screen) {
    GameObject& root = screen.CreateChild("MoreGamePanel");
    root.SetActive(false);
    WidgetNames::SetScreen(root, "MoreGamePanel");
    const ScreenLayout layout = ScreenLayout::Build(root, "screens/promo.json");
    auto& panel = root.Add<MoreGamePanel>();
    panel.timeToLoadPromo = kPromotionRefillSeconds;
    panel.frame = layout.Field("Frame");
    // The frame has its own switch, so activating the root at the end does not reveal it.
    panel.frame->SetActive(false);
    layout.Get<platform::Text>("Title").style.wrap = true;
    for (size_t i = 0; i < kPromotionTiles; ++i) {
        // The tile's box is its content, so that a tile without a game to show is not seen.
        auto& tile = layout.Field(fmt::format("Tile{}", i)).Add<AppInfoItem>();
        auto& button = layout.Get<platform::Button>(fmt::format("Content{}", i));
        const std::string field = fmt::format("listGames/{}", i);
        WidgetNames::SetField(button.Node(), "MoreGamePanel", field);
        tile.gAds = button.Node();
        auto& icon = layout.Field(fmt::format("Icon{}", i)).Add<platform::RawImage>();
        icon.raycastTarget = false;
        tile.Icon = icon;
        WidgetNames::Wire(tile.Name, layout.Get<platform::Text>(fmt::format("Name{}", i)), "MoreGamePanel",
                          field + "/Name");
        WidgetNames::Wire(tile.Des, layout.Get<platform::Text>(fmt::format("Des{}", i)), "MoreGamePanel",
                          field + "/Des");
        // Des is reached through the field wired just above, so this line must follow that call.
        tile.Des->style.wrap = true;
        // The capture refers to the component itself, not to a loop variable that ends with the
        // pass, so each button opens its own tile. The component must live as long as the listener
        // can be called.
        button.onClick.Add(&tile, [&tile] { tile.OnOpenButtonClick(); });
        panel.listGames.emplace_back(tile);
    }
    root.SetActive(true);
    return panel;
}

}  // namespace content
