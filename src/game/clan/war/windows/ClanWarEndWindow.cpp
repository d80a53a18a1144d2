/*
 * Shows the outcome of a finished clan war and leads on to its statistics. The presenter looks the
 * war up in the player's clan, works out which side was the player's, and hands the window clans,
 * result, rewards and fleet sizes already seen from that side. setData fills the window and starts
 * the routine that raises the banner a frame later. The flag _bannerRisen links that routine with
 * whenEnabled, which restores the raised banner when the window comes back.
 */
#include "game/clan/war/windows/ClanWarEndWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/war/windows/ClanWarStatPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/ships/ShipBattle.h"
#include "game/ships/battle/ShipBattlePanel.h"

namespace tw {

TW_FIELDS(ClanWarEndWindow, _battlePanel, _resultText, _resultRewardPanel, _showStatButton, _continueButton, _winImage,
          _looseImage, _ribbonImage, _clanEmblem, _desaturateMaterial, _animator);

namespace {

/// A clan's look is "background;back colour;emblem;emblem colour".
constexpr int kAvatarParts = 4;
constexpr char kBannerShown[] = "shown";
// Normalized time: 1 is the end of the clip, where the banner is fully raised.
constexpr float kClipEnd = 1;

} // namespace

// Returns attackers first, defenders second, whichever side the player is on; callers swap them as
// needed. A user counts when live is exactly 1. A missing side, or a war without data, counts as
// 0.
std::pair<int, int> shipsAfloat(const GOClanWar& war) {
    const auto afloat = [](const Ptr<GOClanWarSide>& side) {
        return side ? side->users.values().countIf([](const auto& user) { return user && user->live == 1; }) : 0;
    };
    return war.data ? std::pair{afloat(war.data->attackers), afloat(war.data->defenders)} : std::pair{0, 0};
}

void ClanWarEndWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The event is raised inside the lambda at the moment of the click, so a handler that the
    // presenter adds after the window is loaded is still reached.
    _showStatButton->onClick += bind(this, [this] { onShowStat(); });
    _continueButton->onClick += bind(this, [this] { close(); });
}

// Takes both clans and both counts as friend and foe; isPlayerAttacker goes only to the battle
// panel.
void ClanWarEndWindow::setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan,
                               bool result, const Ptr<RecompenseHelper>& resultReward, int friendsPlayersCount,
                               int foePlayersCount) {
    _winImage->object()->setActive(result);
    _looseImage->object()->setActive(!result);
    // The flag goes on the image just made visible. A missing friend clan gives an empty look,
    // which changeFlag treats as one with too few parts.
    changeFlag(result ? _winImage : _looseImage, friendClan ? friendClan->avatar : std::string());
    // A victory uses the default material, a defeat the desaturating one, which takes the colour
    // out of the ribbon.
    _ribbonImage->setMaterial(result ? nullptr : _desaturateMaterial);
    _battlePanel->updateTimer(-1);
    _battlePanel->updateData(isPlayerAttacker, friendClan, foeClan);
    _battlePanel->updatePlayersCount(friendsPlayersCount, foePlayersCount);
    _resultText->setText(
        service<ILocalization>()->localizedOrKey(format("dialog/battle_end/title/{0}", result ? "victory" : "defeat")));

    _resultRewardPanel->showedTypes = {Recompense::clan_rating, Recompense::clan_points};
    const std::string sign = result ? "+" : "-";
    // Works on the text each item already shows, so one action serves both rating and points. "1
    // 250" loses its space, is read as 1250 and gets a plus after a victory or a minus after a
    // defeat. Text that is not a number is read as 0, and 0 takes no sign.
    _resultRewardPanel->setRewards(resultReward, [sign](const Ref<RewardItem>& item) {
        const int amount = text::tryParseInt(text::replace(item->text(), " ", "")).value_or(0);
        item->setText(format("{0}{1}", amount < 1 ? "" : sign, GUIUtils::formatNumber(amount)));
    });
    startRoutine(showResult(result));
}

// A look of fewer parts leaves the flag in the template's colours and without an emblem.
void ClanWarEndWindow::changeFlag(const Ref<Image>& flagBack, const std::string& avatar) {
    const List<std::string> parts = text::split(avatar, ';');
    // The emblem is switched by the same test that guards the indexing below, so an emblem left
    // from the template does not show on a flag without a full look.
    _clanEmblem->object()->setActive(parts.count() >= kAvatarParts);
    if (parts.count() < kAvatarParts) {
        return;
    }
    const Ptr<IClanHelper> helper = service<IClanHelper>();
    // The material is cloned before it is coloured; setting the colours on the shared one would
    // recolour whatever else uses it. An image without a material starts from the common ribbon
    // material.
    const Ptr<Material> material =
        (flagBack->material() ? flagBack->material() : GUIConstant::Materials::ribbonBack())->clone();
    // Part 0, the background, is not used here. Part 1 colours the cloth, and part 3 colours both
    // the shield on the material and the emblem's sprite.
    material->setColor("_EncounterColor", helper->getColor(parts[1]));
    material->setColor("_ShieldColor", helper->getColor(parts[3]));
    flagBack->setMaterial(material);
    _clanEmblem->setSprite(helper->getEmblemSprite(parts[2]));
    _clanEmblem->setColor(helper->getColor(parts[3]));
}

Routine ClanWarEndWindow::showResult(bool result) {
    // The trigger waits for the next frame, and _bannerRisen is set only after it. An enabling
    // before that point therefore does not jump to the end of a rise that has not begun.
    co_await nextFrame;
    _animator->setTrigger(result ? "IsWin" : "IsLoose");
    _bannerRisen = true;
}

// A window covered by another, the statistics say, is switched off, and its animator starts over with the banner
// folded away when it comes back: the banner that has risen once stands again at once, without rising anew.
void ClanWarEndWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    if (_bannerRisen) {
        _animator->play(kBannerShown, Animator::kAnyLayer, kClipEnd);
    }
}

ClanWarEndPresenter::ClanWarEndPresenter(Ptr<IGUIManager> guiManager, Ptr<IClansLibrary> clansLibrary,
                                         Ptr<IPlayerState> playerState)
    : _guiManager(std::move(guiManager)),
      _clansLibrary(std::move(clansLibrary)),
      _playerState(std::move(playerState)) {}

void ClanWarEndPresenter::init(const std::string& warId) {
    const Ptr<GOClan> clan = ClanGOHelper::playerClan();
    _warId = warId;
    _war = clan->wars.get(warId);
    // An id that is not among the clan's wars ends here, before a window exists. The handlers
    // below are hooked up only past this check, so openStatistics can use _war without testing it.
    if (!_war) {
        return;
    }
    _isPlayerAttacker = _war->attacker == clan->id;
    const auto& cached = _clansLibrary->clans->clan_users_info;
    // The ids are picked by side so that the friend is the player's own clan in attack and defence
    // alike. The infos come from the library's cache; nothing is requested here.
    _friendClan = cached.get(_isPlayerAttacker ? _war->attacker : _war->defender);
    _foeClan = cached.get(_isPlayerAttacker ? _war->defender : _war->attacker);

    _view = _guiManager->loadWindow<ClanWarEndWindow>();
    _view->onClosing += bind(this, &ClanWarEndPresenter::onClosing);
    _view->onShowStat += bind(this, &ClanWarEndPresenter::openStatistics);
    _view->show();

    const Ptr<GOClanWarResult> outcome = _war->data ? _war->data->result : nullptr;
    // Without an outcome this is false and both rewards are 0, so the window shows a defeat with
    // unsigned zeros.
    const bool result = outcome && outcome->winner == clan->id;
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = outcome ? outcome->stash_steal : 0;
    reward->clan_rating = outcome ? outcome->rating_steal : 0;
    // The fleets are counted in the war that ended: the war model's current war may already be the next one.
    const auto [attackers, defenders] = shipsAfloat(*_war);
    // With 5 attackers and 2 defenders afloat and the player defending, the friends' count is 2
    // and the foes' 5.
    _view->setData(_isPlayerAttacker, _friendClan, _foeClan, result, reward, _isPlayerAttacker ? attackers : defenders,
                   _isPlayerAttacker ? defenders : attackers);
}

// Counts the ships again from the same ended war and passes its id along, so the statistics
// concern this war and not a newer one.
void ClanWarEndPresenter::openStatistics() {
    const auto [attackers, defenders] = shipsAfloat(*_war);
    IoCHelper::instantiate<ClanWarStatPresenter>()->init(_isPlayerAttacker, _friendClan, _foeClan, -1,
                                                         _isPlayerAttacker ? attackers : defenders,
                                                         _isPlayerAttacker ? defenders : attackers, _warId);
}

void ClanWarEndPresenter::onClosing() {
    // Closing leaves the screen only when it is the battle itself; opened over another screen, the
    // window just closes and that screen stays.
    if (_guiManager->currentScreen().as<ShipBattle>()) {
        _guiManager->openPreviousScreen();
    }
}

} // namespace tw
