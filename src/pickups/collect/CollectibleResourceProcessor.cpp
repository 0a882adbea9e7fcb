#include "pickups/collect/CollectibleResourceProcessor.h"

#include <cmath>

#include "characters/Character.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "pickups/collect/Collector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/Analytics.h"

namespace game {

namespace {

constexpr std::string_view kProfileTag = "Collectible";

// Halves go to the even neighbour, as the profile's amounts are counted.
int32_t RoundAmount(float amount) {
    return int32_t(std::nearbyint(amount));
}

}  // namespace

CollectibleResourceProcessor::CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : collector(&collector), resource(resource), timeCollected(platform::Time::Now()) {}

std::unique_ptr<CollectibleResourceProcessor> CollectibleResourceProcessor::Make(const CollectibleResource& resource,
                                                                                 Collector& collector) {
    switch (resource.collectibleType) {
        case CollectibleType::Gold:
        case CollectibleType::Key:
        case CollectibleType::Letter: return std::make_unique<PlayerResourceProcessor>(resource, collector);
        case CollectibleType::Shield: return std::make_unique<ShieldProcessor>(resource, collector);
        default: return std::make_unique<CollectibleResourceProcessor>(resource, collector);
    }
}

bool CollectibleResourceProcessor::IsAvailable() const {
    if (resource.effectiveTime < 0.f) return true;
    return platform::Time::Now() - timeCollected <= resource.effectiveTime;
}

PlayerResourceProcessor::PlayerResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    const Character& owner = collector.GetCharacter();
    GameManager* root = GameManager::Instance();
    // A computer character's coins stay in its store, where only the counter-strike level reads them.
    if (!owner.IsPlayer() || !root) return;
    switch (resource.collectibleType) {
        case CollectibleType::Key:
            root->GetProfile().AddKey(RoundAmount(resource.amount), std::string(kProfileTag));
            Analytics::LogCollectKeyFirst(root->CurrentLevel());
            Analytics::LogCollectKeySecond(root->CurrentLevel());
            break;
        case CollectibleType::Gold:
            root->GetProfile().AddGold(RoundAmount(resource.amount), std::string(kProfileTag));
            break;
        default: break;
    }
}

ShieldProcessor::ShieldProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    Character& owner = collector.GetCharacter();
    if (owner.protectionBarrier) owner.protectionBarrier->SetActive(true);
    owner.SetCanDie(false);
    // A shield that never expires has no end to wait for.
    if (resource.effectiveTime < 0.f || std::isinf(resource.effectiveTime)) return;
    delayedCall = platform::tween::DelayedCall(owner.Node(), resource.effectiveTime, [this] { End(); });
    delayedCall.SetRealTime();
}

ShieldProcessor::~ShieldProcessor() {
    delayedCall.Kill();
}

void ShieldProcessor::Clear() {
    delayedCall.Kill();
    End();
}

void ShieldProcessor::End() {
    Character& owner = collector->GetCharacter();
    if (owner.protectionBarrier) owner.protectionBarrier->SetActive(false);
    owner.SetCanDie(true);
}

}  // namespace game
