#include "game/heroes/development/boosters/BoosterWaits.h"

#include "game/heroes/development/boosters/IBoosterScreenView.h"

namespace tw {

ContinueClick::ContinueClick(IBoosterScreenView& view) : _view(&view) {
    _view->onContinue += bind(this, &ContinueClick::tapped);
}

// The wait is dropped with its routine, which the screen outlives.
ContinueClick::~ContinueClick() = default;

void ContinueClick::tapped() {
    _view->onContinue -= bind(this, &ContinueClick::tapped);
    _tapped = true;
}

ContinueClickOrCondition::ContinueClickOrCondition(IBoosterScreenView& view, Delegate<bool()> condition)
    : ContinueClick(view), _condition(std::move(condition)) {}

} // namespace tw
