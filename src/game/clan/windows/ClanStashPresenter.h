#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class IClanStashModel;
class IGUIManager;
class ManageStashView;
class StashDataView;

/// Opens the stash: the player's salary and its claim, the shares of the ranks, and the stash's log.
class ClanStashPresenter : public virtual Object {
public:
    ClanStashPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanStashModel> clanStashModel);

    const Ref<StashDataView>& window() const { return _stashDataView; }

private:
    void refreshStashData();
    void showManageWindow();
    void applyChanges(float leader, float firstAssistant, float officer, float member);
    void claim();
    void logShow();
    void shutdown();

    Ptr<IGUIManager> _guiManager;
    Ptr<IClanStashModel> _clanStashModel;
    Ref<StashDataView> _stashDataView;
    Ref<ManageStashView> _manageStashView;
};

} // namespace tw
