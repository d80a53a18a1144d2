/*
 * Tells the JSON reader which fields the tuning records have, and loads them from the data file
 * when the object is constructed. A default record steps in when the file yields none.
 */
#include "game/battle/engine/model/BattleParameters.h"

#include "base/Fields.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

// Comes before `GestureSettings`, whose `successZones` refer to it, as `gestures` in turn refers
// to that one.
TW_FIELDS(SuccessZones, goodStart, goodEnd, perfectStart, perfectEnd);
TW_FIELDS(GestureSettings, duration, accelerationPow, increaseValue, decreaseValue, successZones);
TW_FIELDS(BattleParametersData, randomHeroChance, attackProbability, maxProbability, randomAbilityChance,
          heroesCountForAOEAbility, probAoeSingle, probBuffAttack, QTEminChance, QTEmaxChance, QTEminChanceFreeAttack,
          QTEmaxChanceFreeAttack, SuccessEVCoef1, SuccessEVCoef2, SuccessEVCoef3, QTEGoodThreshold, QTEGreatThreshold,
          randomRepeatAbilityChance, rageConst, rageIncrFactor, rageDamageFactor, rageRarityFactor, qteRage, attackRage,
          fatalityRage, fatalityChance, neutralSequencePercent, startBattleTimescale, endBattleTimescale,
          battleTimescaleStep, dmg_dispersion, autoBattlePrice, suspend_time, suspend_count, gestures);

// The file's top level holds nothing but `parameters`, so that object is read straight, with no record around it.
BattleParameters::BattleParameters(Ptr<ISimpleDiskStorage> storage)
    : _parameters(MergeObjectUtility::asObject<BattleParametersData>(storage->readJson(FilePath)["parameters"])) {
    // Users such as `BattleModel` dereference `parameters()` without a check, so the pointer must
    // not stay empty.
    if (!_parameters) {
        _parameters = make<BattleParametersData>();
    }
}

} // namespace tw
