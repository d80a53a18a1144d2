// A group of subscriptions, or of anything else disposable, that ends together.
#pragma once

#include "base/Ptr.h"

#include <initializer_list>
#include <vector>

namespace tw {

/// Works as a plain member as well as behind a `Ptr`.
class Disposables : public IDisposable {
public:
    Disposables() = default;
    Disposables(std::initializer_list<Ptr<IDisposable>> disposables) : _disposables(disposables) {}

    void add(Ptr<IDisposable> disposable);
    /// Disposes every member in order and leaves the group empty.
    void Dispose() override;

private:
    std::vector<Ptr<IDisposable>> _disposables;
};

} // namespace tw
