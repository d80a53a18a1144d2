/*
 * Declares the ship attack as a variation of the base battle flow, which calls back into the
 * private overrides for the arena, price, statistics, start and end. Callers enter through open.
 */
#pragma once

#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"

namespace tw {

struct PvPShipWrapper;

/// An attack on another player's ship.
class GUIPvPShipBattleMediator : public GUIBaseBattleMediator {
public:
    static void open(const Ptr<PvPShipWrapper>& shipData, const std::string& shipGroup,
                     const Ptr<BattleFlowParameters>& battleParameters);

    using GUIBaseBattleMediator::GUIBaseBattleMediator;

private:
    SMBattlePreviewParams previewParameters() const;
    void showPreview();

    std::string getArena() override;
    Ptr<RecompenseHelper> getBattlePrice() override;
    std::string serverBattleType() const override { return "pvp_ship"; }
    BattleType battleType() const override { return BattleType::PvPShip; }
    void initStatData() override;
    void battlePrepared() override;
    void onBattleEnd() override;
    void showBattleEndDialogInner() override;

    // Set by open before the first request and dereferenced unchecked afterwards, so it must not
    // be null.
    Ptr<PvPShipWrapper> _shipData;
    std::string _shipGroup;
};

} // namespace tw
