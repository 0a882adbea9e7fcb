#pragma once

#include <vector>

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
    /// For every index from 0 upward, swaps with an index drawn over the whole list. Not an even shuffle; the game's
    /// draws depend on this exact sequence.
    template <class T>
    static void Shuffle(std::vector<T>& list);
};

}  // namespace game
