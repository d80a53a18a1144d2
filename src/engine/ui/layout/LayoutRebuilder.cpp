/*
 * Collects the objects whose layout is out of date and lays them out together. `markDirty()`
 * climbs through the enclosing groups to a root and queues it. `flush()` rebuilds the queued
 * roots, outer ones first, until none is left or the rounds run out, and then runs the waiting
 * callbacks. A rebuild measures children before parents and arranges parents before children, and
 * finishes the width before it starts on the height. All of it shares one `State`.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/Console.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <limits>

namespace tw::LayoutRebuilder {
namespace {

/// Layouts that keep resizing each other must not hang the frame; what is left waits for the next.
constexpr int kMostRounds = 16;

struct State {
    List<Ref<SceneObject>> dirtyRoots;
    List<Action<>> callbacks;
    const SceneObject* rebuilding = nullptr;
};

State& state() {
    static State instance;
    return instance;
}

template <class T>
Ref<T> enabledOn(const SceneObject* object) {
    const Ref<T> component = object ? object->getComponent<T>() : nullptr;
    return component && component->enabled() ? component : nullptr;
}

// `ThroughGroups` does not descend below an object without an enabled group, where `markDirty()`
// stops climbing too; `Everything` goes down to all active descendants.
enum class Reach { ThroughGroups, Everything };

template <class Step>
void forChildren(const SceneObject& object, bool descend, Step step) {
    if (descend) {
        for (const Ref<SceneObject>& child : object.children()) {
            if (child && child->activeSelf()) {
                step(*child);
            }
        }
    }
}

void fit(const SceneObject& object, int axis) {
    if (const auto fitter = enabledOn<ContentSizeFitter>(&object)) {
        fitter->fit(axis);
    }
}

/// Fitters act on the way up, so that a group sees the fitted size of a child that it does not control.
void measure(const SceneObject& object, int axis, Reach reach) {
    const auto group = enabledOn<LayoutGroup>(&object);
    forChildren(object, group || reach == Reach::Everything, [&](auto& child) { measure(child, axis, reach); });
    if (group) {
        group->measure(axis);
    }
    fit(object, axis);
}

void arrange(const SceneObject& object, int axis, Reach reach) {
    const auto group = enabledOn<LayoutGroup>(&object);
    if (group) {
        group->arrange(axis);
    }
    forChildren(object, group || reach == Reach::Everything, [&](auto& child) { arrange(child, axis, reach); });
}

void rebuild(const SceneObject& root, Reach reach) {
    // Kept and restored at the end, since a step may call `forceRebuild()` inside this rebuild.
    const SceneObject* outer = std::exchange(state().rebuilding, &root);
    try {
        for (int axis = 0; axis < 2; ++axis) {
            measure(root, axis, reach);
            arrange(root, axis, reach);
        }
    } catch (...) {
        // One failing root is reported, and the others still get their layout.
        Console::exception("laying out " + root.path());
    }
    state().rebuilding = outer;
}

int depthOf(const Ref<SceneObject>& object) {
    return object ? 1 + depthOf(object->parent()) : 0;
}

} // namespace

void markDirty(ObjectArg object) {
    SceneObject* root = object.get();
    if (!root || !root->activeInHierarchy()) {
        return;
    }
    while (enabledOn<LayoutGroup>(root->parentPointer())) {
        root = root->parentPointer();
    }
    const bool laysOut = enabledOn<LayoutGroup>(root) || enabledOn<ContentSizeFitter>(root);
    // Arranging changes children, which can mark this same root again; without the check a rebuild
    // could keep queueing the next.
    if (laysOut && root != state().rebuilding && !state().dirtyRoots.contains(root)) {
        state().dirtyRoots.push_back(root);
    }
}

void forceRebuild(ObjectArg object) {
    if (object) {
        rebuild(*object, Reach::Everything);
    }
}

void flush() {
    if (isRebuilding()) {
        return;
    }
    for (int round = 0; round < kMostRounds && !state().dirtyRoots.empty(); ++round) {
        // Taking the list first lets roots marked during this round queue for the next one.
        List<Ref<SceneObject>> roots = std::exchange(state().dirtyRoots, {});
        roots.sortBy(&depthOf);
        for (const Ref<SceneObject>& root : roots) {
            if (root && root->activeInHierarchy()) {
                // An outer root done earlier in this round may have marked this one again; the
                // rebuild now due covers that.
                state().dirtyRoots.remove(root);
                rebuild(*root, Reach::ThroughGroups);
            }
        }
    }
    // Callbacks added by these wait for the next flush.
    for (const Action<>& callback : std::exchange(state().callbacks, {})) {
        try {
            callback();
        } catch (...) {
            Console::exception("a call after the layout");
        }
    }
}

bool isRebuilding() {
    return state().rebuilding != nullptr;
}

void callAfterLayout(Action<> callback) {
    state().callbacks.push_back(std::move(callback));
}

LayoutSizes sizesOf(ObjectArg object, int axis) {
    static constexpr std::array kSizes = {&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible};
    LayoutSizes result{0, 0, 0};
    std::array<int, kSizes.size()> priorities;
    priorities.fill(std::numeric_limits<int>::min());
    for (const Ptr<Component>& component : object->componentList()) {
        const auto* element = component->enabled() ? dynamic_cast<const ILayoutElement*>(component.get()) : nullptr;
        const LayoutSizes asked = element ? element->layoutSizes(axis) : LayoutSizes();
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            // Each size is decided by itself, and of equal priorities the later component wins. If
            // a group (priority 1) asks for minimum 120 and preferred 300, and a `LayoutElement`
            // (priority 2) only for preferred 80, the minimum is 120 and the preferred 80, which
            // is then raised to 120.
            if (asked.*kSizes[i] >= 0 && element->layoutPriority() >= priorities[i]) {
                priorities[i] = element->layoutPriority();
                result.*kSizes[i] = asked.*kSizes[i];
            }
        }
    }
    result.preferred = std::max(result.preferred, result.min);
    return result;
}

// Drops queued roots and callbacks without running them.
void reset() {
    state() = {};
}

} // namespace tw::LayoutRebuilder
