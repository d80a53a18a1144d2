#include "game/events/faction/views/FactionEventTabButton.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_FIELDS(FactionEventTabButton, _circle, _number, _doneIcon, _lockIcon, _progress);

void FactionEventTabButton::init(int index, int maxValue) {
    _index = index;
    _maxValue = maxValue;
    setSelected(false);
}

void FactionEventTabButton::setSelected(bool selected) {
    TabButton::setSelected(selected);
}

void FactionEventTabButton::update(Statuses status, int curValue) {
    _doneIcon->object()->setActive(status == Statuses::Done);
    _lockIcon->setActive(status == Statuses::Locked);
    _number->object()->setActive(status == Statuses::Progress || status == Statuses::Future);
    _number->setText(std::to_string(_index + 1));

    switch (status) {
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
    if (status != Statuses::Done) {
        _number->setColor(_circle->color());
    }
    button()->setInteractable(status != Statuses::Locked);
    _progress->setText(format("{0}/<size=-20>{1}", curValue, _maxValue));
}

} // namespace tw
