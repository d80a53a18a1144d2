#pragma once

// Two listeners that turn the generator's reports into the counters of a result. The generator keeps them alive.

#include "base/Record.h"

namespace tw {

class IBattleGenerator;
class ILog;
struct BattleResult;

/// Counts the feats of the heroes that the faction event's milestone names.
class BattleFactionExtraCounters final : public virtual Object {
public:
    static constexpr char LogTag[] = "BattleFactionExtraCounters";

    BattleFactionExtraCounters(Ptr<ILog> log, const Ptr<IBattleGenerator>& generator, Ptr<BattleResult> result);

    void addCounter(const std::string& type, const std::string& heroId);

private:
    void onExtraCounter(const std::string& type, const std::string& heroName);

    Ptr<ILog> _log;
    Ptr<BattleResult> _result;
    StringMap<std::string> _counters; // the hero, by type
};

/// Sums up everything that counts for the battle pass.
class BattlePassExtraCounters final : public virtual Object {
public:
    BattlePassExtraCounters(const Ptr<IBattleGenerator>& generator, Ptr<BattleResult> result);

private:
    void onBattlePassExtraCounter(const std::string& type, int count);

    Ptr<BattleResult> _result;
};

} // namespace tw
