/*
 * Lets the player pick an enemy, by arrows in the scene or by the portraits in the health panel,
 * and reports the pick through `gestureData`. The arrow selector subscribes to its arrows in
 * `startGesture`, the portrait selector already in `setParameters`. Both routes meet in `onTouch`,
 * which drops a pick unless the gesture is active. A portrait pick also closes the selector at
 * once, while arrows are shrunk away through `animateHideScale`.
 */
#include "game/battle/scene/gestures/GestureMultiSelect.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {
namespace {

constexpr float kArrowHideSeconds = 0.2f;

} // namespace

TW_FIELDS(GestureSelectArrow, selectId);

void GestureSelectArrow::frameUpdate() {
    if (Input::pointerDown()) {
        onClick(selectId);
    }
}

TW_TABLE(GestureMultiSelect) {
    TW_MEMBERS(_hateColor);
    TW_OPTIONAL(selectButtons);
}

void GestureMultiSelect::setParameters(const SelectorParameters& parameters) {
    for (int index = 0; index < selectButtons.count(); ++index) {
        // With a `liveCount` of 3 and five arrows, indices 0 to 2 are switched on and 3 and 4 off.
        selectButtons[index]->object()->setActive(index < parameters.liveCount);
        if (parameters.hatedIds.contains(index)) {
            setHate(selectButtons[index]);
        }
    }
}

void GestureMultiSelect::startGesture() {
    Gesture::startGesture();
    for (const Ref<GestureSelectArrow>& arrow : selectButtons) {
        // Removing first keeps one subscription for each arrow however often the gesture starts;
        // otherwise a second start would make one press call `onTouch` twice.
        arrow->onClick.removeAll(this);
        arrow->onClick += bind(this, &GestureMultiSelect::onTouch);
    }
}

void GestureMultiSelect::onTouch(int buttonId) {
    if (_isActive) {
        _selectedButtonId = buttonId;
        gestureData(buttonId);
    }
}

void GestureMultiSelect::setHate(const Ref<GestureSelectArrow>& arrow) {
    if (const Ref<MeshRenderer> renderer = arrow->getComponentInChildren<MeshRenderer>(true)) {
        const Ptr<Material> material = renderer->material();
        // Only the tint changes: the material's own alpha is kept, so a translucent arrow stays
        // translucent.
        material->setColor(_hateColor.withAlpha(material->color().a));
    }
}

void GestureMultiSelect::animateHideScale(int arrowId) {
    TweenOptions options{.time = kArrowHideSeconds, .ease = EaseCurveType::easeInBack, .ignoreTimeScale = true};
    // Only the chosen arrow carries the callback, so the widget hides when that arrow has shrunk.
    // While nothing is chosen the id is -1, which matches no arrow.
    if (arrowId == _selectedButtonId) {
        options.onComplete = bind(this, &GestureMultiSelect::animateHide);
    }
    Tweens::scaleTo(selectButtons[arrowId], {}, options);
}

TW_FIELDS(GestureMultiSelect2D, _panel, _prompt);

void GestureMultiSelect2D::setParameters(const SelectorParameters& parameters) {
    _selectedButtonId = -1;
    for (const Ref<BattlePortrait>& portrait : _panel->getBattlePortraits(HeroSide::Enemy)) {
        // Only our own listener goes: the portrait hears its button too. Every portrait template has one.
        portrait->button->onClick.removeAll(this);
        portrait->button->onClick += bind(this, [this, portrait] { choose(portrait); });
        portrait->toggleActiveSelector(true);
        portrait->setIsPortraitActive(true);
        portrait->saturate();
        portrait->toggleSelectorParticle(true, parameters.hatedIds.contains(portrait->heroId));
    }
    _prompt->setActive(true);
    _panel->updatePortraitsPositions();
}

// The order matters: `animateHide` compares each portrait with `_battlePortrait`, and `onTouch`
// still needs `_isActive`, which `stopGesture` clears.
void GestureMultiSelect2D::choose(const Ref<BattlePortrait>& portrait) {
    _battlePortrait = portrait;
    onTouch(portrait->heroId);
    stopGesture();
}

void GestureMultiSelect2D::frameUpdate() {
    if (_isActive && !_gestureIsPaused && isTimeOver()) {
        stopGesture();
    }
}

void GestureMultiSelect2D::stopGesture() {
    animateHide();
    _isActive = false;
}

void GestureMultiSelect2D::animateHide() {
    for (const Ref<BattlePortrait>& portrait : _panel->getBattlePortraits(HeroSide::Enemy)) {
        portrait->toggleSelectorParticle(false, false);
        portrait->toggleActiveSelector(false);
        portrait->setIsPortraitActive(false);
        if (portrait == _battlePortrait) {
            portrait->toggleActive(true);
        } else {
            portrait->desaturate();
        }
        portrait->button->onClick.removeAll(this);
    }
    _prompt->setActive(false);
    _panel->updatePortraitsPositions();
    Gesture::animateHide();
}

} // namespace tw
