#include "game/heroes/development/tasks/views/HeroTaskItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

// The splash's words come from the texts, in the player's language ("Rare!" and "Elite" in English): a fixed English
// word would stand alone on a card that speaks every other language.
constexpr char kRareText[] = "dialog/tasks/rarity/rare";
constexpr char kLegendaryText[] = "dialog/tasks/rarity/elite";
/// The look of the badge of a task that has just come.
constexpr char kNewMark[] = "NewMarkTask";
/// A bonus that was not won shows its mark faintly.
constexpr float kFailAlpha = 0.7f;

Color rarityFill(GOHeroRarity rarity) {
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity);
    return colors ? colors->experienceBarFillColor : Color::white();
}

} // namespace

TW_FIELDS(HeroTaskItem, _border, _taskImage, _raritySplash, _rarityText, _name, _description, _heroRequirementTitle,
          _heroRequirementList, _heroTeamList, _slotTemplate, _heroTemplate, _reward, _rewardAdditional,
          _rewardAdditionalTitle, _prepareButton, _claimButton, _progressGroup, _progressSlider, _skipProgressButton,
          _progressText, _durationText);

void HeroTaskItem::whenCreated() {
    GUIView::whenCreated();
    _prepareButton->onClick += bind(this, [this] { onPrepare.callIfSet(Ref<HeroTaskItem>(this)); });
    _claimButton->onClick += bind(this, [this] { onClaim.callIfSet(Ref<HeroTaskItem>(this)); });
    _skipProgressButton->onClickedCheckSuccess = bind(this, &HeroTaskItem::confirmSkip);
    // A running task's bar wears the colour of time passing, its back and its fill alike.
    for (const Ref<Image>& image : _progressSlider->object()->getComponentsInChildren<Image>(true)) {
        image->setColor(GUIConstant::ColorFreeze());
    }
}

void HeroTaskItem::whenDestroyed() {
    _guiTimer->tryRemoveTimer(_progressText);
    GUIView::whenDestroyed();
}

void HeroTaskItem::show(const Ptr<HeroTaskWrapper>& wrapper) {
    _data = wrapper;
    const HeroTaskData& task = *wrapper->data;
    // The card's back is the kit's row, set in its template, not a picture of the task bundle; the time a task takes
    // is written on a pill with an hourglass, the kit's way of showing a span, rather than drawn as a ring.
    _taskImage->setSprite(GUIUtils::getBundledSprite(SpritesFolder, task.picture));
    _durationText->object()->parent()->setActive(task.status == HeroTaskData::Status::open);
    _durationText->setText(TimeFormatter::formatTimeMedium(std::int64_t{task.duration}));

    _raritySplash->setActive(task.rarity != GOHeroRarity::common);
    _raritySplash->getComponent<Image>()->setColor(rarityFill(task.rarity));
    _rarityText->setText(
        service<ILocalization>()->localizedOrKey(task.rarity == GOHeroRarity::rare ? kRareText : kLegendaryText));

    const std::string title = task.l10n ? task.l10n->title : task.ident;
    const std::string description = task.l10n ? task.l10n->description : task.ident;
    // The card's title has no plate of its own to fit: it is written on the card itself.
    localization()->translate(_name, title);
    localization()->translate(_description, description);
    localization()->translate(task.status == HeroTaskData::Status::open ? "open" : "run", _heroRequirementTitle);

    if (task.status == HeroTaskData::Status::open) {
        showSlots();
    } else {
        showTeam();
    }
    showRewards();
    _prepareButton->object()->setActive(task.status == HeroTaskData::Status::open);
    _claimButton->object()->setActive(wrapper->completed());
    _skipProgressButton->object()->setActive(task.is_skippable && wrapper->running());
    _skipProgressButton->button()->setInteractable(true);

    Color border = Color::white();
    if (wrapper->completed()) {
        border = GUIConstant::ColorAction();
    } else if (wrapper->running()) {
        border = GUIConstant::ColorFreeze();
    } else if (task.rarity == GOHeroRarity::legendary) {
        border = rarityFill(GOHeroRarity::legendary);
    }
    _border->setColor(border);
    showProgress();
    // A new task asks nothing yet, so it says so in a word: the red "!" stands on the claim alone.
    NotificationUtils::notifyAboutMe(object(), wrapper->id, "NotificationNewContainer", {NotificationType::HeroTaskNew})
        ->drawWith(kNewMark);
    NotificationUtils::notifyAboutMe(_claimButton, wrapper->id, {NotificationType::HeroTaskClaim});
    object()->setActive(true);
}

void HeroTaskItem::showSlots() {
    _heroTeamList->setActive(false);
    _heroRequirementList->setActive(true);
    SceneUtils::destroyChildren(_heroRequirementList, true);
    List<Ptr<HeroRequirement>> slots = _data->data->team;
    slots.sort([](const Ptr<HeroRequirement>& a, const Ptr<HeroRequirement>& b) {
        if (a->hero_rarity != b->hero_rarity) {
            return a->hero_rarity < b->hero_rarity;
        }
        return a->hero_faction < b->hero_faction;
    });
    for (const Ptr<HeroRequirement>& slot : slots) {
        instantiate(_slotTemplate, _heroRequirementList)->show(*slot);
    }
}

void HeroTaskItem::showTeam() {
    _heroRequirementList->setActive(false);
    _heroTeamList->setActive(true);
    SceneUtils::destroyChildren(_heroTeamList, true);
    for (const Ptr<PlayerHero>& hero : _data->runTeam) {
        const Ref<HeroPortrait> card = instantiate(_heroTemplate, _heroTeamList);
        card->object()->setActive(true);
        HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Small);
        card->setInteractable(false);
        card->toggleAllStats(false);
    }
}

/// With the player's bonuses on them; once the task is done, each bonus item says whether it was won.
void HeroTaskItem::showRewards() {
    const HeroTaskData& task = *_data->data;
    _reward->setRewards(BonusesHelper::withBonuses(task.base_rewards, false));
    // The base rewards keep their row whether or not the bonus ones show under it, so their grid's margins stay too.
    const bool hasBonus = task.bonus_rewards && !task.bonus_rewards->isListEmpty;
    _rewardAdditional->object()->setActive(hasBonus);
    _rewardAdditionalTitle->setActive(hasBonus);
    if (hasBonus) {
        const bool done = _data->completed();
        const bool won = task.bonus == 1;
        _rewardAdditional->setRewards(BonusesHelper::withBonuses(task.bonus_rewards, false),
                                      [done, won](const Ref<RewardItem>& item) { showBonusStatus(item, done, won); });
    }
}

void HeroTaskItem::showBonusStatus(const Ref<RewardItem>& item, bool done, bool won) {
    GUIUtils::toggleSuccess(item->object(), done && won);
    if (const Ref<Image> fail = GUIUtils::toggleFail(item->object(), done && !won)) {
        fail->setColor(GUIConstant::ColorWarning().withAlpha(kFailAlpha));
    }
    const Color look = done && !won ? GUIConstant::ColorPaltry() : Color::white();
    item->setTextColor(look);
    item->image()->setColor(look);
}

// While it runs

void HeroTaskItem::showProgress() {
    const HeroTaskData& task = *_data->data;
    _progressGroup->setActive(_data->running());
    if (!_data->running()) {
        _guiTimer->tryRemoveTimer(_progressText);
        return;
    }
    const auto currency = enumFromName<Recompense>(task.skip_currency, true);
    if (!currency) {
        _skipProgressButton->object()->setActive(false);
    }
    const auto format = [card = Ref<HeroTaskItem>(this)](TimeSpan left) {
        return card ? card->progressText(left) : std::string();
    };
    _guiTimer->createUpdateTimer(GUITimerSettings::fromStop(_progressText, task.ending_at).apply(format));
}

std::string HeroTaskItem::progressText(TimeSpan left) {
    const HeroTaskData& task = *_data->data;
    const double seconds = std::max(0.0, left.totalSeconds());
    if (task.duration > 0) {
        _progressSlider->setValue(1 - static_cast<float>(seconds / task.duration));
    }
    if (const auto currency = enumFromName<Recompense>(task.skip_currency, true)) {
        if (!_skipPrice) {
            _skipPrice = make<RecompenseHelper>();
        }
        _skipPrice->byType(*currency, skipPrice(seconds, task.skip_cost));
        _skipProgressButton->setRequired(_skipPrice);
    }
    return format(localization()->localized(_progressText), TimeFormatter::formatTimeLong(left));
}

int HeroTaskItem::skipPrice(double secondsLeft, float skipCost) {
    const auto wholeSeconds = static_cast<std::int64_t>(secondsLeft);
    const double price = std::ceil(static_cast<double>(wholeSeconds) * skipCost);
    return std::max(1, static_cast<int>(price));
}

void HeroTaskItem::confirmSkip() {
    _skipProgressButton->button()->setInteractable(false);
    MessageBoxWindow::Params params;
    params.descriptionLocale = "dialog/message/description/task_skip_warning";
    params.okButtonLocale = "dialog/general/button/continue";
    params.buttonType = MessageBoxWindow::ButtonsType::OkClose;
    params.onCancel = bind(this, [this] { _skipProgressButton->button()->setInteractable(true); });
    SimpleWarningWindow::show(params, bind(this, [this] { onSkipProgress.callIfSet(Ref<HeroTaskItem>(this)); }));
}

// Claimed

void HeroTaskItem::animateReward(bool success) {
    _rewardAdditional->forEach([success](const Ref<RewardItem>& item) {
        if (const Ref<Animator> animator = item->object()->getComponent<Animator>()) {
            animator->setTrigger(success ? "AnimateSuccess" : "AnimateFail");
        }
    });
}

Vec3 HeroTaskItem::claimButtonPosition() const {
    return _claimButton->transform()->position();
}

} // namespace tw
