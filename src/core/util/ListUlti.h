#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Random.h"

namespace game {

/// Random picks from lists, drawn from the game's seeded generator.
class ListUlti {
public:
    /// An element at a uniformly drawn index. The list must not be empty.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list);
    /// `amount` of the elements in their present order: a copy with count - `amount` elements removed at uniformly
    /// drawn indices; the whole copy when `amount` is at least the count.
    template <class T>
    static std::vector<T> GetRandom(const std::vector<T>& list, int amount);
    /// Removes an element at a uniformly drawn index and gives it back: a draw without replacement. The list must not
    /// be empty.
    template <class T>
    static T TakeRandom(std::vector<T>& list);
    /// For every index from 0 upward, swaps with an index drawn over the whole list. Not an even shuffle; the game's
    /// draws depend on this exact sequence.
    template <class T>
    static void Shuffle(std::vector<T>& list);
};

template <class T>
const T& ListUlti::GetRandom(const std::vector<T>& list) {
    return list.at(platform::Random().Index(list.size()));
}

template <class T>
std::vector<T> ListUlti::GetRandom(const std::vector<T>& list, int amount) {
    std::vector<T> kept = list;
    for (int removals = int(list.size()) - amount; removals > 0; --removals) {
        kept.erase(kept.begin() + std::ptrdiff_t(platform::Random().Index(kept.size())));
    }
    return kept;
}

template <class T>
T ListUlti::TakeRandom(std::vector<T>& list) {
    const auto drawn = list.begin() + std::ptrdiff_t(platform::Random().Index(list.size()));
    T element = std::move(*drawn);
    list.erase(drawn);
    return element;
}

template <class T>
void ListUlti::Shuffle(std::vector<T>& list) {
    using std::swap;
    for (size_t i = 0; i < list.size(); ++i) swap(list[i], list[platform::Random().Index(list.size())]);
}

}  // namespace game
