#pragma once

#include "base/Weak.h"

#include <unordered_map>

namespace tw {

/// Leads from the objects and components of an original to their copies.
class CloneMap {
public:
    void add(const Object& original, Object& copy) { _copies[&original] = &copy; }

    /// Whatever was not copied stands for itself.
    Object* copyOf(Object* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : found->second;
    }
    template <class T>
    Ref<T> copyOf(const Ref<T>& original) const {
        return dynamic_cast<T*>(copyOf(original.get()));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

} // namespace tw
