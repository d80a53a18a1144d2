/*
 * Feeds the window of one VIP track from the player's state. The constructor loads the window,
 * attaches the handlers, shows the window and fills it through updateView. Later model updates,
 * and hero updates on the Collection track, take the same path until the window's closing runs
 * disconnect.
 */
#include "game/store/vip/VIPStatusInfoPresenter.h"

#include "base/Numbers.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/store/vip/IVIPStatusModel.h"
#include "game/store/vip/VIPStatusInfoWindow.h"

namespace tw {

namespace {

constexpr char kPremiumAllTime[] = "prem_all_time";

} // namespace

VIPStatusInfoPresenter::VIPStatusInfoPresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                                               Ptr<IVIPStatusModel> model, Ptr<IHeroCollectionModel> heroes,
                                               GOVIPStatusType type, const std::string& titleKey)
    : _playerState(std::move(playerState)), _model(std::move(model)), _heroes(std::move(heroes)), _type(type) {
    _window = guiManager->loadWindow<VIPStatusInfoWindow>();
    _window->init(titleKey);
    _window->onClosing += bind(this, &VIPStatusInfoPresenter::disconnect);
    _model->onDataUpdate += bind(this, &VIPStatusInfoPresenter::updateView);
    // Only the Collection track takes its progress from the heroes, so only it has to follow their
    // changes.
    if (type == GOVIPStatusType::Collection) {
        _heroes->onHeroUpdated += bind(this, &VIPStatusInfoPresenter::updateView);
    }
    _window->show();
    updateView();
}

void VIPStatusInfoPresenter::updateView() {
    const Ptr<GOPlayer> player = _playerState->state();
    // Nothing is sent while the state has no VIP status or once the window reference is empty.
    if (!player->vip_status || !_window) {
        return;
    }
    VIPStatusInfo info{.type = _type, .currentLevel = player->vip_status->getValue(_type)};
    info.settings = BonusesHelper::getDataForType(BonusesHelper::VIPStatusSettingsData(), _type);
    if (_type == GOVIPStatusType::Collection) {
        info.progressValue = player->heroes ? player->heroes->total_hero_weight : 0;
    } else {
        // A counter that was never set is absent from the map and counts as 0. A stored fraction
        // is cut off, as the window works in whole numbers.
        const float* premium = player->counters.find(kPremiumAllTime);
        info.progressValue = premium ? truncateToInt(*premium) : 0;
    }
    // The order matters: setData drops the old cards, which makes updateData build the carousel
    // again from the new info.
    _window->setData(info);
    _window->updateData();
}

void VIPStatusInfoPresenter::disconnect() {
    _model->onDataUpdate -= bind(this, &VIPStatusInfoPresenter::updateView);
    _heroes->onHeroUpdated -= bind(this, &VIPStatusInfoPresenter::updateView);
}

} // namespace tw
