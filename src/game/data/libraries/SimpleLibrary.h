#pragma once

#include "game/data/libraries/LibraryBase.h"

namespace tw {

/// A library of one JSON file, whose root key holds the templates by id. A feature derives its own:
///
///     class TauntLibrary : public SimpleLibrary<Taunt> {
///     public:
///         TauntLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, "taunts.json") {}
///     };
///     ioc.registerClass<ISimpleLibrary<Taunt>, TauntLibrary>();
template <class T>
class SimpleLibrary : public LibraryBase, public virtual ISimpleLibrary<T> {
public:
    Ptr<T> itemById(std::string_view id) override { return templateById(id).template as<T>(); }

    Ptr<T> find(const Delegate<bool(const Ptr<T>&)>& predicate, std::string* key = nullptr) override {
        const auto passes = [predicate](const Ptr<Object>& item) { return predicate(item.as<T>()); };
        return findTemplate(passes, key).template as<T>();
    }

protected:
    SimpleLibrary(Ptr<ILog> log, Ptr<ISimpleStorage> storage, std::string libraryFilePath)
        : LibraryBase(std::move(log), std::move(storage), std::move(libraryFilePath), T::staticType()) {}
};

/// The same over a packaged text resource.
template <class T>
class SimpleResourcesLibrary : public SimpleLibrary<T>, public ISimpleResourcesLibrary<T> {
protected:
    SimpleResourcesLibrary(Ptr<ILog> log, Ptr<ISimpleResourcesStorage> storage, std::string libraryFilePath)
        : SimpleLibrary<T>(std::move(log), storage, std::move(libraryFilePath)) {}
};

} // namespace tw
