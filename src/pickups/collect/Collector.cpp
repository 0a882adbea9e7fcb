#include "pickups/collect/Collector.h"

#include <array>

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/flow/GameManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/CollectibleResourceProcessor.h"
#include "pickups/collect/CollectibleResourceProcessorFactory.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

// The end of an effect in game seconds; a grant that never expires counts as ending that far before now.
float EndTime(float from, const CollectibleResource& resource) {
    return from + resource.effectiveTime;
}

}  // namespace

Collector::Collector(Character& character)
    : character(&character), collectibleLayerMask(platform::MaskOf(layers::kCollectibles)) {}

Collector::~Collector() = default;

void Collector::Collect() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->CurrentLevelManager()) return;
    const platform::CharacterController* controller = character->GetCharacterController();
    const float radius = controller ? controller->Radius() : 0.f;
    const float reach = radius + (character->IsPlayer() ? kPlayerReach : kOtherReach);
    const platform::Vec3 center = character->Node().Position();
    // Queries never overlap, so every store can share one buffer.
    static std::array<platform::Collider*, kMaxReachColliders> collectibleColliders{};
    const size_t count = platform::Physics::OverlapSphere(center, reach, collectibleColliders, collectibleLayerMask);
    platform::Collider* nearest = nullptr;
    float nearestDistance = 0.f;
    for (size_t i = 0; i < count; ++i) {
        // A pickup that is not shown, or is still in the air, cannot be taken and hides none behind it.
        const Collectible* candidate = collectibleColliders[i]->Node().Get<Collectible>();
        if (candidate && !candidate->IsAlive()) continue;
        const float distance = platform::SqrDistance(collectibleColliders[i]->Node().Position(), center);
        if (!nearest || distance < nearestDistance) {
            nearest = collectibleColliders[i];
            nearestDistance = distance;
        }
    }
    Collectible* pickup = nearest ? nearest->Node().Get<Collectible>() : nullptr;
    if (!pickup) return;
    const CollectibleParameter* kind = pickup->parameter.get();
    if (kind && kind->isOnlyPlayer && !character->IsPlayer()) return;
    if (kind) {
        for (const CollectibleResource& resource : kind->containedResourses) AddResource(resource);
    }
    pickup->GetCollected(this);
}

bool Collector::AddResource(const CollectibleResource& resource) {
    Stack& stack = Processors(resource);
    if (IsFullStack(resource)) {
        CollectibleResourceProcessor& top = *stack.back();
        if (top.IsAvailable()) {
            const float now = platform::Time::Now();
            // A full stack is renewed only by a grant that ends no earlier than its top.
            if (top.Resource().effectiveTime < 0.f ||
                EndTime(top.TimeCollected(), top.Resource()) > EndTime(now, resource)) {
                return false;
            }
        }
        top.Clear();
        stack.pop_back();
    }
    if (IsFullStack(resource)) return false;
    // Made before it is pushed: an effect sees only the effects that came before it.
    std::unique_ptr<CollectibleResourceProcessor> effect =
        CollectibleResourceProcessorFactory::GetProcessor(resource, *this);
    Processors(resource).push_back(std::move(effect));
    return true;
}

float Collector::GetResource(CollectibleType type) const {
    float total = 0.f;
    for (auto& [resource, stack] : collectibles) {
        if (resource.collectibleType != type) continue;
        while (!stack.empty() && !stack.back()->IsAvailable()) {
            stack.back()->Clear();
            stack.pop_back();
        }
        // Expiry is read on the top only: the effects below it count while it does.
        if (!stack.empty()) total += stack.back()->Resource().amount * float(stack.size());
    }
    return total;
}

bool Collector::RemoveResource(const CollectibleResource& resource) {
    for (auto& [held, stack] : collectibles) {
        if (held == resource) {
            ClearStack(stack);
            return true;
        }
    }
    return false;
}

bool Collector::RemoveResource(CollectibleType type) {
    for (auto& [held, stack] : collectibles) {
        if (held.collectibleType == type) ClearStack(stack);
    }
    return true;
}

void Collector::Reset() {
    for (auto& entry : collectibles) ClearStack(entry.second);
    collectibles.clear();
}

bool Collector::IsFullStack(const CollectibleResource& resource) const {
    const Stack* stack = GetProcessors(resource);
    return resource.maxStack > 0 && stack && int(stack->size()) >= resource.maxStack;
}

Collector::Stack& Collector::Processors(const CollectibleResource& resource) {
    for (auto& [held, stack] : collectibles) {
        if (held == resource) return stack;
    }
    return collectibles.emplace_back(resource, Stack{}).second;
}

const Collector::Stack* Collector::GetProcessors(const CollectibleResource& resource) const {
    for (const auto& [held, stack] : collectibles) {
        if (held == resource) return &stack;
    }
    return nullptr;
}

void Collector::ClearStack(Stack& stack) {
    while (!stack.empty()) {
        stack.back()->Clear();
        stack.pop_back();
    }
}

}  // namespace game
