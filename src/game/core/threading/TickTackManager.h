// Ticks whatever registered with it, once a frame, after the main-thread dispatcher.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "game/core/ITicktackable.h"

namespace tw {

class ITickTackManager : public ITicktackable {
public:
    /// Named so because `register` is a word of the language.
    virtual void registerItem(Ptr<ITicktackable> item) = 0;
    virtual void unregisterItem(const Ptr<ITicktackable>& item) = 0;
};

class TickTackManager : public ITickTackManager {
public:
    void registerItem(Ptr<ITicktackable> item) override { _items.push_back(std::move(item)); }
    void unregisterItem(const Ptr<ITicktackable>& item) override { _items.remove(item); }

    void tickTack() override {
        for (const Ptr<ITicktackable>& item : _items.snapshot())
            item->tickTack();
    }

private:
    List<Ptr<ITicktackable>> _items;
};

} // namespace tw
