/*
 * Declares the presenter of the sites list, which works without further calls: creating it loads
 * and shows the window, and its private handlers answer the events of the window and the model.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/IIoC.h"

namespace tw {

class IGUIManager;
class IRegionTransporter;
class IGUINotificationAggregator;
class ILog;
class ISitesModel;
class SitesWindow;
struct RecompenseHelper;

/// Opens the list of PvP sites, and serves it until it has closed.
class SitesPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "SitesPresenter";

    SitesPresenter(Ptr<IGUIManager> gui, Ptr<ILog> log, Ptr<IGUINotificationAggregator> notifications,
                   Ptr<ISmartFactory<ISitesModel>> models, Ptr<IRegionTransporter> transporter);

private:
    void updatePage();
    void attack(const std::string& buildingId);
    // The window supplies the reward action, so it decides how a claimed reward is shown.
    void claim(const std::string& buildingId, const Action<const Ptr<RecompenseHelper>&>& onReward);
    void transport(const std::string& buildingId);
    void closeView();
    void onViewClosed();

    Ptr<ILog> _log;
    Ptr<IGUINotificationAggregator> _notifications;
    Ptr<IRegionTransporter> _transporter;
    // Made by the factory for this presenter alone, which also disposes it.
    Ptr<ISitesModel> _model;
    Ref<SitesWindow> _view;
};

} // namespace tw
