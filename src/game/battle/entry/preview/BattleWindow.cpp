/*
 * Shows a battle's kind, enemies, rewards and captain, and passes a press on the fight button on
 * as onAttack. The tutorial flag is read once on creation and decides both whether the window has
 * a close button and whether enemy cards react. The enemy list calls back into fillEnemy for its
 * items, so that callback is set on creation, before setEnemies can hand over a model.
 */
#include "game/battle/entry/preview/BattleWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

constexpr float kCaptainAvatarSize = 100;

} // namespace

TW_FIELDS(BattleWindow, _battleType, _battleName, _titleBand, _missionLocked, _descriptionText, _rewardsText,
          _rewardPanel, _enemiesList, _fightButton, _captain);

void BattleWindow::whenCreated() {
    GameplayWindow::whenCreated();
    // A tutorial that finishes while the window is open changes nothing in it, since the flag is
    // not read again.
    _isTutorialFinished =
        GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::tutorial_finished);
    _closeButton->object()->setActive(_isTutorialFinished);
    _enemiesList->onSetData = bind(this, &BattleWindow::fillEnemy);
    _fightButton->onClick += bind(this, [this] { onAttack(); });
}

// One info menu serves all the cards: of three enemies, the first loads it and the other two are
// appended. During the tutorial the cards do not react and no menu is loaded.
void BattleWindow::fillEnemy(const Payload& hero, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    HeroPortraitInitializingExtension::initFromCast(card, hero.object<Record>(), HeroPortraitSize::Medium);
    if (!_isTutorialFinished) {
        card->setInteractable(false);
    } else if (_heroInfoMenu) {
        HeroPortraitInfoMenu::append(card, _heroInfoMenu);
    } else {
        _heroInfoMenu = HeroPortraitInfoMenu::load(card);
    }
}

// The window's texts name their states after the kinds of battle in lower case, as all our text states are.
void BattleWindow::battleType(const std::string& type, const std::string& id) {
    for (const Ref<Text>& label : {_battleType, _battleName, _descriptionText}) {
        localization()->translate(label, text::toLower(type), id);
    }
    // Has to follow the translation, as it looks at the text that came out of it; a battle without
    // a description loses the whole label.
    _descriptionText->object()->setActive(!_descriptionText->text().empty());
}

void BattleWindow::setTitleColor(Color color) {
    _titleBand->setColor(color);
}

void BattleWindow::setFightButtonActive(bool active) {
    _fightButton->object()->setActive(active);
}

void BattleWindow::setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardAdditional) {
    // The caption goes by the main rewards alone; the additional ones reach only the panel.
    _rewardsText->setActive(!RecompenseHelperInfo::getInfo(rewards).isEmpty);
    _rewardPanel->setRewards(rewards, rewardAdditional, {}, true);
}

void BattleWindow::setEnemies(const List<Ptr<GOHero>>& enemies) {
    // An empty list only hides the view. No model is set then, so an earlier one stays in place
    // until the next list that has enemies.
    _enemiesList->object()->setActive(!enemies.empty());
    if (!enemies.empty()) {
        _enemiesList->setViewModel(make<ItemsListViewModel<Ptr<GOHero>>>(enemies));
    }
}

// The captain's card stands in the template right after its anchor, so it is shown and set up rather than loaded.
void BattleWindow::setCaptainVisible(bool visible) {
    _captain->object()->setActive(visible);
    if (visible) {
        // Runs on each showing, so callers show the card first and fill it with setCaptain
        // afterwards.
        _captain->init(kCaptainAvatarSize, {}, false);
    }
}

void BattleWindow::setCaptain(std::int64_t userId) {
    ProfileViewExtension::update(_captain, std::to_string(userId));
}

void BattleWindow::setCaptain(const ProfileViewData& captain) {
    _captain->update(captain);
}

void BattleWindow::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        // The container is tied to the lock sign and the fight button once; later locks reuse it
        // with a new text and reason.
        _locker = make<LockableContainer>()->init({_missionLocked}, {_fightButton->object()});
    }
    _locker->lockMe(object(), _fightButton->object()->parent(), lockedText, {}, reason);
}

void BattleWindow::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

} // namespace tw
