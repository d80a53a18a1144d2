#include "game/core/events/DisposableAction.h"

#include <algorithm>
#include <mutex>

namespace tw::detail {

class SubscriberList::State : public virtual Object {
public:
    struct Entry {
        int64_t id;
        DelegateBase handler;
    };

    template <class Predicate>
    void removeLast(Predicate matches) {
        // Freed after the lock: the handler may hold the last count of an owner that unsubscribes as it goes.
        DelegateBase removed;
        const std::lock_guard lock(mutex);
        const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (found == entries.rend())
            return;
        removed = std::move(found->handler);
        entries.erase(std::next(found).base());
    }

    std::mutex mutex;
    std::vector<Entry> entries;
    int64_t lastId = 0;
};

class SubscriberList::Subscription : public IDisposable {
public:
    Subscription(const Ptr<State>& state, int64_t id) : _state(state), _id(id) {}

    void Dispose() override {
        if (const Ptr<State> state = _state.lock())
            state->removeLast([id = _id](const State::Entry& entry) { return entry.id == id; });
    }

private:
    Weak<State> _state;
    int64_t _id;
};

SubscriberList::SubscriberList() : _state(make<State>()) {}

SubscriberList::~SubscriberList() = default;

Ptr<IDisposable> SubscriberList::add(const DelegateBase& handler) {
    // The previous entries are freed after the lock, for the same reason as in `removeLast`.
    std::vector<State::Entry> previous;
    const std::lock_guard lock(_state->mutex);
    previous = _state->entries;
    std::erase_if(_state->entries, [](const State::Entry& entry) { return entry.handler.isOwnerGone(); });
    const int64_t id = ++_state->lastId;
    if (handler)
        _state->entries.push_back({id, handler});
    return make<Subscription>(_state, id);
}

void SubscriberList::remove(const DelegateBase& handler) {
    const Ptr<State> state = _state;
    state->removeLast([&handler](const State::Entry& entry) { return entry.handler == handler; });
}

std::vector<DelegateBase> SubscriberList::snapshot() const {
    const std::lock_guard lock(_state->mutex);
    std::vector<DelegateBase> handlers;
    handlers.reserve(_state->entries.size());
    for (const State::Entry& entry : _state->entries)
        handlers.push_back(entry.handler);
    return handlers;
}

} // namespace tw::detail
