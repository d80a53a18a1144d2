/*
 * Binds the news records to their fields and reads meaning out of them. An event keeps its type
 * and subtype as text, and the getters turn that text into an enum value on each call.
 */
#include "game/data/player/GONewsFeed.h"

#include "base/Fields.h"
#include "game/core/Utils.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(GONewsType, unknown, feature, alert, dmessage, announcement, ladder, reward, lost_reward,
               event_description);
// The subtype text is matched against these names, so spellings such as `holyday_offer` have to
// stay as the data has them.
TW_ENUM_VALUES(GONewsSubtype, unknown, patchnote, game_news, shop_update, new_ship, new_hero, holyday_offer, no_social,
               maintainance, direct_message, event_mercenary, event_treasure_hunt, weekly_start, weekly_end,
               event_faction_event, event_coupling, clan_change_leader, user_change_leader, treasure_hunt, mercenary,
               tournaments, weekly, clan_salary, booster_unopen, faction);
TW_FIELDS(GONewsFeedEventData, reward_info, paid_reward, shop_category, booster_id);
TW_FIELDS(GONewsFeedEvent, created_at, start_time, expiration_time, img_id, message, short_message, linked_id, user_id,
          type, subtype, data);
TW_FIELDS(GONewsFeed, last_news_read_time, list);

bool GONewsFeedEvent::hasReward() const {
    // Event data and its reward are both optional, and a reward whose list is empty counts as
    // none.
    return data && data->reward_info && !data->reward_info->isListEmpty;
}

GONewsType GONewsFeedEvent::getType() const {
    // A text that is not among the names gives `unknown`, while `type` still holds the original.
    return Utils::tryParseEnum(type, GONewsType::unknown);
}

GONewsSubtype GONewsFeedEvent::getSubtype() const {
    return Utils::tryParseEnum(subtype, GONewsSubtype::unknown);
}

} // namespace tw
