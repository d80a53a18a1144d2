#pragma once

#include "base/Weak.h"

namespace tw {

/// The object on whose behalf a delegate or a routine runs. A counted owner is kept alive; a scene-owned one is only
/// watched, and its work is skipped once it is destroyed.
class Owner {
public:
    /// Nobody: the work always runs.
    Owner() = default;
    explicit Owner(const Object* object);

    /// Watches the object without keeping it, whatever its kind.
    static Owner weak(const Object* object);

    bool isGone() const;
    bool is(const Object* object) const;
    /// Keeps the owner's memory for the length of a call.
    detail::StrongHandle pin() const { return _watched.lock(); }

    bool operator==(const Owner& other) const { return _watched.origin() == other._watched.origin(); }

private:
    detail::WeakHandle _watched;
    detail::StrongHandle _kept;
};

} // namespace tw
