/*
 * Makes, finds and stores the players' accounts. The constructor loads the saved files by
 * consecutive user id; after that, create appends accounts built from the profile's content, and
 * the finders search the list from its front. A change to an account reaches the disk only when
 * save is called for it.
 */
#include "standin/Accounts.h"

#include "standin/Content.h"
#include "standin/support/Codec.h"
#include "standin/support/Files.h"

namespace tw::standin {
namespace {

constexpr std::size_t kFirstUserId = 1001;
const std::string kProfiles = "standin/profiles/";
constexpr char kGamesId[] = "games_id";
/// Only its digest is kept, as a server keeps no secret that it does not need.
constexpr char kGamesTokenDigest[] = "games_token_md5";

Json fillText(const std::string& text, const std::string& userId, std::int64_t now) {
    constexpr std::string_view kNow = "$now";
    if (text == "$id")
        return userId;
    if (text == "$uid")
        return std::stoll(userId);
    // With now at 1000, "$now" gives 1000 and "$now-60" gives 940, since stoll reads the sign as
    // well. Text after "$now" that does not start with a number makes stoll throw.
    if (text.starts_with(kNow))
        return now + (text == kNow ? 0 : std::stoll(text.substr(kNow.size())));
    return text;
}

} // namespace

Json fillPlaceholders(const Json& value, const std::string& userId, std::int64_t now) {
    if (value.is_string())
        return fillText(value.get<std::string>(), userId, now);
    if (value.is_primitive())
        return value;

    // Only arrays and objects get this far, so the copy starts as an empty value of the same kind.
    Json filled(value.type());
    for (const auto& [key, item] : value.items()) {
        if (value.is_array()) {
            filled.push_back(fillPlaceholders(item, userId, now));
        } else {
            // A key must be text, so a placeholder that yields a number is written out in digits:
            // with now at 1000, the key "$now+60" becomes "1060".
            const Json name = fillText(key, userId, now);
            filled[name.is_string() ? name.get<std::string>() : name.dump()] = fillPlaceholders(item, userId, now);
        }
    }
    return filled;
}

Accounts::Accounts(std::filesystem::path folder, Content& content, std::string profile)
    : _folder(std::move(folder)), _content(content) {
    setProfile(std::move(profile));
    // Loading stops at the first missing number, so the files must run on from 1001 without a gap.
    while (!_folder.empty() && exists(fileOf(nextUserId())))
        loadNext();
}

void Accounts::setProfile(std::string profile) {
    if (_content.list(kProfiles + profile).empty())
        throw std::runtime_error("There is no profile '" + profile + "' in content/" + kProfiles);
    _profile = std::move(profile);
}

Account& Accounts::first(std::int64_t now) {
    return _accounts.empty() ? create(now) : _accounts.front();
}

Account& Accounts::ofDevice(const std::string& deviceId, std::int64_t now) {
    for (Account& account : _accounts) {
        if (account.deviceId == deviceId)
            return account;
    }
    // The first account goes to the first new device while no device holds it; each further device
    // gets an account of its own. On an empty list the first call creates the account and the
    // second returns that same one.
    Account& account = first(now).deviceId.empty() ? first(now) : create(now);
    account.deviceId = deviceId;
    return account;
}

Account* Accounts::ofGamesAccount(const std::string& gamesId) {
    for (Account& account : _accounts) {
        if (!gamesId.empty() && textAt(account.notes, kGamesId) == gamesId)
            return &account;
    }
    return nullptr;
}

void Accounts::bindGamesAccount(Account& account, const std::string& gamesId, const std::string& gamesToken) {
    account.notes[kGamesId] = gamesId;
    // Both notes are written by save, so the binding outlives a run. Binding again replaces the
    // earlier id and digest.
    account.notes[kGamesTokenDigest] = md5Hex(gamesToken);
}

bool Accounts::isGamesTokenOf(const Account& account, const std::string& gamesToken) {
    return !gamesToken.empty() && textAt(account.notes, kGamesTokenDigest) == md5Hex(gamesToken);
}

Account* Accounts::byToken(const std::string& token) {
    for (Account& account : _accounts) {
        if (account.token == token)
            return &account;
    }
    return nullptr;
}

Account* Accounts::byUserOrDevice(const std::string& id) {
    for (Account& account : _accounts) {
        // An account that no device has claimed holds an empty deviceId, which an empty id would
        // otherwise match.
        if (!id.empty() && (account.userId == id || account.deviceId == id))
            return &account;
    }
    return nullptr;
}

void Accounts::save(const Account& account) const {
    if (_folder.empty())
        return;
    // loadNext reads these same keys, so the two must change together. The user id is kept only in
    // the file's name.
    const Json saved{{"device", account.deviceId},
                     {"created_at", account.createdAt},
                     {"sessions", account.sessionCount},
                     {"document", account.document},
                     {"notes", account.notes}};
    writeFileAtomically(fileOf(account.userId), toText(saved));
}

std::filesystem::path Accounts::fileOf(const std::string& userId) const {
    return _folder / (userId + ".json");
}

std::string Accounts::nextUserId() const {
    // With two accounts the next id is 1003. The list must therefore never shrink, or an id
    // already in use would be given out again.
    return std::to_string(kFirstUserId + _accounts.size());
}

void Accounts::loadNext() {
    const std::filesystem::path file = fileOf(nextUserId());
    const Json saved = parseJson(readFile(file), file.string());
    if (!valueAt(saved, "document").is_object() || !valueAt(saved, "notes").is_object())
        throw std::runtime_error(file.string() + " is not a saved player");
    // isPlaying keeps its default of false, so no job runs for a loaded player before the next
    // "game_start".
    _accounts.push_back({.userId = nextUserId(),
                         .deviceId = textAt(saved, "device"),
                         .createdAt = numberAt(saved, "created_at"),
                         .sessionCount = numberAt(saved, "sessions"),
                         .document = saved["document"],
                         .notes = saved["notes"],
                         .token = randomSecret()});
}

Account& Accounts::create(std::int64_t now) {
    Json profile = _content.mergeFolder(kProfiles + "common");
    // Objects are merged key by key, while an array in the chosen profile replaces the whole array
    // of the common one.
    profile.merge_patch(_content.mergeFolder(kProfiles + _profile));

    Account account;
    account.userId = nextUserId();
    account.createdAt = now;
    account.token = randomSecret();
    account.document = fillPlaceholders(profile, account.userId, now);
    // Moved out after the placeholders are filled, so the notes may use them too.
    account.notes = account.document.value("_notes", Json::object());
    account.document.erase("_notes");
    // A deque keeps references to its elements valid when one is added at its end, so an Account&
    // that a caller holds survives later creations.
    return _accounts.emplace_back(std::move(account));
}

} // namespace tw::standin
