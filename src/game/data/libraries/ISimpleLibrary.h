#pragma once

#include "base/Delegate.h"
#include "base/List.h"

#include <string_view>

namespace tw {

template <class T = void>
class ISimpleLibrary;

/// Any static data library. The data reload reaches them all with `ioc.forAll<ISimpleLibrary<>>`.
template <>
class ISimpleLibrary<void> : public virtual Object {
public:
    /// The ids in file order; none while the file cannot be loaded.
    virtual List<std::string> keys() = 0;
    /// Forgets the table, so that the next lookup reads the file again.
    virtual void update() = 0;
};

/// A table of templates by id, read on first use. The templates are shared: never change one.
template <class T>
class ISimpleLibrary : public virtual ISimpleLibrary<> {
public:
    /// An empty pointer for an unknown id; an empty id is also logged.
    virtual Ptr<T> itemById(std::string_view id) = 0;
    /// The first template that passes. Its id goes to `key`, which is left empty when there is none.
    virtual Ptr<T> find(const Delegate<bool(const Ptr<T>&)>& predicate, std::string* key = nullptr) = 0;
};

/// Marks a library that is read from the packaged resources.
template <class T>
class ISimpleResourcesLibrary : public virtual ISimpleLibrary<T> {};

} // namespace tw
