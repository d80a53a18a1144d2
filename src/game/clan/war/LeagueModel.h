#pragma once

#include "game/clan/war/ILeagueModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClansLibrary;
class IGameModel;
class IServerTime;

/// The league of the last visit, kept on the server.
struct RemoteLeagueStorage : Record {
    std::string clanId;
    std::string leagueId;

    TW_RECORD(RemoteLeagueStorage);
};

/// The season in which the last one's reward was shown, kept on the device.
struct LocalLeagueStorage : Record {
    int seasonId = 0;
    bool seenStash = false;

    TW_RECORD(LocalLeagueStorage);
};

/// It is built before the game model, and so reaches that only lazily.
class LeagueModel : public ServerModel, public ILeagueModel {
public:
    static constexpr char LogTag[] = "LeagueModel";
    static constexpr char LastLeagueRemoteKey[] = "last_leagueInfo";
    static constexpr char RemoteLeagueDataFile[] = "league_storage";

    LeagueModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IServerTime> serverTime);

    void getDivisionInfo() override;
    void clanWarInit(const std::string& clanId, int time) override;
    void calculateLeagueOrder(bool strongUpdateLeague) override;
    LeagueStash getLastLeagueStash() override;
    void seenLastLeagueStash() override;

    const List<Ptr<LeagueRibbonInfo>>& leagueOrder() const override { return _leagueOrder; }
    std::int64_t seasonEnd() const override { return meta().season->ended_at; }
    /// Before the first division message, the league that the clan's own record names, else the entry league.
    const std::string& myLeague() const override;
    const std::string& myDivisionId() const override { return meta().division; }
    int demotion() const override { return _demotion; }
    int promotion() const override { return _promotion; }
    int clanCount() const override { return _clanCount; }
    int changeLeague() const override { return _changeLeague; }
    const std::string& lastLeague() const override { return _lastLeague; }

private:
    const LeagueMeta& meta() const { return *_divisionMessage->meta; }

    void divisionMessageHandler(const Json& serverEvent);
    void serveceClanResult(const Json& result);
    void cacheMyLeagueParameters();
    void checkLastLeagueInfo();
    void loadClanList();
    Ptr<GOClanMeta> makeRow(const std::string& clanId, const LeagueClan& other, const LeagueClan& mine) const;
    void setClanWarState(GOClanMeta& row, const LeagueClan& other, const LeagueClan& mine) const;

    Ptr<IServerTime> _serverTime;
    LazyInjection<IGameModel> _gameModel;
    LazyInjection<IClansLibrary> _clansLibrary;
    Ptr<DivisionMessage> _divisionMessage = make<DivisionMessage>();
    List<Ptr<LeagueRibbonInfo>> _leagueOrder;
    std::string _myLeague;
    std::string _lastLeague;
    int _demotion = 0;
    int _promotion = 0;
    int _clanCount = 0;
    int _changeLeague = 0;
};

} // namespace tw
