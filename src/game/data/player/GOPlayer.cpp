/*
 * Builds an empty player document and lists the fields that make up its record. The constructor
 * fills ten parts with empty records, while the remaining pointers start null until a merge
 * supplies them. Readers therefore test parts such as the clan or the regions before using them.
 */
#include "game/data/player/GOPlayer.h"

#include "base/Fields.h"
#include "game/data/clan/GOClan.h"
#include "game/data/events/GOSchedulerEvents.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/mercenary/Mercenary.h"
#include "game/data/missions/GOMission.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/pvp/GOAutobot.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/store/BattlePass.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/data/store/PlayerOffers.h"

namespace tw {

// The list spans the whole struct, so a field added to the header belongs here too.
TW_FIELDS(GOPlayer, autobot, missions, heroes, wealth, inventory, pvp, defenders, pvp_buildings, pvp_ships, quests,
          flags, counters, storage, stash, tactics, tournaments, hero_tasks, offers, regions, avatar, custom_messages,
          clan, rating, game_profile, tech_tree, subscriptions, thunt, vip_status, news_feed, scheduler_events,
          battle_pass, mercenary, merc_event, merc_reward, mercs, daily_rewards, direct_messages, service_options, exp,
          level, nickname, allowed_packs, temporary);

// These parts exist from the start, so code can read them on a document that has received nothing
// yet. hasEffectiveHeroes, for one, dereferences `heroes` without a null test and depends on this.
GOPlayer::GOPlayer()
    : missions(make<GOPlayerMissions>()),
      heroes(make<PlayerHeroes>()),
      wealth(make<PlayerWealth>()),
      inventory(make<PlayerInventory>()),
      pvp(make<PlayerPvp>()),
      pvp_buildings(make<PlayerPvPBuildings>()),
      quests(make<GOPlayerQuests>()),
      stash(make<PlayerStash>()),
      tournaments(make<GOTournaments>()),
      rating(make<Rating>()) {}

} // namespace tw
