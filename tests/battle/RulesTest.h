#pragma once

#include "support/battle/BattleRig.h"

#include <gmock/gmock.h>

namespace tw::rig {

using enum AbilityType;
using testing::ElementsAre;

/// A dodge source that always draws the same number.
struct FixedDraw final : IRandom {
    explicit FixedDraw(double number) : value(number) {}
    void init(int) override {}
    double next() override { return value; }
    double value;
};

/// One battle on the rig. An error in the log fails the test.
class Rules : public testing::Test {
protected:
    ~Rules() override { EXPECT_EQ(services.log->getTempLog(), ""); }

    /// The turn order: "0" is hero 0's regular turn, "0s" its special, "0p" a passive's turn, "0f" a free attack.
    std::string order() const {
        static constexpr const char* kMarks[] = {"s", "p", "?", "", "f"};
        std::string text;
        for (const auto& turn : battle.generator->getTurnOrder()) {
            text += format(text.empty() ? "{0}{1}" : " {0}{1}", turn->heroId, kMarks[int(turn->abilityType)]);
        }
        return text;
    }

    static float damageTo(const Ptr<BattleStep>& step, int entry = 1) {
        return step->Heroes[entry]->Damage->fullDamage();
    }

    Services services;
    Battle battle{services};
};

} // namespace tw::rig
