// The news feed, which posts the entries of content/standin/news.json to every player.

#include "standin/Accounts.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

void postNews(Call& call) {
    for (const auto& [id, news] : call.serverData("news.json").items()) {
        if (!call.has("news_feed.list." + id))
            call.set("news_feed.list." + id, fillPlaceholders(news, call.userId(), call.now()));
    }
}

} // namespace

void addNewsRules(Rules& rules) {
    rules.command("news_feed", postNews);
}

} // namespace tw::standin
