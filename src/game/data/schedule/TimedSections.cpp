/*
 * Builds the table of watched sections of the player document, with a function for each that lists
 * the moments at which its waiting entries fall due. Control goes from a table row to its
 * function, which walks the section through `collect`, or takes one value through `single`, and
 * leaves out whatever is not waiting. The functions keep no state between calls, but some ask the
 * service container for a library or a model, so those services must be there before the first
 * call. Callers reach the table through `timedSections`.
 */
#include "game/data/schedule/TimedSections.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/Coupling.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/pvp/GOAutobot.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/store/BattlePass.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/data/store/PlayerOffers.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using Time = std::optional<std::int64_t>;

// The time is an ordinary argument, so it is worked out even when `waiting` is false. Use this
// only where computing it needs nothing that the condition guards; otherwise write a conditional
// expression, as `timedQuests` does.
Time when(bool waiting, std::int64_t time) {
    return waiting ? Time(time) : std::nullopt;
}

// The id stays empty because the moment belongs to the section as a whole. No time gives an empty
// list.
Moments single(Time time) {
    return time ? Moments{{"", *time}} : Moments();
}

// Keeps the order of the map and leaves out entries without a time.
template <class Entry, class TimeOf>
Moments collect(const StringMap<Ptr<Entry>>& entries, TimeOf timeOf) {
    Moments moments;
    for (const auto& [id, entry] : entries) {
        // A null entry is dropped before `timeOf` is called, so the callbacks may dereference
        // theirs unchecked. The test asks whether there is a time, not whether it is nonzero: an
        // entry whose time is 0 is still added.
        if (const Time time = entry ? timeOf(id, entry) : std::nullopt) {
            moments.push_back({id, *time});
        }
    }
    return moments;
}

/// The same for a map inside a part of the document that may be absent.
template <class Part, class Entries, class TimeOf>
Moments collect(const Ptr<Part>& part, Entries Part::*entries, TimeOf timeOf) {
    return part ? collect((*part).*entries, timeOf) : Moments();
}

Moments heroes(const GOPlayer& player, const IServerTime&) {
    return collect(player.heroes, &PlayerHeroes::by_id, [](const std::string&, const Ptr<PlayerHero>& hero) {
        // A hero on duty gives no moment, even with a stamina timestamp set.
        return when(hero->stamina_timestamp > 0 && !PlayerHeroExtension::isOnDuty(hero), hero->stamina_timestamp);
    });
}

Moments mercs(const GOPlayer& player, const IServerTime&) {
    return collect(player.mercs, [](const std::string&, const Ptr<PlayerHero>& hero) {
        return when(!PlayerHeroExtension::isOnDuty(hero), hero->expired_at);
    });
}

Moments heroTasks(const GOPlayer& player, const IServerTime&) {
    return collect(player.hero_tasks, &HeroTasks::active, [](const std::string&, const Ptr<HeroTaskData>& task) {
        // Both tests are needed: a task in any other status is skipped although it has an end
        // time, and a running one without an end time has nothing to wait for.
        return when(task->status == HeroTaskData::Status::run && task->ending_at > 0, task->ending_at);
    });
}

Moments questCooldowns(const GOPlayer& player, const IServerTime&) {
    return collect(player.quests, &GOPlayerQuests::on_cooldown,
                   [](const std::string&, const Ptr<GOPlayerCooldownQuest>& quest) {
                       // The start of the cooldown decides whether the quest waits, while the
                       // moment planned is its end.
                       return when(quest->cooldown_at > 0, quest->cooldown_end_at());
                   });
}

Moments timedQuests(const GOPlayer& player, const IServerTime&) {
    return collect(player.quests, &GOPlayerQuests::current, [](const std::string& id, const Ptr<GOPlayerQuest>& quest) {
        // The library is asked only about a started quest, and one that it doesn't know gives no
        // moment. With `start_quest` 1000 and a duration of 600 the moment is 1600.
        const auto description = quest->start_quest > 0 ? service<IQuestLibrary>()->getQuest(id) : nullptr;
        return description ? Time(quest->start_quest + description->duration) : std::nullopt;
    });
}

Moments pvpShips(const GOPlayer& player, const IServerTime&) {
    return collect(player.pvp_ships, [](const std::string& id, const Ptr<PvPShipsGroup>& group) {
        // The map's key is also the template's id in the library. A group that has not started, or
        // has no template, is left out before its duration is read.
        const auto description = group->start > 0 ? service<ISimpleLibrary<PvPShipsTemplate>>()->itemById(id) : nullptr;
        return description ? Time(group->start + description->duration) : std::nullopt;
    });
}

// The map is a template argument, not a parameter, so that each use is a plain function that fits
// the table's function pointer, which can't carry captured state.
template <StringMap<Ptr<OfferData>> PlayerOffers::*kOffers>
Moments offers(const GOPlayer& player, const IServerTime&) {
    return collect(player.offers, kOffers, [](const std::string&, const Ptr<OfferData>& offer) {
        return when(offer->started_at > 0 && offer->is_last_chance != 1, offer->ends_at());
    });
}

Moments subscriptions(const GOPlayer& player, const IServerTime& clock) {
    return collect(player.subscriptions, &GOSubscriptions::active,
                   [&](const std::string&, const Ptr<GOSubscription>& plan) {
                       // Accrual goes on for `AccrualPeriod` after the plan expires. The
                       // comparison is strict, so a plan exactly at that limit no longer waits.
                       const bool accrues =
                           plan->expired_at > 0 && plan->last_accure > 0 &&
                           clock.nowClientOnServer().unixSeconds() < plan->expired_at + GOSubscription::AccrualPeriod;
                       // The next accrual is shifted by the difference of the two offsets: 10000
                       // with a server offset of 3600 and a client offset of 7200 becomes 6400.
                       return when(accrues, plan->nextAccure() + clock.serverOffset() - clock.clientOffset());
                   });
}

Moments coupling(const GOPlayer& player, const IServerTime&) {
    const Ptr<Coupling> event = player.scheduler_events ? player.scheduler_events->coupling : nullptr;
    // The order matters: the event is tested before its members are read, and `sended` must be
    // present because the return below dereferences it.
    if (!event || event->id.empty() || event->status != SchedulerStatus::run || !event->sended) {
        return {};
    }
    // A pair that is away has no reward part yet, or an empty one: either way its cards come only when asked for.
    const bool awaitsReward = !event->reward || !event->reward->reward;
    return single(when(!event->sended->pair.empty() && awaitsReward, event->sended->ending_at));
}

Moments techTree(const GOPlayer&, const IServerTime&) {
    std::int64_t time = 0;
    // The call fills `time` through its reference, so it must come before the line below. The name
    // decides, since the time is -1 when no buff is in work.
    const std::string buff = service<ITechTreeModel>()->getUpgradingBuff(time);
    return single(when(!buff.empty(), time));
}

Moments autobot(const GOPlayer& player, const IServerTime&) {
    const Ptr<GOAutobot>& bot = player.autobot;
    if (!bot || bot->status != AutoBotStatus::active) {
        return {};
    }
    // A positive cooldown wins over the next victim: 500 with an attack at 300 gives 500, and a
    // cooldown of 0 gives 300. Without a victim the cooldown is taken as it is, and the test below
    // drops it unless it is positive.
    const std::int64_t time = bot->cooldown > 0 || !bot->next_victim ? bot->cooldown : bot->next_victim->attack_time;
    return single(when(time > 0, time));
}

// The keys of the map are the expiry times as text, so one item may add several moments. A key
// that doesn't parse counts as 0 and is dropped with the other times that are not positive.
void addExpiries(const GOTemporaryItem& item, Moments& moments) {
    for (const auto& [expiry, units] : item.t) {
        if (const std::int64_t time = text::tryParseLong(expiry).value_or(0); time > 0) {
            moments.push_back({"", time});
        }
    }
}

Moments temporaryItems(const GOPlayer& player, const IServerTime&) {
    Moments moments;
    if (!player.temporary) {
        return moments;
    }
    // Kind and id are not passed on: every moment here has an empty id, and equal times are not
    // merged.
    for (const auto& [kind, items] : player.temporary->by_type) {
        for (const auto& [id, item] : items) {
            if (item) {
                addExpiries(*item, moments);
            }
        }
    }
    return moments;
}

Moments battlePass(const GOPlayer& player, const IServerTime&) {
    return player.battle_pass ? single(player.battle_pass->expire_at) : Moments();
}

/// The size of a map inside a part of the document that may be absent.
template <auto kPart, auto kEntries>
std::size_t sizeOf(const GOPlayer& player) {
    // An absent part counts as 0, the same as an empty map.
    const auto& part = player.*kPart;
    return part ? ((*part).*kEntries).size() : 0;
}

// Serves maps that lie directly in the player. A row with one template argument can only mean this
// overload, as the other has no way to deduce its second.
template <auto kEntries>
std::size_t sizeOf(const GOPlayer& player) {
    return (player.*kEntries).size();
}

using enum TimedSection::Kind;

// One row per watched section in place of a handler and a task id constant each: the path is the task id, and the
// kind says how its changes are read.
constexpr TimedSection kSections[] = {
    {"heroes.by_id", "heroes", EntriesWithIds, heroes, sizeOf<&GOPlayer::heroes, &PlayerHeroes::by_id>},
    {"mercs", "mercs", EntriesWithIds, mercs, sizeOf<&GOPlayer::mercs>},
    {"hero_tasks.active", "hero_tasks", Entries, heroTasks, sizeOf<&GOPlayer::hero_tasks, &HeroTasks::active>},
    {"quests.on_cooldown", "quests", EntriesWithIds, questCooldowns,
     sizeOf<&GOPlayer::quests, &GOPlayerQuests::on_cooldown>},
    {"quests.current", "quests", EntriesWithIds, timedQuests, sizeOf<&GOPlayer::quests, &GOPlayerQuests::current>},
    {"pvp_ships", "pvp_ships", Entries, pvpShips, sizeOf<&GOPlayer::pvp_ships>},
    {"offers.current", "offers", Entries, offers<&PlayerOffers::current>,
     sizeOf<&GOPlayer::offers, &PlayerOffers::current>},
    {"offers.on_coldown", "offers", Entries, offers<&PlayerOffers::on_coldown>,
     sizeOf<&GOPlayer::offers, &PlayerOffers::on_coldown>},
    {"subscriptions.active", "subscriptions", Entries, subscriptions,
     sizeOf<&GOPlayer::subscriptions, &GOSubscriptions::active>},
    {"tech_tree", "tech_tree", SingleMoment, techTree},
    {"scheduler_events", "coupling", Entries, coupling},
    {"autobot", "autobot", SingleMoment, autobot},
    {"temporary", "temporary", SingleMoment, temporaryItems},
    {"battle_pass", "battle_pass", SingleMoment, battlePass},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const TimedSection> timedSections() {
    return kSections;
}

} // namespace tw
