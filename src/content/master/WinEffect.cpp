#include "content/master/WinEffect.h"

#include <array>
#include <string>

#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

/// One cycle of the burst, in seconds; the scraps live on a little longer.
constexpr float kBurstSeconds = 0.5f;
/// Scraps thrown by each colour's system at the start of the burst, and by its second, smaller puff.
constexpr int kFirstBurst = 60;
constexpr int kSecondBurst = 30;
constexpr float kSecondBurstSeconds = 0.25f;
/// Units a second squared, with the drag below: paper that flutters down through the view rather than drops.
constexpr float kFlutterGravity = 7.f;

constexpr std::array<platform::Color, 4> kConfettiColours{{
    {1.f, 0.82f, 0.2f, 1.f},
    {0.25f, 0.8f, 1.f, 1.f},
    {1.f, 0.35f, 0.55f, 1.f},
    {0.45f, 1.f, 0.4f, 1.f},
}};

}  // namespace

Template WinEffectTemplate() {
    return Template("fxWin", [](GameObject& root) {
        for (size_t i = 0; i < kConfettiColours.size(); ++i) {
            platform::ParticleSettings settings;
            settings.duration = kBurstSeconds;
            settings.lifetime = {2.5f, 3.5f};
            settings.speed = {4.f, 9.f};
            settings.size = {0.45f, 0.7f};
            settings.endSize = 0.7f;
            settings.startColor = kConfettiColours[i];
            settings.endColor = platform::WithAlpha(kConfettiColours[i], 0.f);
            settings.gravity = kFlutterGravity;
            settings.drag = 0.6f;
            settings.rate = 0.f;
            settings.bursts = {{0.f, kFirstBurst}, {kSecondBurstSeconds, kSecondBurst}};
            settings.shapeRadius = 1.f;
            settings.coneAngle = 180.f;
            root.CreateChild("Confetti" + std::to_string(i)).Add<platform::ParticleSystem>(settings);
        }
    });
}

}  // namespace content
