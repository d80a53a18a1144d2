#pragma once

#include "base/Record.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IGameModel;

/// The places file, which belongs to the device, whoever plays.
struct UserPlacesSave : Record {
    StringMap<int> value; ///< by tournament id

    TW_RECORD(UserPlacesSave);
};

/// The model also keeps the places file itself: nothing else reads or writes it, so no saver class stands apart.
class TournamentModel final : public ServerModel, public ITournamentModel {
public:
    static constexpr char PlacesFileName[] = "tournaments_places.json";

    TournamentModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel);

    void enter(const std::string& id, Action<const std::string&> onRefused) override;
    void claim(const std::string& id, Action<const Ptr<RecompenseHelper>&> onDone) override;
    std::optional<int> place(const std::string& id) override;
    void place(const std::string& id, int place) override;
    void save(const List<std::string>& active) override;

private:
    StringMap<int>& places();

    Ptr<IGameModel> _gameModel;
    Ptr<UserPlacesSave> _places;
};

} // namespace tw
