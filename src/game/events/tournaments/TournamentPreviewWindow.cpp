/*
 * Draws a tournament wrapper as a preview: its texts, weight limits and timer, the button that
 * fits its status, and either the winner's heroes or, once finished, the player's own rewards.
 * `update` comes first, because it stores the id that the taps send and the status that
 * `lockEntry` goes by. Both reward views put their hero items in `_heroRewards`, so the old items
 * are removed before others are added. Taps leave through `onEnter` and `onClaim`; the window
 * sends no request itself, and after a tap on enter it takes no second one until
 * `setEnterWaiting(false)`.
 */
#include "game/events/tournaments/TournamentPreviewWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/parsers/TournamentRewards.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/tournaments/TournamentReward.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(TournamentPreviewWindow, _backFrame, _headPlate, _weightsRow, _picture, _title, _description, _weightText,
          _playerWeight, _timer, _rewardsTitle, _rewardsTitleObject, _placeText, _backFrames, _backFrameTemplate,
          _heroRewardTemplate, _rewardPanelContainer, _rewardPanel, _enterButton, _enterWaiting, _claimButton,
          _preliminaryEndButton, _disabledButton, _tooltipButton, _playerWeightButton);

namespace {

constexpr char TournamentInfoTooltip[] = "tournament_info";
constexpr char CollectionPowerTooltip[] = "collection_power";
constexpr char PicturesFolder[] = "Tournament";
constexpr char HeroExperienceKind[] = "hero_exp";
constexpr char UnlockLevel[] = "dialog/general/button/unlock_level";

/// "min - max", or "min+" without an upper bound; empty without a requirement.
std::string weightText(const TournamentTemplate& tournament) {
    if (tournament.requirements.empty()) {
        return {};
    }
    const auto [low, high] = RequirementsHelper::totalHeroWeight(tournament.requirements);
    // A `high` of 0 means that there is no upper bound, so it must not be printed as a number: 500
    // and 0 give the low bound with a plus.
    if (high != 0) {
        return format("{0} - {1}", GUIUtils::formatNumber(low), GUIUtils::formatNumber(high));
    }
    return format("{0}+", GUIUtils::formatNumber(low));
}

} // namespace

void TournamentPreviewWindow::whenCreated() {
    GUIDialog::whenCreated();
    _enterButton->onClickedCheckSuccess = bind(this, &TournamentPreviewWindow::enterClicked);
    _claimButton->onClick += bind(this, [this] { onClaim(_id); });
    // This button stands where the enter button was and enters nothing: a tap only points to the
    // time left.
    _preliminaryEndButton->onClick += bind(this, [this] { _timer->showTooltip(); });
    _enterWaiting->setActive(false);
    // The templates are hidden and serve as sources for `instantiate`; their copies are switched
    // on one by one after they are made.
    _heroRewardTemplate->object()->setActive(false);
    _backFrameTemplate->setActive(false);
    _tooltipButton->onClick += bind(this, [this] {
        // The text is read at the tap, not when the handler is bound, so the tooltip gets the
        // limits of the tournament drawn last.
        Tooltip::show(Tooltip::Settings(_tooltipButton, TournamentInfoTooltip, {}, {_weightText->text()}),
                      _tooltipButton);
    });
    _playerWeightButton->onClick += bind(this, [this] { Tooltip::show(CollectionPowerTooltip, _playerWeight); });
}

void TournamentPreviewWindow::unbindAll(const Object* owner) {
    // Covers these two events only. A handler on `onClosing` stays, and the presenter removes its
    // own when it swaps the windows.
    onEnter.removeAll(owner);
    onClaim.removeAll(owner);
}

void TournamentPreviewWindow::update(const Ptr<TournamentWrapper>& wrapper) {
    _id = wrapper->id;
    const TournamentTemplate& tournament = *wrapper->template_;
    const Ptr<ILocalization> localization = service<ILocalization>();
    const Ptr<Sprite> picture = GUIUtils::getBundledSprite(PicturesFolder, tournament.picture);
    _picture->setSprite(picture);
    // A tournament whose picture is not found shows no image rather than an empty one.
    _picture->object()->setActive(picture != nullptr);
    _title->setText(localization->localizedOrKey(tournament.title_loc));
    _description->setText(localization->localizedOrKey(tournament.description_loc));
    _weightText->setText(weightText(tournament));
    // Follows the weight text, since the head plate is fitted to the row that holds it.
    GUIUtils::updateTitleSize(_headPlate->rectTransform(), _weightsRow);

    const TournamentStatus status = wrapper->status;
    // Kept because `lockEntry` gets only a level and has to know whether entry is open.
    _status = status;
    const bool finished = status == TournamentStatus::Finished;
    // At most one of these four buttons shows, and none for an Active tournament. The enter
    // button's state is not final: `lockEntry` sets it again and may put a lock in its place.
    _claimButton->object()->setActive(finished);
    _enterButton->object()->setActive(status == TournamentStatus::Available);
    _preliminaryEndButton->object()->setActive(status == TournamentStatus::PreliminaryEnd);
    _disabledButton->setActive(status == TournamentStatus::Disabled);

    // PreliminaryEnd counts as running: entry is over, but the timer still has time to show.
    // Finished and Disabled have none.
    const bool running = status == TournamentStatus::Available || status == TournamentStatus::Active ||
                         status == TournamentStatus::PreliminaryEnd;
    _timer->object()->setActive(running);
    if (running) {
        _timer->showEnding(wrapper->timeEnd(), tournament.duration);
    }
    updateLooks(wrapper);
    _rewardPanelContainer->setActive(finished);
    // The parent is switched rather than the text, so that the title's copies made by
    // `showRewardsTitle` go with it.
    _rewardsTitle->object()->parent()->setActive(!finished);
    if (finished) {
        updateFinishedRewards(wrapper);
    } else {
        setFinishedDataActive(false);
        // `data` is read unchecked here: the presenter's `getCurrentTournament` lets no wrapper
        // out without it. A null `available` leads to null rewards, which clears the hero items.
        const Ptr<GOTournamentAvalible>& available = wrapper->data->available;
        updateAvailableRewards(available ? available->rewards : nullptr);
        showRewardsTitle("first");
    }
    _enterButton->setRequired(tournament.join_price);
}

void TournamentPreviewWindow::updateLooks(const Ptr<TournamentWrapper>& wrapper) {
    Color color = Color::white();
    if (wrapper->status == TournamentStatus::PreliminaryEnd) {
        color = GUIConstant::ColorCooldown();
    } else if (wrapper->status == TournamentStatus::Finished) {
        color = GUIConstant::ColorAction();
    }
    _backFrame->setColor(color);
    if (_headPlate) {
        GUIUtils::updateTitleColor(_headPlate, color);
    }
}

void TournamentPreviewWindow::setFinishedDataActive(bool active) {
    _placeText->object()->setActive(active);
    _rewardPanel->object()->setActive(active);
}

void TournamentPreviewWindow::updateFinishedRewards(const Ptr<TournamentWrapper>& wrapper) {
    // The items may still be the winner's heroes from before the finish. This also hides the back
    // frames, which the finished view does not use.
    removeHeroesReward();
    const Ptr<GOTournamentReward>& entry = wrapper->data->rewards;
    // The status can be Finished while the reward entry is absent; the loading sign then shows
    // until an `update` brings the entry.
    if (!entry) {
        setFinishedDataActive(false);
        setLoadingActive(true);
        return;
    }
    setFinishedDataActive(true);
    setLoadingActive(false);
    // The heroes' experience shows as hero items of its own, so the panel shows the rest, with the player's bonuses
    // (as it stands without VIP data, rather than not at all).
    const Ptr<RecompenseHelper> rest =
        entry->rewards ? make<RecompenseHelper>(*entry->rewards) : make<RecompenseHelper>();
    // `rest` is a copy, so clearing it leaves `entry->rewards->hero_exp` whole for the hero items
    // below.
    rest->hero_exp.clear();
    _rewardPanel->setRewards(BonusesHelper::withBonuses(rest, false));
    // Puts the pattern back first: after an earlier update the text holds a finished place and has
    // no placeholder left for `format` to fill.
    localization()->translate(_placeText);
    _placeText->setText(format(_placeText->text(), PositionFormatter::FormatPosition(entry->place)));
    if (entry->rewards) {
        addHeroesReward(entry->rewards->hero_exp);
    }
}

/// The first hero of every place against the item at the same position: the same means the items still fit.
bool TournamentPreviewWindow::showsFirstHeroesOf(const Ptr<TournamentDataRewardsHelper>& places) const {
    // Equal counts also keep `_heroRewards[position]` in range in the loop below: three places
    // against two items end here.
    if (places->parsed.count() != _heroRewards.count()) {
        return false;
    }
    int position = 0;
    for (const auto& [place, reward] : places->parsed) {
        const Ref<TournamentReward>& shown = _heroRewards[position++];
        // A place with no reward or no hero has nothing to compare, and `begin()` of an empty map
        // must not be read.
        if (!reward || reward->hero_exp.empty()) {
            return false;
        }
        const auto& [hero, amount] = *reward->hero_exp.begin();
        if (shown->hero() != hero || shown->quantity() != amount) {
            return false;
        }
    }
    return true;
}

void TournamentPreviewWindow::updateAvailableRewards(const Ptr<TournamentDataRewardsHelper>& places) {
    if (!places) {
        removeHeroesReward();
        return;
    }
    if (showsFirstHeroesOf(places)) {
        return;
    }
    removeHeroesReward();
    // Place 1 can be missing from the map or be there with a null reward. In both cases the view
    // stays without heroes and frames, as the old ones are already gone.
    const Ptr<RecompenseHelper>* first = places->parsed.find(1);
    if (!first || !*first) {
        return;
    }
    addHeroesReward((*first)->hero_exp);
    // One back frame under every hero of the winner's reward: the template is the first.
    _backFrameTemplate->setActive(!_heroRewards.empty());
    // Counts from 1 because the template is the first frame: three heroes need two copies, and one
    // or no hero needs none.
    for (int extra = 1; extra < _heroRewards.count(); ++extra) {
        instantiate(_backFrameTemplate, _backFrames)->setActive(true);
    }
}

// Appends to `_heroRewards` without clearing it, so a caller runs `removeHeroesReward` first, or
// the old heroes would stay beside the new.
void TournamentPreviewWindow::addHeroesReward(const StringMap<int>& heroExperience) {
    List<HeroExpData> heroes;
    for (const auto& [hero, amount] : heroExperience) {
        // A hero that the library does not know is still shown, ranked as common.
        const Ptr<GOHeroTemplate> found = service<IHeroesLibrary>()->heroById(hero);
        heroes.push_back({found ? found->rarity : GOHeroRarity::common, hero, amount});
    }
    // Highest rarity first, and equal ones keep the map's order: rarities 1, 3, 1 come out as 3,
    // then the two 1s as they stood.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const HeroExpData& one, const HeroExpData& other) { return one.rarity > other.rarity; });
    for (const HeroExpData& hero : heroes) {
        const Ref<TournamentReward> item = instantiate(_heroRewardTemplate, _heroRewardTemplate->object()->parent());
        item->set(hero.rarity, hero.hero, hero.quantity);
        item->object()->setActive(true);
        _heroRewards.push_back(item);
    }
}

void TournamentPreviewWindow::removeHeroesReward() {
    for (const Ref<TournamentReward>& item : _heroRewards) {
        item->object()->destroy();
    }
    _heroRewards.clear();
    for (const Ref<SceneObject>& frame : _backFrames->children()) {
        // The template lies among its own copies and must survive, since later frames are made
        // from it.
        if (frame != _backFrameTemplate) {
            frame->destroy();
        }
    }
    _backFrameTemplate->setActive(false);
}

void TournamentPreviewWindow::showRewardsTitle(const std::string& key) {
    // The copies of the last call go first: the list is overwritten below, and they would stay on
    // screen with nothing left to remove them by.
    for (const Ref<Text>& copy : _rewardsTitleCopies) {
        copy->object()->destroy();
    }
    // Must come before the split, which takes the text from `_rewardsTitle` itself.
    localization()->translate(key, _rewardsTitle);
    const int after = _rewardsTitle->object()->siblingIndex() - 1;
    _rewardsTitleCopies = GUIUtils::injectObjects(_rewardsTitle, _rewardsTitle->text(), {_rewardsTitleObject}, after);
}

void TournamentPreviewWindow::updateCollectionWeight(int weight) {
    _playerWeight->setText(GUIUtils::formatNumber(weight));
    // Heroes can change with no `update` of the window, so the plate is fitted again here to the
    // new number.
    GUIUtils::updateTitleSize(_headPlate->rectTransform(), _weightsRow);
}

void TournamentPreviewWindow::lockEntry(int level) {
    // The lock's own unlocking shows the enter button, which the state may not want.
    LazyLockableContainerExtension::unlockNotNull(_entryLock);
    const bool open = _status == TournamentStatus::Available;
    _enterButton->object()->setActive(open);
    // The lock is for an open entry only: in other statuses the enter button is hidden and a lock
    // would stand for nothing. A level of 0 means that the player meets the requirement.
    if (!open || level <= 0) {
        return;
    }
    // Made at the first need and kept, so a later call unlocks and locks the same container.
    if (!_entryLock) {
        _entryLock = make<LockableContainer>()->init({}, {_enterButton->object()});
    }
    const std::string caption = format(service<ILocalization>()->localizedOrKey(UnlockLevel), level);
    _entryLock->lockMe(nullptr, _enterButton->object()->parent(), caption, {}, LockReason::Requirement);
    const Ref<ButtonExtended> lock = _entryLock->lockButton();
    lock->object()->setName("_levelLock");
    // Gives the lock the enter button's place among its siblings, so it appears where the button
    // was.
    lock->object()->setSiblingIndex(_enterButton->object()->siblingIndex());
    _entryLock->onButtonClicked(bind(this, [lock] { GUIUtils::shakeLock(lock->object()); }));
}

void TournamentPreviewWindow::enterClicked() {
    if (_waiting) {
        return;
    }
    // Set before the event: if a handler refused at once and called `setEnterWaiting(false)`,
    // setting it afterwards would leave the button waiting.
    setEnterWaiting(true);
    onEnter(_id);
}

void TournamentPreviewWindow::setEnterWaiting(bool waiting) {
    // Nothing in this window ends the wait. The presenter does so on a refusal, and an accepted
    // entry replaces the preview with the standings.
    _waiting = waiting;
    _enterButton->button()->setInteractable(!waiting);
    _enterWaiting->setActive(waiting);
}

Vec3 TournamentPreviewWindow::claimButtonPosition() const {
    return _claimButton->rectTransform()->position();
}

} // namespace tw
