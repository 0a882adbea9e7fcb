#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// A stack of spare objects of one kind, the most recently stored handed out first. The game's pools are
/// `SimplePool`; this one is kept for code that wants objects of its own to reuse.
template <class T>
class ObjectPooling {
public:
    explicit ObjectPooling(size_t initialCapacity = 0) { m_objectStack.reserve(initialCapacity); }

    /// The most recently stored object; none when the stack is empty.
    std::optional<T> New() {
        if (m_objectStack.empty()) return std::nullopt;
        T object = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        return object;
    }
    void Store(T object) { m_objectStack.push_back(std::move(object)); }
    size_t Count() const { return m_objectStack.size(); }
    void RemovePool() { m_objectStack.clear(); }
    /// True when the stack holds at least one object, despite the name.
    bool IsStackPoolNull() const { return !m_objectStack.empty(); }

private:
    std::vector<T> m_objectStack;
};

}  // namespace game
