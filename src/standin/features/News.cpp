// The news feed, which posts the entries of content/standin/news.json to every player, and the news of the rewards
// that wait for the player to claim them.

#include "standin/features/News.h"

#include "standin/Accounts.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kList[] = "news_feed.list";
constexpr std::int64_t kClaimedStays = 24 * 60 * 60;

void postNews(Call& call) {
    for (const auto& [id, news] : call.serverData("news.json").items()) {
        // An entry already in the feed is left as it is, so its placeholders keep the values of
        // the first posting.
        if (!call.has(std::string(kList) + "." + id))
            call.set(std::string(kList) + "." + id, fillPlaceholders(news, call.userId(), call.now()));
    }
}

} // namespace

void postRewardNews(Call& call, const std::string& subtype, const Json& reward, const std::string& shortMessage) {
    // The counter is null before the first posting and is shared by all subtypes. It keeps the ids
    // apart: a first "mercenary_1" may be followed by "mercenary_2", and neither overwrites the
    // other.
    Json& posted = call.notes()["reward_news_posted"];
    posted = (posted.is_number() ? posted.get<std::int64_t>() : 0) + 1;
    // An expiration time of 0 means that the reward still waits; `closeRewardNews` finds open
    // entries by it.
    Json news = {{"type", "reward"},
                 {"subtype", subtype},
                 {"created_at", call.now()},
                 {"expiration_time", 0},
                 {"data", {{"reward_info", reward}}}};
    if (!shortMessage.empty())
        news["short_message"] = shortMessage;
    call.set(std::string(kList) + "." + subtype + "_" + std::to_string(posted.get<std::int64_t>()), news);
}

void closeRewardNews(Call& call, const std::string& subtype, const Json& paid) {
    // Works on a copy, so the writes below do not disturb the loop.
    const Json list = call.get(kList);
    if (!list.is_object())
        return;
    for (const auto& [id, news] : list.items()) {
        // One claim closes all open entries of the subtype. Those closed before have a positive
        // time and keep it, so their remaining day is not extended.
        if (textAt(news, "type") == "reward" && textAt(news, "subtype") == subtype &&
            numberAt(news, "expiration_time") <= 0) {
            const std::string path = std::string(kList) + "." + id;
            call.set(path + ".expiration_time", call.now() + kClaimedStays);
            call.set(path + ".data.paid_reward", paid);
        }
    }
}

void addNewsRules(Rules& rules) {
    rules.command("news_feed", postNews);
}

} // namespace tw::standin
