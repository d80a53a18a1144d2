#pragma once

#include "engine/scene/Component.h"

namespace tw {

class IEventDispatcher;
class IGUIManager;
class IHomeThreadHelper;
class ILocalization;
class IPvPBuildingModel;
class PVPBuildingWindow;
class SiteCountdown;
struct GOMissionHero;
struct PvPBuildingData;
struct PvPBuildingWrapper;

/// Keeps a site's window in step with the site, and sends the window's requests. It owns the model that it is given.
class PvPBuildingPresenter : public virtual Object {
public:
    static void open(const Ptr<IPvPBuildingModel>& model);
    /// The window of a site that the player cannot visit yet, which needs no presenter.
    static void openLocked(const std::string& buildingId);

    PvPBuildingPresenter(Ptr<IEventDispatcher> bus, Ptr<IGUIManager> gui, Ref<PVPBuildingWindow> view,
                         Ptr<IPvPBuildingModel> model, Ptr<ILocalization> localization,
                         Ptr<IHomeThreadHelper> homeThread);

    void updatePreviewPage();
    void onAttackHandler();
    void onClaimRewardHandler();
    void onEnhanceHandler();
    void onRegroupHandler();
    /// The player came from the sites list, and returns to it unless they attack.
    void setShowSitesWindowOnClose() { _showSitesWindowOnClose = true; }
    void shutdown();

private:
    void updateTroops(const PvPBuildingData& data);
    void updateProgress(const PvPBuildingWrapper& site, const PvPBuildingData& data);
    void showTimeLeft(int period, int secondsLeft);
    void startProgressTimer(int timeLeft, int maxTime);
    void updateButtons(const PvPBuildingWrapper& site, const PvPBuildingData& data);
    void endInteraction();
    void onViewClosed();
    void onCameraReturned();

    Ptr<IEventDispatcher> _bus;
    Ptr<IGUIManager> _gui;
    Ref<PVPBuildingWindow> _view;
    Ptr<IPvPBuildingModel> _model;
    Ptr<ILocalization> _localization;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<SiteCountdown> _countdown;
    std::optional<List<Ptr<GOMissionHero>>> _previousTroops;
    bool _attacking = false;
    bool _showSitesWindowOnClose = false;
};

} // namespace tw
