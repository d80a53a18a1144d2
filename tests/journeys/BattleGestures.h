#pragma once

#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/scene/gestures/GestureClick.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/data/heroes/BattleEnums.h"
#include "support/game/Journey.h"

namespace tw {

/// The gesture that the battle on show asks for now; none between two.
inline Ref<ISpecialGesture> askedGesture() {
    const List<Ref<GestureManagerView>> managers = SceneObject::findAllOfType<GestureManagerView>();
    const Ref<ISpecialGesture> gesture = managers.empty() ? nullptr : managers[0]->currentGesture();
    return gesture && gesture->isActive() ? gesture : nullptr;
}

/// The first tactic of the open choice that a finger reaches, if a choice is open.
inline Ref<TacticIcon> offeredTactic(Journey& journey) {
    for (const Ref<TacticIcon>& tactic : SceneObject::findAllOfType<TacticIcon>()) {
        if (tactic->tacticId >= 0 && journey.canTap(tactic->object()->path())) {
            return tactic;
        }
    }
    return nullptr;
}

/// Does what the battle on show asks for now, as a player who watches it would: takes the first tactic offered,
/// chooses the first enemy that can be chosen, swipes the way shown, and taps a bar once it stands in a zone of at
/// least `least`. Whether it played a gesture (a swipe or a bar's tap).
inline bool playWhatTheBattleAsks(Journey& journey, QTEResult least = QTEResult::Good) {
    if (const Ref<TacticIcon> tactic = offeredTactic(journey)) {
        journey.tap(tactic->object());
        return false;
    }
    const Ref<ISpecialGesture> gesture = askedGesture();
    if (!gesture) {
        return false;
    }
    if (gesture.as<GestureMultiSelect2D>()) {
        for (const Ref<BattlePortrait>& portrait : SceneObject::findAllOfType<BattlePortrait>()) {
            if (!portrait->isPlayer() && portrait->isPortraitActive() && journey.canTap(portrait->object()->path())) {
                journey.tap(portrait->object());
                return false;
            }
        }
        return false;
    }
    const std::string name = gesture->gestureRectTransform()->object()->name();
    if (name.starts_with("Swipe")) {
        const Vec2 centre = Screen::size() / 2;
        const Vec2 way = name == "SwipeLeft"    ? Vec2(-1, 0)
                         : name == "SwipeRight" ? Vec2(1, 0)
                         : name == "SwipeUp"    ? Vec2(0, 1)
                                                : Vec2(0, -1);
        journey.dragBetween(centre - way * 150, centre + way * 150, 0.15f);
        return true;
    }
    if (const Ref<GestureClick> click = gesture.as<GestureClick>();
        click && static_cast<int>(click->gradeOfTapNow()) >= static_cast<int>(least)) {
        journey.tapAt(Screen::size() / 2);
        return true;
    }
    return false;
}

/// Plays the battle on show until its end window has come in and settled.
inline void playToTheEndWindow(Journey& journey) {
    journey.waitUntil(
        [&] {
            playWhatTheBattleAsks(journey);
            return journey.topWindowName().starts_with("BattleEndWindow");
        },
        600);
    journey.waitForInterface();
}

} // namespace tw
