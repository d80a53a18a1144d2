#pragma once

#include "standin/Json.h"

#include <deque>
#include <filesystem>

namespace tw::standin {

class Content;

struct Account {
    std::string userId;
    /// Empty until a device registers.
    std::string deviceId;
    std::int64_t createdAt = 0;
    std::int64_t sessionCount = 0;
    Json document;
    Json notes;
    /// Made anew by each run of the stand-in, and never saved.
    std::string token;
    /// From "game_start" to the next login: the client holds the document, so it can be sent diffs.
    bool isPlaying = false;
};

/// The players: one account per device, made from a profile and kept in one file each.
class Accounts {
public:
    /// With an empty folder nothing is saved. Throws when a saved player is damaged, rather than overwrite it.
    Accounts(std::filesystem::path folder, Content& content, std::string profile);

    /// For the accounts that are made from now on. Throws for an unknown profile.
    void setProfile(std::string profile);

    Account& first(std::int64_t now);
    Account& ofDevice(const std::string& deviceId, std::int64_t now);
    /// The account that a games sign-in is bound to, if any.
    Account* ofGamesAccount(const std::string& gamesId);
    /// Binds a games sign-in, with its token, to the account; the binding then outweighs the device.
    static void bindGamesAccount(Account& account, const std::string& gamesId, const std::string& gamesToken);
    static bool isGamesTokenOf(const Account& account, const std::string& gamesToken);
    /// These give null when nothing matches.
    Account* byToken(const std::string& token);
    Account* byUserOrDevice(const std::string& id);
    std::deque<Account>& all() { return _accounts; }

    void save(const Account& account) const;

private:
    std::filesystem::path fileOf(const std::string& userId) const;
    std::string nextUserId() const;
    void loadNext();
    Account& create(std::int64_t now);

    std::filesystem::path _folder;
    Content& _content;
    std::string _profile;
    std::deque<Account> _accounts;
};

/// Fills in the placeholders of a profile, in keys and in values: "$now", "$now+60" and "$now-60" become times,
/// "$id" the user id as text and "$uid" the user id as a number.
Json fillPlaceholders(const Json& value, const std::string& userId, std::int64_t now);

} // namespace tw::standin
