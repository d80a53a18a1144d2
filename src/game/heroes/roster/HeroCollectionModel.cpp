/*
 * Keeps two lists of hero records in step with the player's state and sends hero actions to the
 * server. One list has a record for each library key, owned or locked, and the other has those
 * same records followed by the hires. Changes to heroes and hires replace or reset single records
 * and are then announced through onHeroUpdated, while a change of the event's faction only
 * announces. The actions do not touch the lists: an upgrade shows up when the changed state
 * arrives. Prices and times are worked out anew at each call from the state, the library's rules
 * and the server's clock.
 */
#include "game/heroes/roster/HeroCollectionModel.h"

#include "base/Numbers.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/events/GOSchedulerEvents.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/platform/stat/IStat.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/HeroRequests.h"

#include <cmath>

namespace tw {

TW_ENUM_VALUES(SkipFromWindow, HeroInfoWindow, HeroCollectionWindow, MercPrepareWindow, BattlePrepareWindow);

using namespace PlayerHeroExtension;

namespace {

// Passed to copyMerc both when the list is built and when a hire is patched, so the two paths
// treat a hire's stamina alike.
constexpr int kKeepStamina = -1;

int positionOf(const List<Ptr<PlayerHero>>& heroes, const std::string& id) {
    return heroes.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == id; });
}

} // namespace

HeroCollectionModel::HeroCollectionModel(Ptr<IPlayerState> playerState, Ptr<ILog> log, Ptr<IServer> server,
                                         Ptr<IStat> stat, Ptr<IServerTime> serverTime, Ptr<IClientWithUI> clientWithUI,
                                         Ptr<IHeroesLibrary> heroesLibrary, Ptr<IGOHeroFactory> goHeroesFactory)
    : ServerModel(log, server),
      _playerState(playerState),
      _stat(stat),
      _serverTime(serverTime),
      _clientWithUI(clientWithUI),
      _heroesLibrary(heroesLibrary),
      _goHeroesFactory(goHeroesFactory) {
    // The handlers get the diff below the tracked path, so here its keys lead to hero ids, the
    // same ids that ownedHero looks up.
    stateChangeTrack("heroes.by_id", bindWeak(this, &HeroCollectionModel::onHeroesUpdated));
    stateChangeTrack("mercs", bindWeak(this, &HeroCollectionModel::onMercsUpdated));
    stateChangeTrack("scheduler_events", bindWeak(this, &HeroCollectionModel::onFactionEventDataUpdate));
}

const List<Ptr<PlayerHero>>& HeroCollectionModel::heroes() {
    // An empty list stands for one not built yet, so clearHeroCollection is enough to have it
    // collected again at the next read.
    if (_heroes.empty()) {
        _heroes = collectAllHeroes();
    }
    return _heroes;
}

const List<Ptr<PlayerHero>>& HeroCollectionModel::allHeroes() {
    if (_allHeroes.empty()) {
        // This copies the pointers, not the records, so an owned hero is one object in both lists.
        // updateHero relies on that when it resets a hero in place.
        List<Ptr<PlayerHero>> all = heroes();
        for (const Ptr<HireHeroGO>& hire : _mercModel->getHireHeroes()) {
            all.push_back(copyMerc(hire->hero, hire->id, hire->heroId, kKeepStamina));
        }
        _allHeroes = std::move(all);
    }
    return _allHeroes;
}

List<Ptr<PlayerHero>> HeroCollectionModel::collectAllHeroes() const {
    return _heroesLibrary->heroKeys.map([this](const std::string& id) {
        // Owned heroes are copied, so the list keeps the old values when the state changes and
        // updateHero can announce both old and new.
        if (const Ptr<PlayerHero> owned = ownedHero(id)) {
            return copy(owned);
        }
        const auto locked = make<PlayerHero>();
        locked->id = id;
        locked->goHero = _goHeroesFactory->getEmptyHero(id);
        return locked;
    });
}

Ptr<PlayerHero> HeroCollectionModel::ownedHero(const std::string& id) const {
    const Ptr<PlayerHeroes> owned = _playerState->state()->heroes;
    return owned ? owned->by_id.get(id) : nullptr;
}

void HeroCollectionModel::clearHeroCollection() {
    // Both lists must go together. If one stayed, the lists would hold different records for the
    // same hero, and a reset made through one would not reach the other.
    _heroes.clear();
    _allHeroes.clear();
}

int HeroCollectionModel::collectionWeight() const {
    const Ptr<PlayerHeroes> owned = _playerState->state()->heroes;
    return owned ? owned->total_hero_weight : 0;
}

Ptr<GOHeroTemplateParams> HeroCollectionModel::minimumParams() {
    return extremeParams([](double a, double b) { return std::min(a, b); });
}

Ptr<GOHeroTemplateParams> HeroCollectionModel::maximumParams() {
    return extremeParams([](double a, double b) { return std::max(a, b); });
}

Ptr<GOHeroTemplateParams> HeroCollectionModel::extremeParams(double (*pick)(double, double)) {
    // Locked entries carry the factory's empty hero and hires are not part of the collection, so
    // neither may count towards the extremes.
    const auto collected = heroes().filter([](const Hero& hero) { return !isLocked(hero) && !isHire(hero); });
    const auto extreme = [&](double GOHero::*value) {
        // Starting from the first hero instead of 0 matters for the minimum, which would otherwise
        // never rise above 0. Each value is picked on its own: heroes with damage 10 and health
        // 300, and damage 20 and health 100, give a minimum of 10 and 100. An empty collection
        // gives 0.
        double result = collected.empty() ? 0 : (*collected.front()->goHero).*value;
        for (const Hero& hero : collected) {
            result = pick(result, (*hero->goHero).*value);
        }
        return result;
    };
    const auto params = make<GOHeroTemplateParams>();
    params->d = extreme(&GOHero::BaseDamage);
    params->hp = extreme(&GOHero::BaseMaxHealth);
    params->crit = extreme(&GOHero::BaseCritChance);
    params->pr = truncateToInt(extreme(&GOHero::BaseInitiative));
    return params;
}

HeroChanges HeroCollectionModel::heroChangeable(const Ptr<PlayerHero>& hero) const {
    const Ptr<GOPlayer> player = _playerState->state();
    const bool isOwn = !isLocked(hero) && !isHire(hero);
    const auto& requirements = _heroesLibrary->enhanceLevelRequirement;
    // The requirement is the one for the next enhancement: a hero at 2 is checked against entry 3.
    // At the highest enhancement there is no next entry, so entry 0 is read instead.
    const int needLevel =
        requirements.get(hero->enhancement < _heroesLibrary->maxEnhanceLevel ? hero->enhancement + 1 : 0);

    HeroChanges changes;
    changes.isUpgradable = isUpgradable(hero) && !isHire(hero);
    changes.isSkippable = isOwn && !isOnDuty(hero) && !inLove(hero) && hero->stamina < hero->goHero->MaxStamina &&
                          GOPlayerExtension::getGlobalFlag(player, GlobalFlags::stamina_recharge);
    changes.isEnhanceable = isOwn && hero->enhancement < _heroesLibrary->maxEnhanceLevel && hero->l >= needLevel &&
                            !GOPlayerExtension::getGlobalFlag(player, GlobalFlags::enhance_lock);
    // The value is -1 when the hero's level is already enough, so a required level of 8 is
    // reported for a hero of level 6 but not for one of level 8.
    changes.enhanceNeedLevel = hero->l < needLevel ? needLevel : -1;
    return changes;
}

void HeroCollectionModel::upgrade(const std::string& heroId) {
    const Ptr<PlayerHero> hero = ownedHero(heroId);
    if (!hero) {
        return;
    }
    const Ptr<GOPlayer> player = _playerState->state();
    // Gold and experience are copied here, before the request goes out, because the report runs
    // after the state has changed. With 500 experience before and 380 after, it sends 120 as the
    // amount spent.
    const auto report = [this, heroId, player, gold = player->wealth->gold, exp = hero->exp](const std::string&,
                                                                                             const Json&) {
        if (const Ptr<PlayerHero> raised = ownedHero(heroId)) {
            sendHeroUpgrade(heroId, "lvl_up",
                            {{"hero_value", EventFieldType::ui8, exp - raised->exp},
                             {"gold_value", EventFieldType::ui16, gold - player->wealth->gold}});
        }
    };
    // A refusal is told to the player: the request layer alone would only end the block, as if nothing had happened.
    _clientWithUI->sendWithUIBlock(SMHeroUpgrade(heroId, false), bind(this, report), MessageBoxWindow::refusalNotice(),
                                   true);
}

void HeroCollectionModel::enhance(const std::string& heroId, Recompense currency) {
    const Ptr<GOPlayer> player = _playerState->state();
    // The cost is measured as the drop in premium, 50 for a balance that goes from 300 to 250. An
    // enhancement paid in another currency therefore reports 0 when the balance has not moved.
    const auto report = [this, heroId, player, premium = player->wealth->premium](const std::string&, const Json&) {
        sendHeroUpgrade(heroId, "enhance",
                        {{"premium_value", EventFieldType::ui16, premium - player->wealth->premium}});
    };
    _clientWithUI->sendWithUIBlock(SMHeroEnhance(heroId, enumName(currency)), bind(this, report),
                                   MessageBoxWindow::refusalNotice(), true);
}

void HeroCollectionModel::skipRecover(const std::string& heroId, SkipFromWindow fromWindow) {
    const Ptr<PlayerHero> hero = ownedHero(heroId);
    const Ptr<RecompenseHelper> price = hero ? skipRecoverPrice(hero) : nullptr;
    // The paid request needs both a price and a currency in it. A null price, which also results
    // for a hero the player does not own, leads to the free request.
    if (price && RecompenseHelperInfo::getInfo(price).hasCurrency) {
        _server->sendImportantMessage(SMHeroSkipRestore(heroId));
    } else {
        _server->sendImportantMessage(SMHeroSkipRestoreFree(heroId));
    }
    sendStatSkipStamina(fromWindow);
}

bool HeroCollectionModel::hasFreeSkip() const {
    // The flag is a negative one: the free skip lasts for as long as it is not set.
    return !GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::not_free_skip_stamina);
}

std::int64_t HeroCollectionModel::GetRecoveryTime() const {
    const Ptr<GOVIPStatus> vip = _playerState->state()->vip_status;
    // The bonus is added to a base speed of 1, so without VIP status the time stays as it is. A
    // part time of 600 with a bonus of 1 gives 600 / 2 = 300.
    const float speed = (vip ? static_cast<float>(vip->stamina_regen_bonus) : 0) + 1.0f;
    return ceilToLong(static_cast<float>(_heroesLibrary->staminaPartRestoreTime) / speed);
}

std::int64_t HeroCollectionModel::timeUntilFullStamina(const Ptr<PlayerHero>& hero) const {
    const std::int64_t untilNextPart =
        isOnDuty(hero) ? hero->stamina_left : hero->stamina_timestamp - _serverTime->nowTimestamp();
    // The part now recovering is already counted in untilNextPart, hence the minus one. With a
    // maximum of 100, stamina 40 and a battle cost of 20, three parts are missing, and two full
    // periods are added to the time until the next.
    const int laterParts = divide(hero->goHero->MaxStamina - hero->stamina, _heroesLibrary->battleStaminaCost) - 1;
    return untilNextPart + laterParts * GetRecoveryTime();
}

Ptr<RecompenseHelper> HeroCollectionModel::skipRecoverPrice(const Ptr<PlayerHero>& hero) const {
    const std::int64_t secondsLeft = timeUntilFullStamina(hero);
    // Waiting times at or below the library's limit are free even after the free skip has been
    // used.
    if (hasFreeSkip() || secondsLeft <= _heroesLibrary->staminaFreeRestoreTime) {
        return nullptr;
    }
    const auto price = make<RecompenseHelper>();
    const Ptr<PlayerInventory> inventory = _playerState->state()->inventory;
    // A skip item in the inventory is used before premium is asked for, and one item pays for the
    // skip however long the wait is.
    if (inventory && inventory->by_type.get(Inventory::Consumable).get(Inventory::StaminaFreeSkip) > 0) {
        price->inventory.set(Inventory::StaminaFreeSkip, 1);
    } else {
        price->premium = premiumRestorePrice(*hero, secondsLeft);
    }
    return price;
}

int HeroCollectionModel::premiumRestorePrice(const PlayerHero& hero, std::int64_t secondsLeft) const {
    const IHeroesLibrary& rules = *_heroesLibrary;
    const auto lowest = static_cast<float>(rules.minRestorePrice);
    const auto highest = static_cast<float>(rules.maxRestorePrice);
    // A hero lighter than the threshold costs the least; a power of a negative number would have no meaning.
    const float excessWeight = std::max(0.0f, hero.goHero->BaseWeight - rules.hero_min_weight);
    // The full price grows from the lowest by a power of the excess weight. With prices from 10 to
    // 110, a shrink of 100, an exponent of 1 and an excess of 50, it is 100 / 100 * 50 + 10 = 60.
    const float fullPrice =
        (highest - lowest) / rules.hero_w_shrink_coef * std::pow(excessWeight, rules.hero_w_increases_coef) + lowest;
    const std::int64_t fullSeconds = divide(hero.goHero->MaxStamina, rules.battleStaminaCost) * GetRecoveryTime();
    // The full price is scaled by the share of the whole recovery that is left: 1500 of 3000
    // seconds at a full price of 60 gives 30. The limits apply after the scaling, so a short wait
    // still costs at least the lowest price.
    const float price = static_cast<float>(secondsLeft) * fullPrice / static_cast<float>(fullSeconds);
    return ceilToInt(std::max(lowest, std::min(highest, price)));
}

void HeroCollectionModel::onHeroesUpdated(const std::string& command, const Json& diff) {
    List<std::string> handled;
    for (const std::string& key : diff.keys()) {
        // Different keys of a diff can reduce to the same id, and each hero should be updated and
        // announced once per diff.
        const std::string id(MergeObject::getFieldName(key));
        if (!handled.contains(id)) {
            handled.push_back(id);
            updateHero(id, command);
        }
    }
}

void HeroCollectionModel::updateHero(const std::string& id, const std::string& command) {
    const int position = positionOf(heroes(), id);
    const int positionInAll = positionOf(allHeroes(), id);
    // Both lists come from the library's keys, so a hero the library does not know is left out.
    if (position < 0 || positionInAll < 0) {
        return;
    }
    const Hero old = _heroes[position];
    if (const Hero owned = ownedHero(id)) {
        const Hero fresh = copy(owned);
        // The same new record goes into both lists, which keeps them sharing it.
        _heroes[position] = fresh;
        _allHeroes[positionInAll] = fresh;
        announce(old, fresh, command);
    } else {
        // Both lists hold this very record, so one reset serves both; a hire is never found here.
        const Hero snapshot = copy(old);
        DowngradeHeroToZeroLvl(*old);
        onHeroUpdated(snapshot, old);
    }
}

void HeroCollectionModel::DowngradeHeroToZeroLvl(PlayerHero& entry) const {
    // The id stays and the rest is taken from the empty hero or zeroed, so the entry keeps its
    // position but reads as locked.
    const Ptr<GOHero> empty = _goHeroesFactory->getEmptyHero(entry.id);
    entry.exp = 0;
    entry.l = 0;
    entry.goHero = empty;
    entry.gear = empty->Gear;
    entry.gems = empty->Gems;
    entry.skillbooks = empty->Skillbooks;
    entry.expired_at = empty->Expired_at;
    entry.merc_id = empty->MercId;
    entry.enhancement = empty->EnhanceLevel;
    entry.stamina = 0;
    entry.status = GOHeroStatus::open;
}

void HeroCollectionModel::onMercsUpdated(const std::string& command, const Json& diff) {
    for (const std::string& key : diff.keys()) {
        updateMerc(std::string(MergeObject::getFieldName(key)), command);
    }
}

void HeroCollectionModel::updateMerc(const std::string& id, const std::string& command) {
    // Hires follow the player's own heroes; a key that is a hero's id must not reach one of those.
    const int found = positionOf(allHeroes(), id);
    // With 40 heroes in the library the hires start at index 40, so a match at a lower index is
    // treated as no match.
    const int position = found >= heroes().count() ? found : -1;
    const Hero old = position < 0 ? nullptr : _allHeroes[position];
    const Ptr<HireHeroGO> hire =
        _mercModel->getHireHeroes().find([&](const Ptr<HireHeroGO>& candidate) { return candidate->id == id; });
    if (hire) {
        const Hero fresh = copyMerc(hire->hero, hire->id, hire->heroId, kKeepStamina);
        if (old) {
            _allHeroes[position] = fresh;
        } else {
            _allHeroes.push_back(fresh);
        }
        // A new hire has no earlier record, so it is passed as both. The first argument must not
        // be null, since announce logs its id.
        announce(old ? old : fresh, fresh, command);
    } else if (old) {
        // A hire that has ended keeps its entry, so the positions after it do not shift. Its
        // record is marked before the announcement, where a null second argument tells listeners
        // that it is gone.
        old->status = GOHeroStatus::none;
        old->stamina = 0;
        announce(old, nullptr, command);
    }
}

/// The cards of the event's faction carry a buff mark, so both the old and the new faction must redraw.
void HeroCollectionModel::onFactionEventDataUpdate() {
    const Ptr<GOSchedulerEvents> events = _playerState->state()->scheduler_events;
    const GOHeroFaction faction = events && events->faction ? events->faction->getFaction() : GOHeroFaction::undefined;
    if (faction == _currentFactionEventFaction) {
        return;
    }
    // The field is read directly, so lists that are not built yet stay unbuilt and nothing is
    // announced. The loop walks a snapshot because a listener may change the list while it runs.
    for (const Hero& hero : _allHeroes.snapshot()) {
        if (hero->goHero->Faction == faction || hero->goHero->Faction == _currentFactionEventFaction) {
            onHeroUpdated(hero, hero);
        }
    }
    // Stored only after the loop, which still needs the former faction to find the cards that lose
    // their mark.
    _currentFactionEventFaction = faction;
}

void HeroCollectionModel::announce(const Hero& before, const Hero& after, const std::string& command) {
    if (onHeroUpdated) {
        onHeroUpdated(before, after);
        _log->LogFormat(LogTag, "hero '{0}' updated during '{1}'", before->id, command);
    }
}

void HeroCollectionModel::sendHeroUpgrade(const std::string& heroId, const char* reason,
                                          const List<EventField>& costs) const {
    const Ptr<GOHeroTemplate> heroTemplate = _heroesLibrary->heroById(heroId);
    // The hero is read from the state when the report is sent, so the level in the event is the
    // one after the upgrade.
    const Hero hero = ownedHero(heroId);
    if (!heroTemplate || !hero) {
        return;
    }
    List<EventField> fields = {{"hero_id", EventFieldType::pd16, heroId},
                               {"hero_rarity", EventFieldType::pd, enumName(heroTemplate->rarity)},
                               {"hero_lvl", EventFieldType::ui8, hero->l},
                               {"reason", EventFieldType::pd16, reason}};
    fields.append(costs);
    _stat->sendEvent({StatEventType::hero_upgrade, fields}, {FieldGroups::Global});
}

// The container's statistics service is the one the model was made with.
void HeroCollectionModel::sendStatSkipStamina(SkipFromWindow fromWindow) const {
    const List<EventField> fields = {{"reason", EventFieldType::td16, "stamina_restore"},
                                     {"window_id", EventFieldType::pd, enumName(fromWindow)}};
    _stat->sendEvent({StatEventType::client_ui, fields}, {FieldGroups::Global});
}

} // namespace tw
