/*
 * Declares the model behind `IOfferModel`, which joins the server's messages with the player's
 * data from the game model.
 */
#pragma once

#include "base/List.h"
#include "game/server/models/ServerModel.h"
#include "game/store/offers/IOfferModel.h"

namespace tw {

class IGameModel;

class OfferModel final : public ServerModel, public IOfferModel {
public:
    static constexpr char SaveFile[] = "offer_save.json";

    OfferModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel);

    void Dispose() override;

    Ptr<OfferSaveData> userSeenOffer() override;
    void setUserSeenOffer(const Ptr<OfferSaveData>& seen) override;
    bool hasChestOffer() const override { return _hasChestOffer; }
    Ptr<OfferData> getOfferData() const override;
    Ptr<OfferData> getChestOfferData() const override;
    void seenChest(const Ptr<OfferData>& chest) override;

private:
    void serverStartChestOffer();

    // Source of the player's offers, and the way to the save file on the device.
    Ptr<IGameModel> _gameModel;
    // Set by the server's message and cleared by `seenChest`, whichever chest that is given.
    bool _hasChestOffer = false;
    List<std::string> _shownChests; ///< their idents
};

} // namespace tw
