// A stack of screens or the like, with a transition at every change. An item that is pushed over stays as a record
// while its visual is destroyed, and is shown again when the stack goes back to it.
#pragma once

#include "base/List.h"
#include "game/core/factory/VisualItem.h"

namespace tw {

template <class T>
class VisualItemStack {
public:
    explicit VisualItemStack(Ptr<IVisualItemSegueFactory> segueFactory) : _segueFactory(std::move(segueFactory)) {}

    Ptr<T> current() const { return _stack.empty() ? Ptr<T>() : _stack.back(); }
    int count() const { return _stack.count(); }

    void push(Ptr<T> item) { pushOrReplace(std::move(item), true); }
    void replace(Ptr<T> item) { pushOrReplace(std::move(item), false); }

    void pushOrReplace(Ptr<T> item, bool shouldPush) {
        const Ptr<T> previous = current();
        if (previous && !shouldPush)
            _stack.pop_back();
        _stack.push_back(std::move(item));
        showCurrent(previous, false);
    }

    /// Makes the item the only one.
    void set(Ptr<T> item) {
        const Ptr<T> previous = current();
        _stack = {std::move(item)};
        showCurrent(previous, false);
    }

    /// Goes back at least one item, but never past the first.
    void back(int times = 1) {
        if (count() < 2)
            return;
        for (int step = 1; step < times && count() > 2; ++step) {
            const Ptr<T> skipped = _stack.takeLast();
            _segueFactory->createSegue(skipped, current(), true)->jump();
        }
        showCurrent(_stack.takeLast(), true);
    }

    void segueFromTo(const Ptr<T>& first, const Ptr<T>& second, bool reverse) {
        if (first)
            _segueFactory->createSegue(first, second, reverse)->segue(bind(first, &IVisualItem::destroyVisualItem));
    }

private:
    void showCurrent(const Ptr<T>& previous, bool reverse) {
        const Ptr<T> shown = current();
        shown->showVisualItem();
        segueFromTo(previous, shown, reverse);
    }

    List<Ptr<T>> _stack;
    Ptr<IVisualItemSegueFactory> _segueFactory;
};

} // namespace tw
