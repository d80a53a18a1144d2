/*
 * Scrolls a list to a hero portrait, settles UI layouts, puts animators back to idle and answers
 * small questions about windows, buttons and hero order. These are free functions that keep no
 * state of their own; what lasts is written to the objects passed in. The one job that spans
 * frames starts in waitSize, which moves a root off screen and hands a coroutine to the home
 * thread helper; that coroutine later moves the root back by the same offset.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/player/GOUtils.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIUtils {
namespace {

constexpr Vec2 kOffScreen{10000, 10000};

// Waits until two readings a frame apart agree. The empty lastSize differs from any first reading,
// so at least one frame passes: heights read as 0, 80, 120, 120 end the wait at the fourth
// reading.
Routine waitForSteadySize(Ref<RectTransform> element, Ref<RectTransform> root) {
    std::optional<Vec2> lastSize;
    while (element && element->size() != lastSize) {
        lastSize = element->size();
        co_await nextFrame;
    }
    // Either object may have gone during the wait, so both are tested again. Subtracting the
    // offset, instead of restoring a saved position, keeps any move made to the root meanwhile.
    if (element && root) {
        root->setAnchoredPosition(root->anchoredPosition() - kOffScreen);
    }
}

} // namespace

// Moves the content no further than needed to show the portrait, with size.x as the room above its
// local y and size.y as the room below. With y -900, size {100, 150}, a scroll height of 600 and
// the extra menu, top is 800 and bottom 1250: content at 0 goes to 650, content at 1000 goes back
// to 800, and content at 700 stays.
void setScrollPortrateRect(ObjectArg portrait, RectRef content, float scrollHeight, bool isExtraMenu, Vec2 size,
                           bool topScroll) {
    constexpr float kExtraMenuHeight = 200;
    const Vec2 start = content->anchoredPosition();
    const float portraitY = portrait->transform()->localPosition().y;
    const float top = -(size.x + portraitY);
    const float bottom = (isExtraMenu ? kExtraMenuHeight : 0) - (portraitY - size.y);
    // The lower edge is tested first, so topScroll takes effect only when that edge is already
    // within the view.
    if (start.y + scrollHeight < bottom) {
        content->setAnchoredPosition({start.x, bottom - scrollHeight});
    } else if (start.y > top || topScroll) {
        content->setAnchoredPosition({start.x, top});
    }
}

void freezeScrollOnPortrait(ObjectArg portrait, const Ref<ScrollRect>& scroll, Vec2 size) {
    // Movement still running from a swipe would carry the content away from the place set next.
    // Vertical scrolling then stays off until a caller turns it on again.
    scroll->stopMovement();
    setScrollPortrateRect(portrait, scroll->content(), scroll->rectTransform()->size().y, true, size, true);
    scroll->vertical = false;
}

void updateLayout(ObjectArg layoutGroup, bool forceUpd) {
    if (!layoutGroup) {
        return;
    }
    if (forceUpd) {
        Canvas::forceUpdateCanvases();
    }
    LayoutRebuilder::forceRebuild(layoutGroup);
}

// No view of ours calls this now: the tooltip rebuilds its layout at once, which our layout can do, and so measures
// itself in the frame it opens. It stays for a view whose size settles only over several frames, such as one whose
// parts are filled in by a routine.
void waitSize(RectRef element, RectRef root, Action<> onComplete) {
    // The shift comes before the activation, so the root is never active at its real place while
    // its size is still changing. Without a root the wait still runs, and onComplete is still
    // passed along.
    if (root) {
        root->setAnchoredPosition(root->anchoredPosition() + kOffScreen);
        root->object()->setActive(true);
    }
    service<IHomeThreadHelper>()->executeCoroutine(waitForSteadySize(element, root), std::move(onComplete));
}

// The pose is reset after the new parent is set, because a local pose is relative to the parent.
// An empty name leaves the present one.
void placeAtOrigin(ObjectArg target, ObjectArg parent, const std::string& name) {
    target->setParent(parent, false);
    target->transform()->resetLocalPose();
    if (!name.empty()) {
        target->setName(name);
    }
}

void ResetAnimatorToIdle(const Ref<Animator>& animator, const std::string& idleStateName, int idleStateLayer) {
    ResetAnimatorToIdle(animator, animator->parameters(), idleStateName, idleStateLayer);
}

// Parameters go back to their defaults before the idle state is played, so that old values cannot
// lead straight out of it again. A trigger has no default to restore and is cleared instead. The
// shorter overload reads the list from the animator; this one takes a list the caller already
// holds.
void ResetAnimatorToIdle(const Ref<Animator>& animator, const List<AnimatorParameterInfo>& parameters,
                         const std::string& idleStateName, int idleStateLayer) {
    for (const AnimatorParameterInfo& parameter : parameters) {
        switch (parameter.type) {
        case AnimatorParameterType::Bool:
            animator->setBool(parameter.name, parameter.defaultBool);
            break;
        case AnimatorParameterType::Float:
            animator->setFloat(parameter.name, parameter.defaultFloat);
            break;
        case AnimatorParameterType::Int:
            animator->setInteger(parameter.name, parameter.defaultInt);
            break;
        case AnimatorParameterType::Trigger:
            animator->resetTrigger(parameter.name);
            break;
        }
    }
    animator->play(idleStateName, idleStateLayer);
}

// The first test matters when no window is open: a null argument would otherwise equal a null
// current window and count as active.
bool checkActiveDialog(const Ref<IGUIView>& window) {
    return window && window == service<IGUIManager>()->currentWindow();
}

// Only the first active button counts. If it is not interactable nothing is clicked, and later
// buttons are not tried.
void fireClickEventOnActiveButton(const List<Ref<Button>>& buttons) {
    const Ref<Button> button = buttons.find([](const Ref<Button>& it) { return it && it->isActiveAndEnabled(); });
    if (button && button->interactable()) {
        button->onClick();
    }
}

// Both heroes and their goHero must be set, as they are dereferenced unchecked.
int compareActivatableRarityFactionIdent(const Ptr<PlayerHero>& first, const Ptr<PlayerHero>& second) {
    const GOHero& one = *first->goHero;
    const GOHero& other = *second->goHero;
    return GOUtils::compareRarityFactionIdent(one.Rarity, other.Rarity, one.Faction, other.Faction, first->id,
                                              second->id);
}

} // namespace tw::GUIUtils
