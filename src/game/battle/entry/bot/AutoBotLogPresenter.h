#pragma once

#include "base/Ptr.h"
#include "game/battle/entry/bot/IAutoBotLogModel.h"

namespace tw {

class AutoBotLogWindow;
class IGUIManager;
class IPlayerState;
class IRecompenseAccruer;

/// Opens the bot's log and keeps it current while it is open; claims an entry's reward, opening the bags of gear that
/// came with it, and leads from a problem to where the player can mend it. Nobody holds it: its window's events do,
/// and it lets go of the model when the window closes.
class AutoBotLogPresenter : public virtual Object {
public:
    AutoBotLogPresenter(Ptr<IGUIManager> guiManager, Ptr<IAutoBotLogModel> model, Ptr<IPlayerState> playerState,
                        Ptr<IRecompenseAccruer> recompenseAccruer);

    /// The boosters of a reward by id, none for a reward without inventory.
    static StringMap<int> getBoosterInRewards(const Ptr<RecompenseHelper>& recompense);

private:
    void showView();
    void updateView();
    void shutDown();
    void onClaimClick(const Ptr<AutoBotLogInfoWrapper>& item);
    void onRewardClaimed(const std::string& itemIdent, const Ptr<RecompenseHelper>& recompense);
    /// Shows a claim's reward, with the gear of its boosters once they have opened.
    void onBoosterOpened(const std::string& itemIdent, const Ptr<RecompenseHelper>& recompense);
    void onOpenClick(const Ptr<AutoBotLogInfoWrapper>& item);

    Ptr<IGUIManager> _guiManager;
    Ptr<IAutoBotLogModel> _model;
    Ptr<IPlayerState> _playerState;
    Ptr<IRecompenseAccruer> _recompenseAccruer;
    Ref<AutoBotLogWindow> _window;
};

} // namespace tw
