#pragma once

#include "game/store/battlepass/IBattlePassLibrary.h"

namespace tw {

class ISimpleDiskStorage;

/// Reads "battle_pass.json" once, when the service is first looked up, and never again.
class BattlePassLibrary final : public IBattlePassLibrary {
public:
    static constexpr char FilePath[] = "battle_pass.json";

    explicit BattlePassLibrary(const Ptr<ISimpleDiskStorage>& storage);

    Ptr<BattlePassSettings> battlePassSettings() const override { return _settings; }

private:
    Ptr<BattlePassSettings> _settings;
};

} // namespace tw
