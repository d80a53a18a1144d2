/*
 * Runs one session of composing a defence team, passing the window's requests to the model and the
 * model's state back to the window. Each removal or swap goes to the model first and is then drawn
 * by refresh, so the price, the weights and the changed flag on show come from the model. accept
 * sends the new team, and closing the window ends the session through Dispose.
 */
#include "game/events/defenders/PrepareDefendersPresenter.h"

#include "game/data/heroes/PlayerHero.h"
#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/events/defenders/PrepareDefendersWindow.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

PrepareDefendersPresenter::PrepareDefendersPresenter(Ptr<IGUIManager> guiManager)
    : _guiManager(std::move(guiManager)) {}

void PrepareDefendersPresenter::init() {
    if (_isInited) {
        return;
    }
    // Must come before setModels, since the model has no team or hero list to hand over until
    // composing has begun.
    _model->prepareChanges();
    _model->onDefendersChanged += bind(this, [this](bool) { refresh(); });
    _view = _guiManager->loadWindow<PrepareDefendersWindow>();
    _view->setModels(_model->newTeamList(), _model->availableHeroesModel());
    _view->onHeroRemove += bind(this, [this](const std::string& id) {
        _model->removeHero(id);
        refresh();
    });
    _view->onHeroesSwap += bind(this, [this](const std::string& replaced, const std::string& added) {
        _model->swapHero(replaced, added);
        refresh();
    });
    _view->onChangeTeam += bind(this, &PrepareDefendersPresenter::accept);
    _view->onClosing += bind(this, [this](const auto&) { Dispose(); });
    _view->onShow += bind(this, [this](const auto&) { refresh(); });
    _view->show();
    refresh(true);
    _isInited = true;
}

void PrepareDefendersPresenter::refresh(bool instant) {
    // Once disposeChanges has run there is no composed team, so a late call ends here.
    if (!_view || !_model->newTeamList()) {
        return;
    }
    bool isChanged = false;
    const Ptr<RecompenseHelper> price = _model->getChangePrice(isChanged);
    const List<Ptr<PlayerHero>> team = _model->newTeamList()->current();
    _view->setAcceptButtonState(price, team.size() >= std::size_t(PrepareDefendersWindow::TeamSize), isChanged);
    _view->setNextWeight(_model->getStartWeight(), _model->getCurrentWeight(), isChanged, instant);
}

void PrepareDefendersPresenter::accept() {
    const List<Ptr<PlayerHero>> team = _model->newTeamList()->current();
    if (team.size() < std::size_t(PrepareDefendersWindow::TeamSize)) {
        Tooltip::show("defenders_not_full", _view->toolTipButton());
        return;
    }
    bool isChanged = false;
    // Called for the flag alone: a team merely put in another order closes the window without
    // being sent.
    _model->getChangePrice(isChanged);
    if (isChanged) {
        _model->defendersChangeTeam(team.map([](const Ptr<PlayerHero>& hero) { return hero->id; }));
    }
    _view->close(true, true);
}

void PrepareDefendersPresenter::Dispose() {
    if (!_isInited) {
        return;
    }
    // Cleared first, so a second call does nothing and init can start a new session.
    _isInited = false;
    _model->disposeChanges();
    _model->onDefendersChanged.removeAll(this);
}

} // namespace tw
