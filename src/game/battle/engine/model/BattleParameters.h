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

private:
    Ptr<BattleParametersData> _parameters;
};

} // namespace tw
