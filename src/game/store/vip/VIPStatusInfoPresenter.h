#pragma once

#include "game/data/store/GOVIPStatus.h"

namespace tw {

class IGUIManager;
class IHeroCollectionModel;
class IPlayerState;
class IVIPStatusModel;
class VIPStatusInfoWindow;

/// Opens the levels of one VIP track, and keeps them up to date while the window is open.
class VIPStatusInfoPresenter : public virtual Object {
public:
    /// The track and the title's state come last: the container passes its extra arguments after the services.
    VIPStatusInfoPresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState, Ptr<IVIPStatusModel> model,
                           Ptr<IHeroCollectionModel> heroes, GOVIPStatusType type, const std::string& titleKey);

private:
    void updateView();
    void disconnect();

    Ptr<IPlayerState> _playerState;
    Ptr<IVIPStatusModel> _model;
    Ptr<IHeroCollectionModel> _heroes;
    GOVIPStatusType _type;
    Ref<VIPStatusInfoWindow> _window;
};

} // namespace tw
