// The field tables of the battle's records and enumerations, and the few bodies that they have.

#include "base/Fields.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/data/heroes/BattleEnums.h"

namespace tw {

TW_ENUM_VALUES(HeroRole, Attacker, Defender, Neutral, Dead);
// In an ordinary attack the gesture's factor is entered as `QTE` and the critical one as `Crit`; a
// dodge of a free attack clears the damage under `Base`.
TW_ENUM_VALUES(DamageType, Base, Mod, Hate, Crit, QTE, Modification);
// `Great` lets an ordinary attack turn critical, while `Normal` makes a free attack miss.
TW_ENUM_VALUES(QTEResult, Normal, Good, Great);
TW_ENUM_VALUES(CutsceneObjectType, None, Attack, Crit, Freeattack, Special, QTESuccess, QTEFail);
// The acting or dodging hero's side picks between paired values: an enemy's free attack is
// `FreeDefend`, and a dodge by a player's hero is `DodgeDefend`.
TW_ENUM_VALUES(SequenceType, None, Special, SpecialDeath, SpecialDefend, SpecialDefendDeath, Hit, Defend, DefendDeath,
               Dodge, DodgeDefend, Stun, StunDefend, Fatality, FatalityDefend, FreeAttack, FreeDefend, FreeDefendDeath,
               Poison, PoisonDeath, PoisonDefend, PoisonDefendDeath, AmbushPlayer, AmbushEnemy);
TW_ENUM_VALUES(BattleType, All, Tutorial, MainEncounter, SideEncounter, HardModeEncounter, PvPShip, Tournament,
               PVPBuilding, Weekly, Boss, ClanWar, TreasureHunt);
TW_ENUM_VALUES(BattleReason, Finish, Suspend);

TW_FIELDS(ModificationData, initiative_mod, side, poison_dmg, dodge_mod, range_attack_mod);
TW_FIELDS(BattleTactic, DamageCoef, CritChanceCoef, CritChanceMod, CritDamageCoef, VampireCoef, AdditionalRageCoef,
          SelfDamagePercent);
TW_FIELDS(BattleFlowParameters, isReplayButtonAvailable, isReturnOnPreviousScreen, isPreviewWindowAvailable,
          isEnemyHeroesInPreviewAvailable, isPrepareWindowAvailable, isShowStartSequence, isShowEndSequence,
          isOpenDialogsModal, isPassiveAbilitiesAvailable, isRageEnabled, battleArena);

// Makes a new object on each call, so a caller can change its copy without touching another's. The
// other fields keep their defaults.
Ptr<BattleFlowParameters> BattleFlowParameters::noEnemyPreview() {
    const auto parameters = make<BattleFlowParameters>();
    parameters->isEnemyHeroesInPreviewAvailable = false;
    return parameters;
}

// Levels count from 1, and those past the end use the last entry: with three entries, level 2
// reads the second and level 5 the third. An empty list gives 0.
float BattleTacticExtension::valueOf(const List<float>& perLevel) const {
    return perLevel.empty() ? 0 : perLevel[std::min(Level, perLevel.count()) - 1];
}

} // namespace tw
