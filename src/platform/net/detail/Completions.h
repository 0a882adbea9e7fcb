#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform::detail {

/// Answers of background work, handed back to the main thread and called only while the work's owner lives.
class Completions {
public:
    /// Main thread: a new piece of work of `owner`.
    uint64_t Register(const Object& owner);
    /// Any thread: what to run on the main thread once the work `id` has finished.
    void Finish(uint64_t id, std::function<void()> answer);
    /// Main thread: runs the finished answers of living owners, in the order they finished.
    void Deliver();
    /// Main thread: forgets the work of destroyed owners and answers its ids, so that it can be stopped.
    std::vector<uint64_t> TakeAbandoned();
    /// Main thread: work registered and not yet delivered or abandoned.
    size_t PendingCount() const { return owners.size(); }

private:
    std::map<uint64_t, Ref<const Object>> owners;  ///< Main thread only: `Ref` is not thread-safe.
    uint64_t nextId = 1;
    std::mutex mutex;
    std::vector<std::pair<uint64_t, std::function<void()>>> finished;  ///< Guarded by `mutex`.
};

}  // namespace platform::detail
