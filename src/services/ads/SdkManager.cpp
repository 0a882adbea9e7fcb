/*
 * Keeps one pointer for each of three service kinds, found through Slot for both registering and
 * unregistering, together with a client key and a sandbox flag. The pointers are not owned:
 * nothing here deletes them.
 */
#include "services/ads/SdkManager.h"

#include "platform/scene/Application.h"

namespace game {

SdkManager& SdkManager::Instance() {
    return platform::AppState<SdkManager>();
}

void** SdkManager::Slot(ServiceType type) {
    switch (type) {
        case ServiceType::ADVERTISEMENT: return &adsManager;
        case ServiceType::BUBBLE_ADVERTISEMENT: return &bubbleAdManager;
        case ServiceType::MORE_GAME: return &moreGamesManager;
        default: return nullptr;
    }
}

void SdkManager::RegisterService(ServiceType type, void* service) {
    void** slot = Slot(type);
    // A second service for a taken slot is dropped without notice; the first must unregister
    // before another can enter.
    if (service && slot && !*slot) *slot = service;
}

void SdkManager::UnregisterService(ServiceType type, void* service) {
    void** slot = Slot(type);
    if (slot && *slot == service) *slot = nullptr;
}

void SdkManager::Init(std::string_view newClientKey, bool sandbox) {
    if (!newClientKey.empty()) clientKey = newClientKey;
    isSandbox = sandbox;
}

}  // namespace game
