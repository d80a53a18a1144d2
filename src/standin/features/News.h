#pragma once

#include "standin/rules/Call.h"

/// The news feed's rewards: a feature posts a news when a reward of its own waits, and closes it once claimed.
namespace tw::standin {

/// A "reward" news of that subtype with the reward to claim; `shortMessage` is what its text shows, such as a place.
void postRewardNews(Call& call, const std::string& subtype, const Json& reward, const std::string& shortMessage = {});
/// The waiting reward news of that subtype shows as claimed, greyed, for a day, and then leaves the feed. It keeps
/// `paid`, what the claim gave with its bonuses, for the feed to show.
void closeRewardNews(Call& call, const std::string& subtype, const Json& paid);

} // namespace tw::standin
