/*
 * Opens the window with the list of sites and connects it to its model and to travel on the map.
 * The constructor does all the wiring and then shows the window; from there on, events drive
 * everything. Model updates replace the list, and the window's buttons lead to an attack, a claim
 * or a trip to the site. Closing the window lets go of the model.
 */
#include "game/map/sites/SitesPresenter.h"

#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/map/IRegionTransporter.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/sites/windows/SiteWindowWatcher.h"
#include "game/map/sites/windows/SitesWindow.h"

namespace tw {

SitesPresenter::SitesPresenter(Ptr<IGUIManager> gui, Ptr<ILog> log, Ptr<IGUINotificationAggregator> notifications,
                               Ptr<ISmartFactory<ISitesModel>> models, Ptr<IRegionTransporter> transporter)
    : _log(log),
      _notifications(notifications),
      _transporter(transporter),
      _model(models->create()),
      _view(gui->loadWindow<SitesWindow>()) {
    _model->onSiteUpdated += bind(this, &SitesPresenter::updatePage);
    _view->onTransportToBuilding += bind(this, &SitesPresenter::transport);
    _view->onAttackPvPBuilding += bind(this, &SitesPresenter::attack);
    _view->onClaimReward += bind(this, &SitesPresenter::claim);
    _view->onReadyOnce += bind(this, &SitesPresenter::updatePage);
    // The model starts only once the window is shown, by which time the update handler above is
    // attached.
    _view->onShown += bind(this, [this] { _model->init(); });
    _view->onClosed += bind(this, &SitesPresenter::onViewClosed);
    // Comes last, so that no event of the window is missed.
    _view->show();
}

void SitesPresenter::updatePage() {
    _log->Log(LogTag, "Updating pvp buildings list");
    _view->replace(_model->sites());
}

void SitesPresenter::attack(const std::string& buildingId) {
    _log->LogFormat(LogTag, "Attacking building {0}", buildingId);
    // A failed attack closes the list too, because the window may already be hidden and would
    // otherwise stay loaded out of sight.
    const auto giveUp = [this](const std::string& error) {
        closeView();
        PvPBuildingHelper::onError(error);
    };
    // The model gets three separate steps: one that hides the window, one that closes it, and one
    // for failure.
    _model->attackPvPBuilding(buildingId, bind(_view.get(), &SitesWindow::hide), bind(this, &SitesPresenter::closeView),
                              bind(this, giveUp));
}

void SitesPresenter::claim(const std::string& buildingId, const Action<const Ptr<RecompenseHelper>&>& onReward) {
    _log->LogFormat(LogTag, "Claim reward {0}", buildingId);
    _model->claimReward(buildingId, onReward, &PvPBuildingHelper::onError);
}

void SitesPresenter::transport(const std::string& buildingId) {
    // A refused trip leaves the list open. The watcher is made only when the trip has begun.
    if (_transporter->transportToPvpBuilding(buildingId)) {
        closeView();
        IoCHelper::instantiate<SiteWindowWatcher>();
    }
}

// A hidden window could not finish an animation.
void SitesPresenter::closeView() {
    // The second argument follows whether the window is showing, so a hidden one is closed without
    // animation.
    if (_view) {
        _view->close(true, _view->isShowed());
    }
}

void SitesPresenter::onViewClosed() {
    // Detached before the model is disposed, so that no late update reaches the closed window.
    _model->onSiteUpdated -= bind(this, &SitesPresenter::updatePage);
    _model->Dispose();
    _notifications->removeNotifications(NotificationType::PvPBuildingNew);
}

} // namespace tw
