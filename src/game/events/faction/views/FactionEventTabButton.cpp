/*
 * Draws a stage's tab from two inputs: whether it is selected, which picks the background picture,
 * and its status, which picks the mark, the colours and whether it can be tapped. init must come
 * before the others, as the picture, the number and the goal total depend on what it stores.
 */
#include "game/events/faction/views/FactionEventTabButton.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

namespace {

// The pictures of the later stages are wider by this much on the left, where they slip under the tab before them.
constexpr float UnderlapWidth = 20;

} // namespace

TW_FIELDS(FactionEventTabButton, _background, _circle, _number, _doneIcon, _lockIcon, _progress);

void FactionEventTabButton::init(int index, int maxValue) {
    _index = index;
    _maxValue = maxValue;
    const Ref<RectTransform> rect = _background->rectTransform();
    // Stage 0 starts at its own left edge, while later ones start 20 units further left.
    rect->setOffsetMin({index == 0 ? 0.0f : -UnderlapWidth, rect->offsetMin().y});
    setSelected(false);
}

void FactionEventTabButton::setSelected(bool selected) {
    TabButton::setSelected(selected);
    showBackground(selected);
}

// A stage past the drawn pictures keeps the one it has rather than going blank.
void FactionEventTabButton::showBackground(bool selected) {
    if (const Ptr<Sprite> sprite = Assets::find<Sprite>(backgroundPath(_index, selected))) {
        _background->setSprite(sprite);
    }
}

std::string FactionEventTabButton::backgroundPath(int index, bool selected) {
    // File names count from 1: index 2 gives tab3 when selected and tab3_frame otherwise.
    return format("{0}{1}{2}{3}", SpritesPath, "tab", index + 1, selected ? "" : "_frame");
}

void FactionEventTabButton::update(Statuses status, int curValue) {
    _doneIcon->object()->setActive(status == Statuses::Done);
    _lockIcon->setActive(status == Statuses::Locked);
    _number->object()->setActive(status == Statuses::Progress || status == Statuses::Future);
    _number->setText(std::to_string(_index + 1));

    switch (status) {
    // The circle borrows the done icon's colour, so the two match.
    case Statuses::Done:
        _circle->setColor(_doneIcon->color());
        break;
    case Statuses::Progress:
        _circle->setColor(Color::rgb(ProgressColor));
        break;
    default:
        _circle->setColor(Color::white());
        break;
    }
    // Runs after the switch because the number copies the colour just given to the circle.
    if (status != Statuses::Done) {
        _number->setColor(_circle->color());
    }
    button()->setInteractable(status != Statuses::Locked);
    _progress->setText(format("{0}/<size=-20>{1}", curValue, _maxValue));
}

} // namespace tw
