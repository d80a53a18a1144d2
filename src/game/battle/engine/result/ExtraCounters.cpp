/*
 * Subscribes two listeners to the generator's events and adds what they hear to the counters of
 * the shared battle result. Both write to the same map, so reports of one type from both sources
 * would add up under one key.
 */
#include "game/battle/engine/result/ExtraCounters.h"

#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/core/log/ILog.h"

namespace tw {

BattleFactionExtraCounters::BattleFactionExtraCounters(Ptr<ILog> log, const Ptr<IBattleGenerator>& generator,
                                                       Ptr<BattleResult> result)
    : _log(std::move(log)), _result(std::move(result)) {
    generator->onExtraCounter += bind(this, &BattleFactionExtraCounters::onExtraCounter);
}

// An empty id means no hero is wanted, and nothing is stored for the type.
void BattleFactionExtraCounters::addCounter(const std::string& type, const std::string& heroId) {
    if (!heroId.empty()) {
        _counters.set(type, heroId);
    }
}

void BattleFactionExtraCounters::onExtraCounter(const std::string& type, const std::string& heroName) {
    // A type that was not registered, or a feat by another hero, is ignored. A match adds exactly
    // one.
    if (const std::string* wanted = _counters.find(type); wanted && *wanted == heroName) {
        _log->LogFormat(LogTag, "Extra counter: {0} {1}", type, heroName);
        ++_result->extended_params.counters[type];
    }
}

BattlePassExtraCounters::BattlePassExtraCounters(const Ptr<IBattleGenerator>& generator, Ptr<BattleResult> result)
    : _result(std::move(result)) {
    generator->onBattlePassExtraCounter += bind(this, &BattlePassExtraCounters::onBattlePassExtraCounter);
}

// Takes the reported amount unfiltered: a counter at 2 becomes 5 after a report of 3.
void BattlePassExtraCounters::onBattlePassExtraCounter(const std::string& type, int count) {
    _result->extended_params.counters[type] += count;
}

} // namespace tw
