#include "game/core/events/DisposableAction.h"

#include <algorithm>

namespace tw::detail {

// The main thread alone subscribes, unsubscribes and raises (the bus's queued events reach it through the
// dispatcher's locked queue), so the list is replaced without a lock or a compare-and-swap loop.
class SubscriberList::State : public virtual Object {
public:
    template <class Predicate>
    void removeLast(Predicate matches) {
        const auto found = std::find_if(entries->rbegin(), entries->rend(), matches);
        if (found == entries->rend())
            return;
        auto next = std::make_shared<std::vector<Entry>>(*entries);
        next->erase(next->begin() + (std::distance(found, entries->rend()) - 1));
        // The old list is freed once the state is whole again: a handler may hold the last count of an owner that
        // unsubscribes as it goes.
        const Entries previous = std::exchange(entries, std::move(next));
    }

    Entries entries = std::make_shared<const std::vector<Entry>>();
    int64_t lastId = 0;
};

class SubscriberList::Subscription : public IDisposable {
public:
    Subscription(const Ptr<State>& state, int64_t id) : _state(state), _id(id) {}

    void Dispose() override {
        if (const Ptr<State> state = _state.lock())
            state->removeLast([id = _id](const Entry& entry) { return entry.id == id; });
    }

private:
    Weak<State> _state;
    int64_t _id;
};

SubscriberList::SubscriberList() : _state(make<State>()) {}

SubscriberList::~SubscriberList() = default;

Ptr<IDisposable> SubscriberList::add(const DelegateBase& handler) {
    auto next = std::make_shared<std::vector<Entry>>(*_state->entries);
    std::erase_if(*next, [](const Entry& entry) { return entry.handler.isOwnerGone(); });
    const int64_t id = ++_state->lastId;
    if (handler)
        next->push_back({id, handler});
    // Freed after the swap, for the same reason as in `removeLast`.
    const Entries previous = std::exchange(_state->entries, std::move(next));
    return make<Subscription>(_state, id);
}

void SubscriberList::remove(const DelegateBase& handler) {
    const Ptr<State> state = _state;
    state->removeLast([&handler](const Entry& entry) { return entry.handler == handler; });
}

SubscriberList::Entries SubscriberList::snapshot() const {
    return _state->entries;
}

} // namespace tw::detail
