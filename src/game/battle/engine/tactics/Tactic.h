#pragma once

#include "game/battle/engine/tactics/BattleTactic.h"

namespace tw {

class IBattleModel;
struct BattleStep;
struct GOHero;
struct GOHeroBuff;

/// A tactic at work on one attack. Tactics are data, from the tactic catalogue: no class stands for one or is marked
/// with a tactic's name.
class Tactic final : public virtual Object {
public:
    /// It logs nothing: the self-damage it deals is a plain damage, which needs no log of its own.
    Tactic(Weak<IBattleModel> battleModel, Ptr<BattleTacticExtension> tacticData);

    const Ptr<BattleTacticExtension>& getTacticData() const { return _data; }

    /// When it is chosen: what bears on the chance and the force of a critical hit.
    void preStartAction(const BattleStep& step);
    /// Before the outcome is computed: damage and rage.
    void preAction(const BattleStep& step);
    /// Before the outcome is applied: heals or hurts the attacker.
    void postAction(const BattleStep& step);

private:
    Ptr<GOHero> attackerOf(const BattleStep& step) const;
    Ptr<GOHeroBuff> giveBuff(const BattleStep& step) const;

    Weak<IBattleModel> _battleModel;
    Ptr<BattleTacticExtension> _data;
};

} // namespace tw
