#pragma once

#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

class IBattleModel;

/// One way in which a segment can end.
class IBattleEndModification : public virtual Object {
public:
    /// Whether the player has won; nothing while this rule does not end the segment.
    virtual std::optional<bool> isBattleEndAndWinResult(const IBattleModel& battleModel) const = 0;
    /// Whether a step that is about to be applied would end it.
    virtual bool isBattleWillEnd(const List<Ptr<GOHero>>& allHeroes,
                                 const List<Ptr<BattleStepHero>>& stepHeroes) const = 0;
};

/// Ends when no hero of the side is alive.
class NoLiveEnd : public IBattleEndModification {
public:
    NoLiveEnd(HeroSide side, bool isWin) : _side(side), _isWin(isWin) {}

    std::optional<bool> isBattleEndAndWinResult(const IBattleModel& battleModel) const override;
    bool isBattleWillEnd(const List<Ptr<GOHero>>& allHeroes,
                         const List<Ptr<BattleStepHero>>& stepHeroes) const override;

protected:
    HeroSide _side;
    bool _isWin;
};

/// Ends when any hero of the side is dead.
class OneDeadEnd final : public NoLiveEnd {
public:
    using NoLiveEnd::NoLiveEnd;

    std::optional<bool> isBattleEndAndWinResult(const IBattleModel& battleModel) const override;
    bool isBattleWillEnd(const List<Ptr<GOHero>>& allHeroes,
                         const List<Ptr<BattleStepHero>>& stepHeroes) const override;
};

} // namespace tw
