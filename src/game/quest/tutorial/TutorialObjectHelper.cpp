/*
 * Keeps the tutorial's pointers in three static lists and shows only the top-ranked of each. A
 * pointer calls updateTutorialObjects at its start and again, with priority -1, on its
 * destruction; each call ranks that pointer's list afresh, switches its members on or off and
 * raises the event for the visible ones. The questions about hands are answered from the list or,
 * for the areas on screen, from the scenes.
 */
#include "game/quest/tutorial/TutorialObjectHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/quest/tutorial/ITutorialObject.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"

#include <algorithm>

namespace tw {
namespace {

using Pointers = List<Ref<ITutorialObject>>;

struct Lists {
    Pointers arrows;
    Pointers tips; // and hints, which compete with them
    Pointers hands;
};

Lists& lists() {
    static Lists all;
    return all;
}

// Gives null for a pointer of another kind, which updateTutorialObjects then ignores.
Pointers* listOf(const Ref<ITutorialObject>& pointer) {
    if (pointer.as<TutorialArrow>()) {
        return &lists().arrows;
    }
    if (pointer.as<TutorialTip>() || pointer.as<TutorialHint>()) {
        return &lists().tips;
    }
    return pointer.as<TutorialHand>() ? &lists().hands : nullptr;
}

} // namespace

Event<const Ref<ITutorialObject>&>& TutorialObjectHelper::onTutorialObjectEnabled() {
    static Event<const Ref<ITutorialObject>&> event;
    return event;
}

void TutorialObjectHelper::updateTutorialObjects(const Ref<ITutorialObject>& tutorialObject) {
    Pointers* const list = listOf(tutorialObject);
    if (!list) {
        return;
    }
    // A listed pointer is not added twice, so it can call again to be ranked anew after its
    // priority has changed.
    if (!list->contains(tutorialObject)) {
        list->push_back(tutorialObject);
    }
    if (tutorialObject->objectPriority() == -1) {
        list->remove(tutorialObject);
    }
    // Has to come before the ranking, which dereferences every entry.
    list->removeIf([](const Ref<ITutorialObject>& pointer) { return !pointer; });
    // Priorities of 1, 3 and 3 give a top of 3: the first pointer is hidden and the other two both
    // show. Starting at 0 means that a list of negative priorities shows nothing.
    int top = 0;
    for (const Ref<ITutorialObject>& pointer : *list) {
        top = std::max(top, pointer->objectPriority());
    }
    // Walks a copy, because activating an object or raising the event can lead back here, and a
    // change of the list itself would invalidate the loop's iterators.
    for (const Ref<ITutorialObject>& pointer : Pointers(*list)) {
        const bool visible = pointer->objectPriority() >= top;
        if (const Ref<TutorialTip> tip = pointer.as<TutorialTip>()) {
            tip->changeLinkedObjectsVisible(visible);
        }
        pointer->gameObject()->setActive(visible);
        if (visible) {
            onTutorialObjectEnabled()(pointer);
        }
    }
}

bool TutorialObjectHelper::isActive() {
    // Listed pointers count even while they are hidden.
    return !lists().arrows.empty() || !lists().tips.empty() || !lists().hands.empty();
}

Ref<TutorialHand> TutorialObjectHelper::currentHand() {
    for (const Ref<ITutorialObject>& hand : lists().hands) {
        if (hand && hand->gameObject()->activeInHierarchy()) {
            return hand.as<TutorialHand>();
        }
    }
    return nullptr;
}

// Every hand in the scene, not only the listed ones: a hand shown at priority -1 takes no part in the ranking. The
// hand's picture reaches past its own rectangle, the finger towards the target and the palm away from it.
List<Rect> TutorialObjectHelper::pointedAreas() {
    List<Rect> areas;
    // A toast asks in every frame that it waits.
    if (!TutorialHand::anyInScenes()) {
        return areas;
    }
    for (const Ref<TutorialHand>& hand : SceneObject::findAllOfType<TutorialHand>()) {
        if (!hand->object()->activeInHierarchy()) {
            continue;
        }
        // Starts from the hand's own rectangle and grows to take in its images and then its
        // parent, which is what it points at.
        Rect area = RectTransform::of(hand->object())->screenRect();
        for (const Ref<Image>& image : hand->object()->getComponentsInChildren<Image>()) {
            area = area.united(RectTransform::of(image->object())->screenRect());
        }
        if (const Ref<SceneObject> target = hand->object()->parent()) {
            if (const Ref<RectTransform> rect = RectTransform::of(target)) {
                area = area.united(rect->screenRect());
            }
        }
        areas.push_back(area);
    }
    return areas;
}

bool TutorialObjectHelper::pointsInto(const Rect& area) {
    return pointedAreas().any([&](const Rect& pointed) { return pointed.overlaps(area); });
}

} // namespace tw
