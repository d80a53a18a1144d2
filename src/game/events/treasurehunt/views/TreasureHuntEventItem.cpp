/*
 * Fills a hunt card from its element info and turns the player's presses into the two handlers set
 * by SetEnvironment. Init is the centre: it draws header, rewards, episodes and progress, sets
 * which button or footer shows, and only then locks or unlocks the card, since the lock looks at
 * the buttons. Episode rows are pooled and hidden between fills. The fight button reports at once,
 * while the select button first asks through a confirmation box that all cards share.
 */
#include "game/events/treasurehunt/views/TreasureHuntEventItem.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/events/treasurehunt/views/TreasureHuntBattleItem.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/missions/MissionWrapper.h"

namespace tw {
namespace {

using LockStatus = TreasureHuntEventElementViewInfo::LockStatus;

constexpr char kSelectWarning[] = "dialog/message/description/treasure_hunt_select_warning";
// Levels 1 to 10 share the first icon, 11 to 20 the second, and so on.
constexpr int kLevelsPerIcon = 10;

} // namespace

// Non-null while a confirmation is open. It is static, so an open box blocks the select button of
// every card, not just of the one that opened it.
Ref<SimpleWarningWindow> TreasureHuntEventItem::msgBox;
Ref<TreasureHuntEventItem> TreasureHuntEventItem::msgBoxOwner;

TW_TABLE(TreasureHuntEventItem) {
    TW_MEMBERS(_nameText, _rewards, _btnFight, _btnSelect, _completeFooter, _turnsOutFooter, _hideShowPartiesBtn,
               _hideShowPartiesBtnText, _battleItemTemplate, _progressSlider, _progressText, _progressCompleteIcon,
               _progressTooltipButton, _headIcon, _headIcons, _level, _grayscaler, _backgroundImage);
    // Init tests the two images for null before it colours them, and an empty list of backgrounds
    // is simply not looped over.
    TW_OPTIONAL(_headImage, _frameImage, _headBackgrounds, _premiumHeaderColor, _premiumBackcolorColor,
                _premiumBackgroundColor);
}

void TreasureHuntEventItem::whenCreated() {
    GUIView::whenCreated();
    // The template is itself a child of the row container, so it is hidden here and drawEpisodes
    // activates each copy it makes.
    _battleItemTemplate->object()->setActive(false);
    // The handler is looked up when the button is pressed, so SetEnvironment may come after
    // creation.
    _btnFight->onClick += bind(this, [this] { _onFight.callIfSet(this); });
    _btnSelect->onClick += bind(this, &TreasureHuntEventItem::confirmSelect);
    _hideShowPartiesBtn->onClick += bind(this, [this] {
        _showParties = !_showParties;
        updateHideShowParties();
    });
    _progressTooltipButton->onClick += bind(this, &TreasureHuntEventItem::showTurnsTooltip);
}

void TreasureHuntEventItem::whenDestroyed() {
    // Only the card that opened the box closes it; a box opened by another card stays. The box's
    // callback is bound to this card, so it should not outlive it.
    if (msgBox && msgBoxOwner.get() == this) {
        msgBox->close(true, false);
        msgBox = nullptr;
    }
    GUIView::whenDestroyed();
}

void TreasureHuntEventItem::SetEnvironment(Handler onFight, Handler onSelect) {
    _onFight = std::move(onFight);
    _onSelect = std::move(onSelect);
}

void TreasureHuntEventItem::Init(const Ptr<TreasureHuntEventElementInfo>& data) {
    setData(data);
    object()->setName("TreasureHuntEventItem_" + data->itemId);
    const TreasureHuntEventElementViewInfo view = data->viewInfo();
    const Ptr<TreasureHuntEventTemplate>& eventTemplate = data->wrapper->template_;

    if (data->isPremium) {
        for (const Ref<Image>& image : {_frameImage, _headImage}) {
            if (image) {
                image->setColor(_premiumHeaderColor);
            }
        }
        for (const Ref<Image>& image : _headBackgrounds) {
            image->setColor(_premiumBackcolorColor);
        }
        _backgroundImage->setColor(_premiumBackgroundColor);
    }
    if (eventTemplate) {
        drawHeader(*eventTemplate);
        // Without the player's VIP data the rewards show as they stand rather than not at all.
        _rewards->setRewards(BonusesHelper::withBonuses(eventTemplate->rewards, false));
    }
    _rewards->setDone(view.isDone());
    drawEpisodes(view);
    drawProgress(view);

    _btnFight->object()->setActive(view.isFightButtonActive);
    _completeFooter->setActive(view.isDone());
    _turnsOutFooter->setActive(view.isTurnsOut());
    // The select button is what remains when the card can't be fought, isn't done and still has
    // turns.
    _btnSelect->object()->setActive(!view.isFightButtonActive && !view.isDone() && !view.isTurnsOut());
    // Must follow drawEpisodes, so that rows created in this fill also take the current full or
    // small mode.
    updateHideShowParties();

    // An empty tooltip means that nothing locks the card. The buttons have to be set by now,
    // because lockWithTooltip takes its label from the active one.
    if (const std::string tooltip = view.getToolTip(); tooltip.empty()) {
        unlockMe();
    } else {
        lockWithTooltip(tooltip);
    }
    // Comes after unlockMe, which switches the greyscale off: a card out of turns is grey even
    // when it has no tooltip and is not locked.
    if (view.isTurnsOut()) {
        _grayscaler->setGrayscaleMode(true, true, true);
    }
}

void TreasureHuntEventItem::drawHeader(const TreasureHuntEventTemplate& eventTemplate) {
    _nameText->setText(GUIUtils::formatNumber(RequirementsHelper::totalHeroWeightSimple(eventTemplate.reqs)));
    _level->setText(std::to_string(eventTemplate.level));
    if (!_headIcons.empty()) {
        // The icons repeat when the levels outrun them: with 2 icons, level 25 gives (24 / 10) % 2
        // = 0, the first icon again. Level 0 gives -1 / 10 = 0, as integer division drops the
        // fraction.
        const int icon = ((eventTemplate.level - 1) / kLevelsPerIcon) % _headIcons.count();
        // Levels of -9 and below can make the index negative, so it is held at 0.
        _headIcon->setSprite(_headIcons[std::max(icon, 0)]);
    }
}

void TreasureHuntEventItem::drawEpisodes(const TreasureHuntEventElementViewInfo& view) {
    // Hides the rows of the last fill first, so that a shorter mission, or none at all, leaves no
    // stale rows on show.
    clearItems();
    const Ptr<MissionWrapper> mission = Data()->wrapper->missionWrapper();
    if (!mission || !mission->missionTemplate || mission->missionTemplate->episodes.empty()) {
        return;
    }
    List<std::string> ids = mission->missionTemplate->episodes.keys();
    // The sorted ids set the order of the episodes, and both the row numbers and the current
    // episode follow from it.
    ids.sort();
    bool previousComplete = true;
    for (int index = 0; index < ids.count(); ++index) {
        // On a done card every episode counts as complete, whatever the mission's own progress
        // says.
        const bool complete =
            view.isDone() || (mission->mission && mission->mission->finished_episodes.contains(ids[index]));
        // The current episode is an unfinished one right after a finished one, or the very first.
        // With finished, open, open, only the second row qualifies; the third fails because the
        // second left previousComplete false.
        const bool current = !complete && previousComplete;
        previousComplete = complete;
        // The pool grows by one row only when the index runs past its end; earlier rows are used
        // again.
        if (index == _episodesItems.count()) {
            _episodesItems.push_back(instantiate(_battleItemTemplate, _battleItemTemplate->object()->parent()));
        }
        const Ref<TreasureHuntBattleItem>& row = _episodesItems[index];
        row->object()->setActive(true);
        row->object()->setName(format("Episode_{0}", index + 1));
        // The current episode is marked as current only while the card can be fought, and as
        // failed once the turns are out.
        row->init(index, mission, ids[index], current && view.isFightButtonActive, complete,
                  current && view.isTurnsOut());
    }
}

void TreasureHuntEventItem::drawProgress(const TreasureHuntEventElementViewInfo& view) {
    // The slider shows turns left, not turns used: with 12 of 30 used it stands at 18 and the text
    // reads "18/30". Before the first turn the text is just "30".
    const int turnsLeft = view.max_turn_count - view.turn_count;
    _progressSlider->setMaxValue(static_cast<float>(view.max_turn_count));
    _progressSlider->setValueWithoutNotify(static_cast<float>(turnsLeft));
    if (view.isTurnsOut()) {
        localization()->translate("turnslimit", _progressText);
    } else if (view.turn_count != 0) {
        _progressText->setText(format("{0}/{1}", turnsLeft, view.max_turn_count));
    } else {
        _progressText->setText(std::to_string(view.max_turn_count));
    }
    _progressCompleteIcon->setActive(view.isDone());
    _progressText->object()->setActive(!view.isDone());
}

void TreasureHuntEventItem::clearItems() {
    for (const Ref<TreasureHuntBattleItem>& row : _episodesItems) {
        // Rows are hidden rather than destroyed, as drawEpisodes fills them again by index.
        row->object()->setActive(false);
    }
}

void TreasureHuntEventItem::updateHideShowParties() {
    // The label names what the next press will do, so it reads "hide" while the parties are shown.
    localization()->translate(_showParties ? "hide" : "show", _hideShowPartiesBtnText);
    for (const Ref<TreasureHuntBattleItem>& row : _episodesItems) {
        row->setFullMode(_showParties);
    }
    // Puts the row container back at its anchored origin, dropping any offset it had before the
    // mode was applied.
    if (const auto rows = _battleItemTemplate->object()->parent()->transform().as<RectTransform>()) {
        rows->setAnchoredPosition({0, 0});
    }
}

// A card with neither button shown is done or out of turns, for which the presenter gives no tooltip; the lock then
// takes the pick button's label, hidden as the buttons are.
void TreasureHuntEventItem::lockWithTooltip(const std::string& tooltipState) {
    const Ref<Button> shown = _btnFight->object()->activeSelf() ? _btnFight : _btnSelect;
    lockMe(localization()->localized(shown->getComponentInChildren<Text>()), LockReason::Requirement);
    if (_locker->lockButton()) {
        const Ref<SceneObject> anchor = _locker->lockButton()->object();
        // The text and the anchor are captured by value, because the click comes long after this
        // call has returned.
        _locker->onButtonClicked(bind(this, [tooltipState, anchor] { Tooltip::show(tooltipState, anchor); }));
    }
    _grayscaler->setGrayscaleMode(true, true, true);
}

void TreasureHuntEventItem::lockMe(const std::string& lockedText, LockReason reason) {
    // Built at the first lock and kept from then on, so a card that was never locked has no
    // locker.
    if (!_locker) {
        _locker = make<LockableContainer>()->init({}, {_btnFight->object(), _btnSelect->object()});
    }
    _locker->lockMe(object(), _btnFight->object()->parent(), lockedText, {}, reason);
}

void TreasureHuntEventItem::unlockMe() {
    // The locker may still be null here, since Init unlocks cards that were never locked.
    LazyLockableContainerExtension::unlockNotNull(_locker);
    _grayscaler->setGrayscaleMode(false, true, false);
}

void TreasureHuntEventItem::Clear() {
    unlockMe();
    // The choice to show the parties survives repeated calls of Init; only Clear folds them again.
    _showParties = false;
}

void TreasureHuntEventItem::confirmSelect() {
    if (msgBox) {
        return;
    }
    SimpleWarningWindow::Params warning;
    warning.descriptionLocale = kSelectWarning;
    warning.buttonType = MessageBoxWindow::ButtonsType::OkCancel;
    msgBox = SimpleWarningWindow::show(warning, bind(this, [this] { _onSelect.callIfSet(this); }));
    msgBoxOwner = this;
    if (msgBox) {
        // Captures nothing and touches only the static, so it does not depend on the card that
        // opened the box. Without this reset no card could ask again.
        msgBox->onClosed += [](const Ref<IGUIView>&) { msgBox = nullptr; };
    }
}

void TreasureHuntEventItem::showTurnsTooltip() {
    Tooltip::show({Tooltip::Type::reward_stat, "turns_count", _progressSlider->object()}, _progressSlider->object());
}

} // namespace tw
