/*
 * Answers lookups in the scene tree by path, name, tag or component class. Searches over the
 * loaded scenes run through `walkScenes` and `walk`, which hand objects to a visitor until it
 * returns true. Component searches gather raw pointers in `search`, which the header's templates
 * cast to the wanted type, and their tests go through a cache of cast results. `find` and
 * `findDescendant` pay no heed to whether an object is switched on, whereas `findActive` and
 * `findWithTag` pass over what is off.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInternals.h"

#include <typeinfo>
#include <unordered_map>

namespace tw {

namespace {

/// A test is a cast to a class or an interface, whose answer depends on the component's class alone. A cast compares
/// class names along the hierarchy, which over every component of the scenes costs as much as a whole frame's work, so
/// each answer is remembered by the test and the component's class.
class KnownCasts {
public:
    bool passes(bool (*test)(Component*), Component* component) {
        // Dereferencing makes `typeid` give the component's own class rather than `Component`. The
        // pointer must not be null, or `typeid` throws.
        const Key key{test, &typeid(*component)};
        // The false is a placeholder: a new entry gets its real answer below before it is
        // returned.
        const auto [entry, isNew] = _answers.try_emplace(key, false);
        if (isNew) {
            entry->second = test(component);
        }
        return entry->second;
    }

private:
    struct Key {
        bool (*test)(Component*);
        const std::type_info* type;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            constexpr std::size_t kMultiplier = 1000003;
            return std::hash<const void*>()(reinterpret_cast<const void*>(key.test)) * kMultiplier +
                   std::hash<const void*>()(key.type);
        }
    };

    std::unordered_map<Key, bool, KeyHash> _answers;
};

bool passes(bool (*test)(Component*), Component* component) {
    // One cache per thread needs no lock. It grows only with the pairs of test and class met, not
    // with the number of components.
    thread_local KnownCasts known;
    return known.passes(test, component);
}

/// Depth first, parents before children, until `visit` returns true.
template <class Visit>
bool walk(const std::vector<Ptr<SceneObject>>& objects, bool includeInactive, const Visit& visit) {
    // This loops over the live child lists, so a visitor must not add, remove or reorder objects.
    for (const Ptr<SceneObject>& object : objects) {
        // An object that is off hides its whole subtree, so the own flag of each object is enough
        // on the way down from a root.
        if (!includeInactive && !object->activeSelf()) {
            continue;
        }
        if (visit(*object) || walk(object->childList(), includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class Visit>
void walkScenes(bool includeInactive, const Visit& visit) {
    for (const Ref<Scene>& scene : Scenes::internal::withPersistent()) {
        if (walk(scene->rootList(), includeInactive, visit)) {
            return;
        }
    }
}

// Matches from the end upwards, so a path may start at any ancestor. For "Panel/Ok" and an object
// "Ok", "Panel/" remains, and the parent is tested against "Panel". For "BigOk", "Big" remains
// without a slash, and the match fails.
bool pathEndsWith(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.name())) {
        return false;
    }
    path.remove_suffix(object.name().size());
    if (path.empty()) {
        return true;
    }
    const SceneObject* parent = object.parentPointer();
    return path.ends_with('/') && parent && pathEndsWith(*parent, path.substr(0, path.size() - 1));
}

} // namespace

Ref<SceneObject> SceneObject::findActive(std::string_view path) {
    Ref<SceneObject> found;
    walkScenes(false, [&](SceneObject& object) {
        if (pathEndsWith(object, path)) {
            found = &object;
        }
        return static_cast<bool>(found);
    });
    return found;
}

List<Ref<SceneObject>> SceneObject::findWithTag(std::string_view tag) {
    List<Ref<SceneObject>> found;
    walkScenes(false, [&](SceneObject& object) {
        if (object.tag() == tag) {
            found.emplace_back(&object);
        }
        // Never stopping the walk is what collects every match.
        return false;
    });
    return found;
}

Ref<SceneObject> SceneObject::find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::size_t slash = path.find('/');
    // Without a slash the rest is empty, and the recursive call returns the child itself. "Frame/"
    // therefore finds the same as "Frame".
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const Ptr<SceneObject>& child : _children) {
        if (child->_name != path.substr(0, slash)) {
            continue;
        }
        // Siblings may share a name: if the first "Frame" has no "Title", the loop goes on to the
        // next "Frame".
        if (const Ref<SceneObject> found = child->find(rest)) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::findDescendant(std::string_view name) const {
    std::vector<const SceneObject*> queue{this};
    // The queue grows while it is read, hence the index instead of iterators. Reading it in order
    // visits level by level, which makes the first match the nearest.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const Ptr<SceneObject>& child : queue[i]->_children) {
            if (child->_name == name) {
                return child;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* SceneObject::ownComponent(Test test) const {
    for (const Ptr<Component>& component : _components) {
        if (passes(test, component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

SceneObject::Found SceneObject::search(const SceneObject* start, Reach reach, bool includeInactive, Test test,
                                       bool firstOnly) {
    Found found;
    const auto visit = [&](const SceneObject& object) {
        for (const Ptr<Component>& component : object._components) {
            if (passes(test, component.get())) {
                found.push_back(component.get());
            }
        }
        // An object's components are all tested before the walk stops, so even with `firstOnly`
        // there may be several results; the first one counts.
        return firstOnly && !found.empty();
    };
    // This case comes first because `start` is null here.
    if (reach == Reach::Everywhere) {
        walkScenes(includeInactive, visit);
    } else if (visit(*start) || reach == Reach::Self) {
        return found;
    } else if (reach == Reach::Down) {
        walk(start->_children, includeInactive, visit);
    } else {
        // An ancestor that is off is skipped but the climb goes on, unlike the way down, where it
        // hides all below it.
        for (const SceneObject* above = start->_parent; above; above = above->_parent) {
            if ((includeInactive || above->_activeSelf) && visit(*above)) {
                break;
            }
        }
    }
    return found;
}

} // namespace tw
