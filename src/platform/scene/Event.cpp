/*
 * Keeps an event's listeners in the order added, calls them on a raise and drops them when their
 * owner ends. Insert puts a listener in the event's list and notes that list under the owner,
 * which is how DropListeners finds it again. Removal only marks an entry; Compact erases the
 * marked ones once no raise is running on the list, so Dispatch can walk it by index.
 */
#include "platform/scene/Event.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/scene/detail/Ownership.h"

namespace platform {

struct EventBase::List {
    struct Entry {
        const Object* owner;
        Ref<const Object> ownerLife;
        Call call;
        bool isRemoved = false;
    };

    // A deque keeps the listener that is being called in place while others are added.
    std::deque<Entry> entries;
    // A depth rather than a flag, since a listener may raise the same event again: the inner raise
    // ends at 1, and erasing waits for the outer one.
    int raising = 0;
    bool hasRemoved = false;

    void RemoveEntry(Entry& entry);
    void Compact();
};

namespace {

size_t listenerCount = 0;

/// An event list that an owner has listeners in, and how to drop them from it.
struct OwnedList {
    // Weak, so that this record does not keep a destroyed event's list alive.
    std::weak_ptr<void> list;
    void (*drop)(void* list, const Object* owner);
};

// Looked up only by key, so hash order never shows. Never freed, as objects may end during the program's exit.
std::unordered_map<const Object*, std::vector<OwnedList>>& Owners() {
    static auto* const owners = new std::unordered_map<const Object*, std::vector<OwnedList>>;
    return *owners;
}

constexpr size_t kPruneThreshold = 16;

}  // namespace

void EventBase::List::RemoveEntry(Entry& entry) {
    // A second removal of the same entry must not lower the global count twice.
    if (entry.isRemoved) return;
    entry.isRemoved = true;
    hasRemoved = true;
    --listenerCount;
}

void EventBase::List::Compact() {
    if (raising > 0 || !hasRemoved) return;
    std::erase_if(entries, [](const Entry& entry) { return entry.isRemoved; });
    hasRemoved = false;
}

void EventBase::Remove(const Object* owner) {
    if (!list || !owner) return;
    for (auto& entry : list->entries) {
        if (entry.owner == owner) list->RemoveEntry(entry);
    }
    list->Compact();
}

void EventBase::Clear() {
    if (!list) return;
    for (auto& entry : list->entries) list->RemoveEntry(entry);
    list->Compact();
}

size_t EventBase::ListenerCount() {
    return listenerCount;
}

void EventBase::Insert(const Object* owner, Call call) {
    if (!list) list = std::make_shared<List>();
    list->entries.push_back({owner, Ref<const Object>(owner), std::move(call)});
    ++listenerCount;
    if (!owner) return;

    auto& lists = Owners()[owner];
    // Catches only repeated adds to the same event in a row. A duplicate record does no harm, as a
    // second drop changes nothing.
    if (!lists.empty() && lists.back().list.lock() == list) return;
    // Records of ended events are swept out at sizes 16, 32, 64 and so on, which keeps the average
    // cost of adding low.
    if (lists.size() >= kPruneThreshold && (lists.size() & (lists.size() - 1)) == 0) {
        std::erase_if(lists, [](const OwnedList& owned) { return owned.list.expired(); });
    }
    lists.push_back({list, [](void* owned, const Object* gone) {
                         auto& entries = static_cast<List*>(owned)->entries;
                         for (auto& entry : entries) {
                             if (entry.owner == gone) static_cast<List*>(owned)->RemoveEntry(entry);
                         }
                         static_cast<List*>(owned)->Compact();
                     }});
}

void EventBase::Dispatch(void* arguments) const {
    if (!list) return;
    // Held so that a listener may destroy the event.
    const std::shared_ptr<List> held = list;
    const size_t count = held->entries.size();
    ++held->raising;
    for (size_t i = 0; i < count; ++i) {
        auto& entry = held->entries[i];
        if (entry.isRemoved) continue;
        // An owner may have ended while its entry is still listed; the entry is then removed
        // instead of calling into a dead object.
        if (entry.owner && !entry.ownerLife) {
            held->RemoveEntry(entry);
            continue;
        }
        try {
            entry.call(arguments);
        } catch (...) {
            Log::ReportCurrentException();
        }
    }
    --held->raising;
    held->Compact();
}

void detail::DropListeners(const Object* owner) {
    auto& owners = Owners();
    if (owners.empty()) return;
    const auto found = owners.find(owner);
    if (found == owners.end()) return;
    // Taken out of the table first, because dropping destroys callables, and their destructors may
    // reach the table again.
    const std::vector<OwnedList> lists = std::move(found->second);
    owners.erase(found);
    for (const auto& owned : lists) {
        if (const auto held = owned.list.lock()) owned.drop(held.get(), owner);
    }
}

}  // namespace platform
