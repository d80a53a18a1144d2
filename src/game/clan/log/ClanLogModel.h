/*
 * Declares the model of the clan's history, which keeps no copy of the log: it holds the player's
 * state, the texts and the two caches that its lines are joined with.
 */
#pragma once

#include "game/clan/log/IClanLogModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClansLibrary;
class ILocalization;
class IPlayerState;
class IUsersLibrary;
struct ClanLog;
struct ClanLogData;

/// Reads the log from the player document at each call.
class ClanLogModel : public ServerModel, public IClanLogModel {
public:
    ClanLogModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<ILocalization> localization,
                 Ptr<IUsersLibrary> usersLibrary, Ptr<IClansLibrary> clansLibrary);

    void loadClanLog() override;
    void loadUserInfo(const List<std::string>& ids) override;
    List<Ptr<GOClanLog>> getMyClanLog() const override;

private:
    void clanLogUpdate(const Json& diff);
    // Skips lines without data, so callers may use line->data without a test.
    List<Ptr<ClanLog>> lines() const;
    // The two fill methods expect a record whose type is already set.
    void fillMemberLine(GOClanLog& record, const ClanLogData& data) const;
    void fillClanLine(GOClanLog& record, const ClanLogData& data) const;

    Ptr<IPlayerState> _playerState;
    Ptr<ILocalization> _localization;
    Ptr<IUsersLibrary> _usersLibrary;
    Ptr<IClansLibrary> _clansLibrary;
};

} // namespace tw
