#pragma once

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

/// Fractions of a click gesture's track.
struct SuccessZones : Record {
    float goodStart = 0;
    float goodEnd = 0;
    float perfectStart = 0;
    float perfectEnd = 0;

    TW_RECORD(SuccessZones);
};

/// What replaces a gesture widget's own values.
struct GestureSettings : Record {
    std::optional<float> duration;
    std::optional<int> accelerationPow;
    std::optional<float> increaseValue;
    std::optional<float> decreaseValue;
    List<Ptr<SuccessZones>> successZones;

    TW_RECORD(GestureSettings);
};

/// The tuning of all battles. Chances are fractions unless they say otherwise.
struct BattleParametersData : Record {
    // The computer's choices.
    float attackProbability = 0; // percent, until the battle sets its own
    float maxProbability = 0;    // of the middle one of three ranked targets
    float randomAbilityChance = 0;
    int heroesCountForAOEAbility = 0;
    float probAoeSingle = 0;
    float probBuffAttack = 0;
    float randomRepeatAbilityChance = 0;

    // Quick-time results that nobody plays.
    float QTEminChanceFreeAttack = 0;
    float QTEmaxChanceFreeAttack = 0;
    float SuccessEVCoef1 = 0;
    float SuccessEVCoef2 = 0;
    float SuccessEVCoef3 = 0;
    float QTEGoodThreshold = 0;
    float QTEGreatThreshold = 0;

    float rageConst = 0;
    float rageIncrFactor = 0;
    float rageDamageFactor = 0;
    List<float> rageRarityFactor; // by `GOHeroRarity`
    float attackRage = 0;

    float startBattleTimescale = 1;
    float endBattleTimescale = 1.15f;
    float battleTimescaleStep = 0.01f;
    Ptr<RecompenseHelper> autoBattlePrice;
    List<int> suspend_time;
    List<int> suspend_count;
    StringMap<Ptr<GestureSettings>> gestures;

    // The file may hold these, but no rule reads them.
    float randomHeroChance = 0;
    float QTEminChance = 0;
    float QTEmaxChance = 0;
    float qteRage = 0;
    float fatalityRage = 0;
    float fatalityChance = 0;
    float neutralSequencePercent = 0;
    float dmg_dispersion = 0;

    TW_RECORD(BattleParametersData);
};

class IBattleParameters : public virtual Object {
public:
    /// Never empty. One record serves all battles, so a change to it stays.
    virtual const Ptr<BattleParametersData>& parameters() const = 0;
};

} // namespace tw
