/*
 * Declares the model behind one site's window, which joins the general server model with the
 * interface that the presenters use. Its services come in through the constructor, while the site
 * is chosen afterwards by its id. Reads go to the player state and the catalogue, and writes leave
 * as requests whose results come back as document changes.
 */
#pragma once

#include "game/map/sites/IPvPBuildingModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClientWithUI;
class IHomeThreadHelper;

/// The server makes every change to a site; this only asks, and follows the document.
class PvPBuildingModel final : public ServerModel, public IPvPBuildingModel {
public:
    static constexpr char LogTag[] = "PvPBuildingModel";

    PvPBuildingModel(Ptr<ILog> log, Ptr<IClientWithUI> client, Ptr<IPlayerState> playerState,
                     Ptr<IHomeThreadHelper> homeThread, Ptr<ISimpleLibrary<PvPBuildingTemplate>> catalogue);

    const std::string& buildingType() const override { return _buildingType; }
    void setBuildingType(const std::string& id) override;
    Ptr<PvPBuildingWrapper> lastState() const override;
    void pvpBuildingPreview(Action<> callback, OnError onError) override;
    void pvpBuildingRegroup(Action<> callback, OnError onError) override;
    void pvpBuildingEnhance(Action<> callback, OnError onError) override;
    void pvpBuildingClaimRewards(Action<const Ptr<RecompenseHelper>&> callback, OnError onError) override;
    void Dispose() override;

private:
    std::string documentPath() const;
    // Shared by the four requests; an empty listener is allowed, for callers that only wait for
    // the state change.
    void send(const SMBase& request, Listener<const Json&> onDone, OnError onError);
    void onStateChanged(const std::string& command, const Json& diff);

    Ptr<IClientWithUI> _client;
    Ptr<IPlayerState> _playerState;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<ISimpleLibrary<PvPBuildingTemplate>> _catalogue;
    // Empty until set. The path, the requests and the state lookup read it at the moment of the
    // call.
    std::string _buildingType;
};

} // namespace tw
