// The invented clans that a search finds beyond those of the league, and their invented sailors. Everything follows
// from the ids, so that nothing needs storing until a player changes it.
#include "standin/features/Clans.h"

#include <array>
#include <ctime>

namespace tw::standin {
namespace {

// Clan ids run from 400 to 463. Each clan owns a block of 25 sailor ids from 5000 up, so the
// blocks end at 6599, below the free sailors at 7000 to 7039. Raising the clan count or the span
// must keep these ranges apart, because sailorInfo tells crew from free sailors by range alone.
constexpr int kFirstClan = 400;
constexpr int kClanCount = 64;
constexpr int kFirstSailor = 5000;
constexpr int kCrewSpan = 25;
constexpr int kFirstFreeSailor = 7000;
constexpr int kFreeSailors = 40;
// Must not exceed kCrewSpan, or the first clan's crew would run into the ids of the next.
constexpr int kLongestCrew = 20;

constexpr std::array kAdjectives{"Crimson", "Salty", "Drowned", "Golden", "Iron", "Howling", "Silent", "Black",
                                 "Roaring", "Lucky", "Grim",    "Sunken", "Wild", "Brass",   "Stormy", "Merry"};
constexpr std::array kNouns{"Gulls",    "Krakens", "Corsairs",  "Anchors",  "Sharks",    "Tides",
                            "Lanterns", "Reefs",   "Cutlasses", "Mermaids", "Barnacles", "Hulls"};
constexpr std::array kBackgrounds{"shield", "banner", "roundel", "pennant"};
constexpr std::array kColours{"navy", "crimson", "brass", "lagoon", "kelp", "violet", "bone", "pitch"};
constexpr std::array kEmblems{"anchor", "skull", "wheel", "sabres", "sloop", "star"};
constexpr std::array kRegions{"WW", "DE", "ES", "FR", "IT", "JP", "NL", "PL", "RU", "SE", "UA", "US"};
constexpr std::array kFirstNames{"Anne", "Barty", "Calico", "Dorrit", "Ewan", "Flint", "Greta", "Hob",   "Isla",
                                 "Jory", "Kit",   "Lettie", "Morgan", "Nell", "Oswin", "Pegg",  "Quill", "Rook"};
constexpr std::array kEpithets{"the Bold",   "Saltbeard",  "of the Shoals", "Two-Hooks",   "the Quiet",
                               "Longshanks", "Bilgewater", "the Lucky",     "Stormcaller", "Half-Sail"};
constexpr std::array kAvatars{"ava_ashby", "ava_bram",   "ava_captain", "ava_deckhand", "ava_greaves",
                              "ava_hobb",  "ava_lucia",  "ava_marlow",  "ava_morwen",   "ava_nalu",
                              "ava_odo",   "ava_parrot", "ava_pip",     "ava_rattle",   "ava_ruaka",
                              "ava_sable", "ava_teko",   "ava_tomas",   "ava_yrsa"};

/// The one with the longest name and a full crew, for the pictures of the windows.
constexpr char kLongName[] = "The Most Honourable Brotherhood of the Windward Isles";

// The modulo lets callers pass an index larger than the list. Adding or removing a word changes
// the divisor, and with it what existing ids are given.
template <class Words>
const char* pick(const Words& words, int index) {
    return words[static_cast<std::size_t>(index) % words.size()];
}

int crewSize(int index) {
    // Clans after the first get 3 to 17 sailors: index 1 gives 3 + 7 = 10, index 2 gives 3 + 14 =
    // 17. With at least three aboard, the leader, first assistant and one officer are always
    // filled.
    return index == 0 ? kLongestCrew : 3 + (index * 7) % 15;
}

std::optional<int> fleetIndex(const std::string& clanId) {
    const int id = std::atoi(clanId.c_str());
    // Turning the number back into text rejects what atoi lets through, such as "0400" or "400x",
    // so each clan has one spelling of its id.
    if (std::to_string(id) != clanId || id < kFirstClan || id >= kFirstClan + kClanCount)
        return std::nullopt;
    return id - kFirstClan;
}

std::string rankOf(int place) {
    switch (place) {
    case 0:
        return "clan_leader";
    case 1:
        return "clan_first_assistant";
    case 2:
    case 3:
        return "clan_officer";
    default:
        return "clan_member";
    }
}

Json inventedClan(int index) {
    Json members = Json::object();
    for (int place = 0; place < crewSize(index); ++place)
        members[std::to_string(kFirstSailor + index * kCrewSpan + place)] = {{"rank", rankOf(place)}};
    // The multipliers and offsets make the lists step differently, so neighbouring clans don't
    // share a pattern. The pair of name words still recurs after 48 indices, so the id, not the
    // name, identifies a clan.
    Json clan = {{"name", index == 0 ? std::string(kLongName)
                                     : std::string(pick(kAdjectives, index)) + " " + pick(kNouns, index * 5 + 1)},
                 {"avatar", std::string(pick(kBackgrounds, index)) + ";" + pick(kColours, index) + ";" +
                                pick(kEmblems, index) + ";" + pick(kColours, index + 3)},
                 {"region", pick(kRegions, index)},
                 {"type", index % 3 == 2 ? "tprivate" : "tpublic"},
                 {"min_rating", (index % 5) * 300},
                 {"score", 3900 - index * 55},
                 {"stash", 500 + index * 37},
                 {"league", "bronze"},
                 {"created_at", "2024-06-01 12:00:00"},
                 {"members", members}};
    if (index % 7 == 3)
        clan["min_power"] = 20000;
    return clan;
}

} // namespace

std::vector<std::string> fleetClanIds() {
    std::vector<std::string> ids;
    for (int index = 0; index < kClanCount; ++index)
        ids.push_back(std::to_string(kFirstClan + index));
    return ids;
}

Json fleetClan(const std::string& clanId) {
    // An id outside the fleet gives a null Json, not an empty object.
    const std::optional<int> index = fleetIndex(clanId);
    return index ? inventedClan(*index) : Json();
}

std::vector<std::string> sailorIds() {
    std::vector<std::string> ids;
    for (int id = kFirstFreeSailor; id < kFirstFreeSailor + kFreeSailors; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

Json sailorInfo(const Call& call, const std::string& userId) {
    const int id = std::atoi(userId.c_str());
    // The remainder is the sailor's place in the block and the quotient is the clan's index, the
    // reverse of the sum in inventedClan. So 5030 is place 5 of clan index 1, whose crew is 10,
    // and exists; 5035 is place 10 and does not.
    const bool crew = id >= kFirstSailor && id < kFirstSailor + kClanCount * kCrewSpan &&
                      (id - kFirstSailor) % kCrewSpan < crewSize((id - kFirstSailor) / kCrewSpan);
    const bool free = id >= kFirstFreeSailor && id < kFirstFreeSailor + kFreeSailors;
    if (std::to_string(id) != userId || (!crew && !free))
        return nullptr;
    // Reached only with a valid id, which keeps the int products below in range: 7039 * 104729
    // still fits, but ids above 20504 would overflow.
    return {{"name", std::string(pick(kFirstNames, id)) + " " + pick(kEpithets, id / 3)},
            {"avatar", pick(kAvatars, id * 7)},
            {"level", 4 + id % 30},
            {"power", 1500 + (id * 7919) % 30000},
            {"rating", 80 + (id * 104729) % 2400},
            {"status", id % 3 == 0 ? "online" : "offline"},
            {"last_online", call.now() - (id % 50) * 3600},
            {"show_clan_tag", true}};
}

// Formats in UTC, whatever the machine's time zone; serverTimeSeconds reads the same layout back.
std::string serverTimeText(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::int64_t serverTimeSeconds(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    // The whole text must match: a failed parse or trailing characters give 0, the same value as
    // the start of 1970. timegm reads the parts as UTC, where mktime would shift them by the local
    // zone.
    return end && *end == '\0' ? timegm(&parts) : 0;
}

} // namespace tw::standin
