// The items of a `VisualItemStack` and the transitions between them.
#pragma once

#include "base/Delegate.h"

namespace tw {

class IVisualItem : public virtual Object {
public:
    virtual void showVisualItem() = 0;
    virtual void destroyVisualItem() = 0;
};

class IVisualItemSegue : public virtual Object {
public:
    /// The animated change.
    virtual void segue(Action<> onDone) = 0;
    /// The instant change, for the items that going back several steps skips.
    virtual void jump() = 0;
};

class IVisualItemSegueFactory : public virtual Object {
public:
    /// From `first` to `second`; `reverse` when going back.
    virtual Ptr<IVisualItemSegue> createSegue(Ptr<IVisualItem> first, Ptr<IVisualItem> second, bool reverse) = 0;
};

/// A transition without an animation, and the base of real ones. It cannot jump.
template <class Item>
class CommonSegue : public IVisualItemSegue {
public:
    CommonSegue(const Ptr<IVisualItem>& first, const Ptr<IVisualItem>& second, bool reverse)
        : _first(first.as<Item>()), _second(second.as<Item>()), _reverse(reverse) {}

    void segue(Action<> onDone) override { onDone.callIfSet(); }
    void jump() override { throw Error("A plain transition cannot jump"); }

protected:
    Ptr<Item> _first;
    Ptr<Item> _second;
    bool _reverse;
};

class DefaultSegueFactory : public IVisualItemSegueFactory {
public:
    Ptr<IVisualItemSegue> createSegue(Ptr<IVisualItem> first, Ptr<IVisualItem> second, bool reverse) override {
        return make<CommonSegue<IVisualItem>>(first, second, reverse);
    }
};

} // namespace tw
