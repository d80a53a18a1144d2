/*
 * Lists the names of the global flags, which double as keys into the player's `flags` map.
 * GOPlayerExtension::getGlobalFlag turns an enum value into its name and looks that text up.
 */
#include "game/data/player/GlobalFlags.h"

#include "base/Fields.h"

namespace tw {

// Each name has to match the server's key letter for letter. GlobalFlags::pvp_lock, for instance,
// is on when `flags` holds the integer 1 under "pvp_lock". A misspelt name raises no error: the
// lookup finds no entry and the flag simply reads as off.
TW_ENUM_VALUES(GlobalFlags, squad_screen, shop_screen, defenders_screen_lock, pvp_lock, pvp_tournaments_lock,
               daily_rewards_lock, collections_lock, shop_lock, tutorial_finished, rage, intro_ended, top_panel,
               enhance_lock, squad_screen_upgrade, squad_screen_party_remove_drag, tactics, skip_tutor,
               stamina_recharge, offers, passive_abilities, open_all_regions, fatality, open_region_1, open_region_2,
               open_region_3, open_region_4, open_region_5, open_region_6, mandatory_tactics, not_free_skip_stamina,
               visited_region_1, visited_region_2, visited_region_3, visited_region_4, visited_region_5,
               visited_region_6, open_region_7, ships_enabled, rate_us, tournament_tutorial_complete,
               fake_pvp_site_available, visited_region_7, open_region_8, complete_region_1, complete_region_2,
               complete_region_3, complete_region_4, complete_region_5, complete_region_6, complete_region_7,
               hero_tasks_lock, autobattle_pve_enabled, autobattle_pvp_enabled, clan_lock, battle_auto_complete,
               achievements_lock, quests_lock, battle_stamina_active, clan_join, clan_create, tech_tree_lock,
               surrender_on, chat_lock, visited_region_8, complete_region_8, open_region_9, holidays,
               boosters_open_after_tutorial, hardmode_visible, hero_repaint_lock, prem_subscription_lock,
               tutorial_skipped, show_skip_tutorial_button, skip_tutorial_hide_staff, skip_tutorial_no_bombergirl, pvp,
               vip_screen_lock, ship_screen, recovery_lock, recover_all_lock, booster_screen_portrait_interactive,
               autobattle_enabled);

} // namespace tw
