#include "game/clan/windows/ClanStashPresenter.h"

#include "game/clan/stash/IClanStashModel.h"
#include "game/clan/windows/ClanLogPresenter.h"
#include "game/clan/windows/stash/ClanStashWindow.h"
#include "game/data/clan/ClanEnums.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

ClanStashPresenter::ClanStashPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanStashModel> clanStashModel)
    : _guiManager(std::move(guiManager)), _clanStashModel(std::move(clanStashModel)) {
    _stashDataView = _guiManager->loadWindow<StashDataView>();
    _stashDataView->show();
    refreshStashData();
    _stashDataView->onManageClick += bind(this, &ClanStashPresenter::showManageWindow);
    _stashDataView->onClaimClick += bind(this, &ClanStashPresenter::claim);
    _stashDataView->onLogClick += bind(this, &ClanStashPresenter::logShow);
    _stashDataView->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { shutdown(); });
    _clanStashModel->onClanStashUpdate += bind(this, &ClanStashPresenter::refreshStashData);
}

void ClanStashPresenter::refreshStashData() {
    _stashDataView->setStashData(_clanStashModel->getClanStashValue(), _clanStashModel->getMyStashReward(),
                                 _clanStashModel->isRewardAvalible());
}

void ClanStashPresenter::showManageWindow() {
    _manageStashView = _guiManager->loadWindow<ManageStashView>();
    _manageStashView->show();
    _manageStashView->setStashItemsParams(_clanStashModel->getClanStashSettings(),
                                          _clanStashModel->getClanStashValue());
    _manageStashView->onApplyClick += bind(this, &ClanStashPresenter::applyChanges);
}

// The window shows the salary under the new shares before the server confirms them; a refusal brings back the salary
// under the shares that the server holds.
void ClanStashPresenter::applyChanges(float leader, float firstAssistant, float officer, float member) {
    _clanStashModel->editStash(leader, firstAssistant, officer, member, bind(this, [this] {
                                   if (_stashDataView) {
                                       refreshStashData();
                                   }
                               }));
    _manageStashView->onApplyClick -= bind(this, &ClanStashPresenter::applyChanges);
    _manageStashView->close(true, true);
    if (_stashDataView) {
        _stashDataView->setStashData(_clanStashModel->getClanStashValue(),
                                     _clanStashModel->getMyStashReward(leader, firstAssistant, officer, member),
                                     _clanStashModel->isRewardAvalible());
    }
}

// The claim is heard to its answer: the button goes, and the salary flies, only once the server has paid it, so that a
// refused claim can be tried again.
void ClanStashPresenter::claim() {
    const Ref<StashDataView> view = _stashDataView;
    _clanStashModel->claimStash(bind(this, [view] {
        if (view) {
            view->claimSucceeded();
        }
    }));
}

void ClanStashPresenter::logShow() {
    IoCHelper::instantiate<ClanLogPresenter>()->setFilter(ClanLogFilter::clan_stash_log);
}

void ClanStashPresenter::shutdown() {
    _clanStashModel->onClanStashUpdate -= bind(this, &ClanStashPresenter::refreshStashData);
    _stashDataView = nullptr;
}

} // namespace tw
