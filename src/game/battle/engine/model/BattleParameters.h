#pragma once

#include "game/battle/engine/model/IBattleParameters.h"

namespace tw {

class ISimpleDiskStorage;

/// Reads the tuning from the downloaded data, once. Without it everything has its default.
class BattleParameters final : public IBattleParameters {
public:
    static constexpr char FilePath[] = "battle_parameters.json";

    explicit BattleParameters(Ptr<ISimpleDiskStorage> storage);

    const Ptr<BattleParametersData>& parameters() const override { return _parameters; }
    /// For developer tools and tests that try other tuning in a running game.
    void setParameters(Ptr<BattleParametersData> parameters) { _parameters = std::move(parameters); }

private:
    Ptr<BattleParametersData> _parameters;
};

} // namespace tw
