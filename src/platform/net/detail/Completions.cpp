/*
 * Pairs each piece of work with a weak hold on its owner by id; `Finish` queues answers under the
 * lock, and `Deliver` runs those whose owner still lives.
 */
#include "platform/net/detail/Completions.h"

#include "platform/scene/Log.h"

namespace platform::detail {

uint64_t Completions::Register(const Object& owner) {
    uint64_t id = nextId++;
    owners.emplace(id, Ref<const Object>(&owner));
    return id;
}

void Completions::Finish(uint64_t id, std::function<void()> answer) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(answer));
}

void Completions::Deliver() {
    std::vector<std::pair<uint64_t, std::function<void()>>> ready;
    {
        std::lock_guard lock(mutex);
        // Answers run without the lock, so they may call `Finish`; what that adds waits for the
        // next `Deliver`.
        ready.swap(finished);
    }
    for (auto& [id, answer] : ready) {
        auto found = owners.find(id);
        if (found == owners.end()) continue;  // abandoned meanwhile
        bool isAlive = bool(found->second);
        // Erased before the call, since the answer may register new work.
        owners.erase(found);
        if (isAlive) Guarded(answer);
    }
}

std::vector<uint64_t> Completions::TakeAbandoned() {
    std::vector<uint64_t> abandoned;
    for (auto it = owners.begin(); it != owners.end();) {
        if (it->second) {
            ++it;
        } else {
            abandoned.push_back(it->first);
            it = owners.erase(it);
        }
    }
    return abandoned;
}

}  // namespace platform::detail
