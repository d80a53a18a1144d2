/*
 * Turns the player's state and game events into statistics. Global fields are registered as
 * getters that read the model's player when they are asked, and every event sent here names the
 * Global group beside its own fields. Fields named by the server's options have to wait for
 * GameStart, when the player's document has been merged. Stamina spent in a battle takes two
 * calls: getHeroesForStat before the message is merged, then sendBattleStamina after it.
 */
#include "game/data/model/GameStatistics.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/platform/reminders/IGameNotifications.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

using enum EventFieldType;

constexpr int kDailyRewardSlots = 5;

// Null both when the player has no hero map and when the map lacks this id; the senders below skip
// such a hero.
Ptr<PlayerHero> heroOf(const GOPlayer& player, std::string_view id) {
    return player.heroes ? player.heroes->by_id.get(id) : nullptr;
}

int powerOf(const PlayerHeroes& heroes, const List<std::string>& ids) {
    int power = 0;
    for (const std::string& id : ids) {
        const Ptr<PlayerHero> hero = heroes.by_id.get(id);
        // A hero that is missing, or has no battle hero built yet, adds nothing to the sum.
        power += hero && hero->goHero ? hero->goHero->Weight : 0;
    }
    return power;
}

std::string dailyRewardIn(const GOPlayer& player, int slot) {
    // The slot is padded to two digits, so slot 3 looks up "daily_03". A reward that is absent or
    // not active reads as "empty".
    const std::string key = format("daily_{0:00}", slot);
    const Ptr<DailyReward> reward = player.daily_rewards.get(key);
    return reward && reward->active ? key : "empty";
}

// The change is the amount spent: 10 before and 7 after is sent as 3. A rise would be negative,
// which the unsigned field cannot hold, so it is sent as 0. A recovering hero reports a current
// stamina of 0, whatever its record holds.
StatEvent staminaFlow(const Ptr<PlayerHero>& hero, int change, const char* reason) {
    return StatEvent(StatEventType::stamina_flow,
                     {
                         {"hero_id", pd16, hero->id},
                         {"hero_lvl", ui16, hero->l},
                         {"stamina_change", ui16, std::max(change, 0)},
                         {"current_stamina", ui16, PlayerHeroExtension::isRecovering(hero) ? 0 : hero->stamina},
                         {"reason", pd16, reason},
                     });
}

} // namespace

// The model is held as a plain pointer, so this object does not keep it alive; it has to outlive
// every call that reads the player.
GameStatistics::GameStatistics(Ptr<IStat> stat, Ptr<IStatDataAggregator> aggregator,
                               Ptr<IEventDispatcher> eventDispatcher, Ptr<IPlatformStuff> platform, Ptr<IServer> server,
                               IGameModel* model)
    : _stat(std::move(stat)),
      _aggregator(std::move(aggregator)),
      _eventDispatcher(std::move(eventDispatcher)),
      _platform(std::move(platform)),
      _server(std::move(server)),
      _model(model) {}

void GameStatistics::start() {
    // Both handlers need what the start message brings. The model merges it before it raises
    // GameStart, so the service options are in place when they run.
    for (const auto handler : {&GameStatistics::registerServiceOptionFields, &GameStatistics::sendOpenedPushes}) {
        _subscriptions.add(_eventDispatcher->addEventListener(GlobalEventsName::GameStart, bindWeak(this, handler)));
    }
    registerGlobalFields();
}

// The model calls this before start on a restart; without disposing of the subscriptions, each
// GameStart would run the handlers once more for every restart.
void GameStatistics::stop() {
    _aggregator->Shutdown();
    _subscriptions.Dispose();
}

void GameStatistics::registerGlobalFields() {
    // The player is fetched from the model at each read and not captured, because a restart
    // replaces the player object and a kept one would go on reporting the old run.
    const auto add = [this](const std::string& name, EventFieldType type, Delegate<Json(const GOPlayer&)> read) {
        _aggregator->registerFieldValue(FieldGroups::Global, name, type,
                                        bindWeak(this, [this, read] { return read(*_model->player()); }));
    };
    using Player = const GOPlayer&;
    namespace Name = StatFieldsName;
    add(Name::environment, pd, [](Player) { return "Android"; });
    add(Name::device, pd16, [platform = _platform](Player) { return platform->getDeviceModel(); });
    add(Name::os_version, pd16, [platform = _platform](Player) { return platform->getOperatingSystem(); });
    add(Name::uid, s, bindWeak(this, [this](Player) { return _server->userId(); }));
    add(Name::lvl, ui8, [](Player player) { return player.level; });
    add(Name::heroes, ui16, [](Player player) { return player.heroes->by_id.count(); });
    // The total counts every hero owned, the current power only those in the team.
    add(Name::power_total, ui32, [](Player player) { return powerOf(*player.heroes, player.heroes->by_id.keys()); });
    add(Name::power_current, ui32, [](Player player) { return powerOf(*player.heroes, player.heroes->team); });
    add(Name::pvp_rating, ui32, [](Player player) { return player.pvp ? player.pvp->rating : 0; });
    // Slots count from 1, giving the keys "daily_01" to "daily_05". The slot is captured by value,
    // since the getter runs after the loop has ended.
    for (int slot = 1; slot <= kDailyRewardSlots; ++slot) {
        add(format(Name::dailyRewardSlot, slot), pd, [slot](Player player) { return dailyRewardIn(player, slot); });
    }
    add(Name::resting_heroes, ui16,
        [](Player player) { return player.heroes->by_id.values().countIf(PlayerHeroExtension::isRecovering); });
}

void GameStatistics::registerServiceOptionFields() {
    const Ptr<ServiceOptions> options = _model->player()->service_options;
    // Only the keys are fixed here; the values are looked up at each read. A player without
    // service options registers nothing.
    for (const std::string& key : options ? options->stat_data.keys() : List<std::string>()) {
        const IStatDataAggregator::Getter getter = bindWeak(this, [this, key] { return serviceOptionValue(key); });
        _aggregator->registerFieldValue(FieldGroups::Global, key, getter);
    }
}

// Three keys are answered from the player's live state, even though stat_data holds an entry of
// the same name. Any other key gives the text stored there, or "error" when the entry or the
// options are gone. A player without a clan, or with a clan id that is not a number, reports 0.
Json GameStatistics::serviceOptionValue(const std::string& key) const {
    const Ptr<GOPlayer> player = _model->player();
    if (key == "gold_value") {
        return player->wealth->gold;
    }
    if (key == "premium_value") {
        return player->wealth->premium;
    }
    if (key == "clan_id") {
        return player->clan ? text::tryParseLong(player->clan->id).value_or(0) : 0;
    }
    return player->service_options ? player->service_options->stat_data.get(key, "error") : "error";
}

void GameStatistics::sendOpenedPushes() {
    const Ptr<IGameNotifications> notifications = service<IGameNotifications>();
    for (const std::string& id : notifications->getReceivedNotifications()) {
        _stat->sendEvent(
            StatEvent(StatEventType::push_notification, {{"push_id", td16, id}, {"reason", td16, "push_clicked"}}),
            {FieldGroups::Global});
    }
    // Cleared only after the loop has read them, so that the next GameStart does not report the
    // same pushes again.
    notifications->clearReceivedNotifications();
}

// The message only tells which heroes are concerned; the stamina comes from the player as it
// stands. Called after the merge, it would return the new values and every change would come out
// as 0.
StringMap<int> GameStatistics::getHeroesForStat(const Json& message) const {
    const Json changed =
        ObjectUtils::firstByPath(ServerMessageUtility::getUserFromEvent(message), "heroes.by_id", false);
    StringMap<int> stamina;
    for (const JsonMember& member : changed.members()) {
        // Keys may carry a merge command, so "-h1" has to be reduced to "h1" before the lookup.
        const std::string_view id = MergeObject::getFieldName(member.key);
        if (const Ptr<PlayerHero> hero = heroOf(*_model->player(), id)) {
            stamina.set(id, hero->stamina);
        }
    }
    return stamina;
}

void GameStatistics::sendBattleStamina(const StringMap<int>& staminaBefore) {
    for (const auto& [id, stamina] : staminaBefore) {
        // A hero that has left the player since the first reading is skipped, as there is no
        // current stamina to compare with.
        if (const Ptr<PlayerHero> hero = heroOf(*_model->player(), id)) {
            _stat->sendEvent(staminaFlow(hero, stamina - hero->stamina, "battle_ended"),
                             {FieldGroups::Global, FieldGroups::BattleHeroStamina});
        }
    }
}

void GameStatistics::sendRestoredStamina(const List<std::string>& heroIds, int price) {
    for (const std::string& id : heroIds) {
        if (const Ptr<PlayerHero> hero = heroOf(*_model->player(), id)) {
            // Nothing was spent here, so the change is 0 and the reason tells the event apart from
            // a battle.
            StatEvent event = staminaFlow(hero, 0, "prem_restore");
            // A restore without a price leaves the field out altogether and does not send a 0.
            if (price > 0) {
                event.customFields.emplace_back("price", ui16, price);
            }
            _stat->sendEvent(std::move(event), {FieldGroups::Global});
        }
    }
}

// The status goes out as the caller words it; the game model passes "started" and "completed".
void GameStatistics::sendQuestChanges(const std::string& questId, const std::string& status) {
    const Ptr<QuestTemplate> quest = service<IQuestLibrary>()->getQuest(questId);
    // A quest that this data does not know is still counted, under a type that says so.
    const List<EventField> fields = {
        {"quest_type", td16, quest ? quest->getQuestType() : "unknown"},
        {"quest_id", pd32, questId},
        {"quest_status", td16, status},
    };
    _stat->sendEvent(StatEvent(StatEventType::global_quest_changes, fields), {FieldGroups::Global});
}

} // namespace tw
