#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// How an event-shop card is unlocked.
enum class EventUnlockType : int32_t { COIN = 0, VIDEO = 1 };

/// One event-shop card: a face (its index in the face list) or a skin (its id), and its price.
struct ItemEventData {
    int32_t Id = 0;
    int32_t goldPrice = 0;   ///< Coins.
    int32_t videoPrice = 0;  ///< Videos to watch.
    EventUnlockType UnlockType = EventUnlockType::COIN;
};

/// The cards of the event shop's face tab and skin tab, in order.
class ShopEventData {
public:
    std::vector<ItemEventData> nextbotDatas;
    std::vector<ItemEventData> robloxDatas;
};

}  // namespace game
