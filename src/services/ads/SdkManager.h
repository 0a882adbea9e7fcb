#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class IAdsManager;

/// The kinds of service that the registry knows.
enum class ServiceType : int32_t {
    SDK_MANAGER = 0,
    ADVERTISEMENT = 1,
    BUBBLE_ADVERTISEMENT = 2,
    MORE_GAME = 3,
    AUTHENTICATION = 4,
    LEADERBOARD = 5,
    PAYMENT = 6,
    REMOTE_DATA = 7,
    PLAYER_DATA = 8,
    TRACKING = 9,
    LOCATION = 10,
};

/// Header names of the maker's server requests, which the game does not send.
struct SdkManagerConstants {
    static constexpr std::string_view HEADER_CLIENT_KEY = "X-Client-Key";
    static constexpr std::string_view HEADER_SECRET_KEY = "X-Secret-Key";
    static constexpr std::string_view HEADER_DEVICE_ID = "X-Device-Id";
    static constexpr std::string_view HEADER_DEVICE_OS = "X-Device-Os";
    static constexpr std::string_view HEADER_AUTH_TOKEN = "X-Auth-Token";
    static constexpr std::string_view HEADER_CONTENT_TYPE = "Content-Type";
    static constexpr std::string_view JSON_CONTENT_TYPE = "application/json";
};

/// The registry of the maker's service facades. Each slot keeps the first service registered in it.
class SdkManager {
public:
    /// Made on first use; it ends with the application.
    static SdkManager& Instance();

    /// Stores an ad, bubble-ad or more-games facade in its empty slot; other kinds and null are ignored. The two
    /// facades that the game does not have are kept as untyped pointers.
    void RegisterService(ServiceType type, void* service);
    /// Clears the slot when it holds this very service.
    void UnregisterService(ServiceType type, void* service);

    IAdsManager* AdsManager() const { return static_cast<IAdsManager*>(adsManager); }
    void* BubbleAdManager() const { return bubbleAdManager; }
    void* MoreGamesManager() const { return moreGamesManager; }

    /// Keeps a non-empty client key and the sandbox flag.
    void Init(std::string_view clientKey, bool isSandbox);
    bool IsSandbox() const { return isSandbox; }
    const std::string& ClientKey() const { return clientKey; }

private:
    void** Slot(ServiceType type);

    void* adsManager = nullptr;
    void* bubbleAdManager = nullptr;
    void* moreGamesManager = nullptr;
    std::string clientKey;
    bool isSandbox = true;
};

}  // namespace game
