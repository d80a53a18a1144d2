#include "game/battle/entry/bot/AutoBotLogPresenter.h"

#include "game/battle/entry/bot/AutoBotLogWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {
namespace {

constexpr char kBooster[] = "booster";

} // namespace

AutoBotLogPresenter::AutoBotLogPresenter(Ptr<IGUIManager> guiManager, Ptr<IAutoBotLogModel> model,
                                         Ptr<IPlayerState> playerState, Ptr<IRecompenseAccruer> recompenseAccruer)
    : _guiManager(std::move(guiManager)),
      _model(std::move(model)),
      _playerState(std::move(playerState)),
      _recompenseAccruer(std::move(recompenseAccruer)) {
    showView();
}

void AutoBotLogPresenter::showView() {
    _window = _guiManager->loadWindow<AutoBotLogWindow>();
    _window->onClosed += bind(this, &AutoBotLogPresenter::shutDown);
    _window->onClaimClick += bind(this, &AutoBotLogPresenter::onClaimClick);
    _window->onOpenClick += bind(this, &AutoBotLogPresenter::onOpenClick);
    _window->show();
    _model->onDataUpdate += bind(this, &AutoBotLogPresenter::updateView);
    updateView();
}

void AutoBotLogPresenter::updateView() {
    if (_window) {
        _window->setData(_model->getData());
    }
}

void AutoBotLogPresenter::shutDown() {
    _model->onDataUpdate -= bind(this, &AutoBotLogPresenter::updateView);
}

void AutoBotLogPresenter::onClaimClick(const Ptr<AutoBotLogInfoWrapper>& item) {
    const std::string ident = item->ident;
    _model->claimReward(
        ident, bind(this, [this, ident](const Ptr<RecompenseHelper>& reward) { onRewardClaimed(ident, reward); }),
        // A refused claim gives its button back at once, where waiting for the next refresh would leave the player
        // nothing to press for a reward that is still there.
        bind(this, [this, ident](const std::string&) {
            if (_window) {
                _window->restoreClaim(ident);
            }
        }));
}

StringMap<int> AutoBotLogPresenter::getBoosterInRewards(const Ptr<RecompenseHelper>& recompense) {
    if (!recompense || recompense->inventory.empty()) {
        return {};
    }
    return RecompenseParser::GetInventoryType(recompense->inventory, kBooster);
}

// All the boosters of a claim open before its reward flies out, once, with their gear.
void AutoBotLogPresenter::onRewardClaimed(const std::string& itemIdent, const Ptr<RecompenseHelper>& recompense) {
    const IAutoBotLogModel::OnReward show =
        bind(this, [this, itemIdent](const Ptr<RecompenseHelper>& reward) { onBoosterOpened(itemIdent, reward); });
    const StringMap<int> boosters = getBoosterInRewards(recompense);
    if (boosters.empty()) {
        show(recompense);
        return;
    }
    _model->openBoosterAndAddRewards(boosters, recompense, show);
}

void AutoBotLogPresenter::onBoosterOpened(const std::string& itemIdent, const Ptr<RecompenseHelper>& recompense) {
    if (_window) {
        _window->showClaim(itemIdent, recompense);
    }
}

void AutoBotLogPresenter::onOpenClick(const Ptr<AutoBotLogInfoWrapper>& item) {
    if (item->info->type == GOAutoBotLogType::alert && item->info->reason == AutoBotStatus::stamina_lose) {
        // The hero collection is another feature's: it is reached by its named entry, which makes its presenter.
        service<IFeatureEntries>()->open("heroes");
        return;
    }
    IoCHelper::instantiate<AutoBotSettingsPresenter>()->showSettings();
}

} // namespace tw
