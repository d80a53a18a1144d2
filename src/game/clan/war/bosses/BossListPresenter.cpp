/*
 * Opens the window that lists the clan's bosses and splits them into those that can be reached and
 * those that are not available. Both lists are filled from the clan events catalogue before the
 * window receives them, and each row the window reports gets a presenter of its own.
 */
#include "game/clan/war/BossListPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/war/bosses/BossPresenter.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/bosses/BossWindows.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

BossListPresenter::BossListPresenter(Ptr<IGUIManager> guiManager)
    : _guiManager(std::move(guiManager)),
      _available(make<ItemsListViewModel<Ptr<ClanEventWrapper>>>()),
      _unavailable(make<ItemsListViewModel<Ptr<ClanEventWrapper>>>()) {
    _window = _guiManager->loadWindow<BossListWindow>();
    // Subscribed before init and show, so that rows set up during either call already find their
    // handler.
    _window->onSetData += bind(this, &BossListPresenter::setBossData);
    update();
    _window->init(_available, _unavailable);
    _window->show();
}

void BossListPresenter::update() {
    const Ptr<ISimpleLibrary<ClanEventTemplate>> catalogue = service<ISimpleLibrary<ClanEventTemplate>>();
    List<Ptr<ClanEventWrapper>> available;
    List<Ptr<ClanEventWrapper>> unavailable;
    for (const std::string& key : catalogue->keys()) {
        if (catalogue->itemById(key)->type != ClanEventType::boss) {
            continue;
        }
        // The wrapper works out the state from the key; a boss in any state but not_available,
        // cooldown included, goes to the available list.
        const auto boss = make<ClanEventWrapper>(key);
        (boss->state() == ClanEventWrapper::ClanEventState::not_available ? unavailable : available).push_back(boss);
    }
    _available->replace(std::move(available));
    _unavailable->replace(std::move(unavailable));
}

// The row's presenter lives as long as the events model holds its update, which stops once the row is gone.
void BossListPresenter::setBossData(const Ptr<ClanEventWrapper>& boss, const Ref<BossViewItem>& row) {
    row->object()->setName(boss->ident);
    // With no enemies and no mediator given, the row shows unknown heroes and BossPresenter makes
    // its own mediator when the player attacks.
    IoCHelper::instantiate<BossPresenter>()->init(row, boss->ident, {}, nullptr);
}

} // namespace tw
