/*
 * Shows achievements as cards under two tabs, one for those still open and one for those
 * completed. replace puts new data into the list model, and the selected tab's filter decides
 * which entries become cards. Each card fills itself in Init and sends its claim through the
 * window's onClaimRewards. A claim disables the button at once; it is enabled again by
 * claimRefused, which finds the card by quest id, or by a new Init for a finished quest.
 */
#include "game/quest/windows/AchievementsWindow.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/quest/windows/QuestItemStatic.h"

namespace tw {

TW_ENUM_VALUES(AchievementsWindow::Tabs, Available, Completed);
TW_FIELDS(AchievementsWindow, _list);
TW_FIELDS(AchievementItem, qName, qDesc, qGoalCount, rewardPanel, claimBtn, imageBackground, image,
          achievementEpisodeBackground, achievementSimpleBackground, achievementHardModeBackground, episodesSigns);

namespace {

constexpr char Pictures[] = "GUI/Sprites/achievements";
// The counter comes after the end of any epic part of the description, so that it never shimmers with it.
constexpr char CounterFormat[] = "  <b><size=54><color=#CD9353FF>{0}({1}/{2})</color></size></b>";

// Compares two truths, so each achievement belongs to exactly one tab. One that is finished but
// not yet complete stays under Available, where its reward can be claimed.
bool belongsTo(AchievementsWindow::Tabs tab, const Ptr<QuestWrapper>& achievement) {
    return achievement->isComplete() == (tab == AchievementsWindow::Tabs::Completed);
}

// The sprites are looked up on the first call only, and all cards share the list.
const List<Ptr<Sprite>>& pictures() {
    static const List<Ptr<Sprite>> all = Assets::findAll<Sprite>(Pictures);
    return all;
}

/// The colour of a shield: the rarity's text for the rare and the third episode, its bar's fill for the others.
Color shieldColor(GOHeroRarity rarity, bool textColour) {
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity);
    if (!colors) {
        return Color::white();
    }
    return textColour ? colors->textColor : colors->experienceBarFillColor;
}

} // namespace

// The window

void AchievementsWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The model has to exist before the tabs are set up: their predicate copies the pointer, and
    // selecting a tab filters the model.
    _data = make<ItemsListViewModel<Ptr<QuestWrapper>>>();
    _list->onSetData = bind(this, [this](const Payload& achievement, const Ref<SceneObject>& card) {
        const Ref<AchievementItem> item = card->getComponent<AchievementItem>();
        // The card does not know the window; it gets a callback that passes its claim on to
        // whoever listens to onClaimRewards. This is set before Init, so a filled card can already
        // claim.
        item->SetEnvironment(bind(this, [this](const std::string& id, ClaimDone done) { onClaimRewards(id, done); }));
        item->Init(achievement.object<QuestWrapper>());
    });
    const auto hasAchievements = [data = _data](Tabs tab) {
        return data->has([tab](const Ptr<QuestWrapper>& achievement) { return belongsTo(tab, achievement); });
    };
    _tabPabel = TabPanel::createInViewContaner(this)->init<Tabs>(hasAchievements);
    _tabPabel->onSelected += bind(this, &AchievementsWindow::updateTabContentScrollReset);
    _tabPabel->setCurrentTab(Tabs::Available);
    _list->setViewModel(_data);
}

void AchievementsWindow::replace(List<Ptr<QuestWrapper>> achievements) {
    _data->replace(std::move(achievements));
    _tabPabel->refresh();
    // The current tab is read after the refresh, so the filter follows whichever tab that leaves
    // selected. The list is not told to scroll to its start here, unlike when a tab is selected.
    updateTabContent(_tabPabel->currentTab());
    TryReady();
}

void AchievementsWindow::updateTabContent(Tabs tab) {
    _data->filter([tab](const Ptr<QuestWrapper>& achievement) { return belongsTo(tab, achievement); });
    _data->refresh(true);
}

void AchievementsWindow::updateTabContentScrollReset(Tabs tab) {
    updateTabContent(tab);
    _list->scrollOnStart();
}

void AchievementsWindow::claimRefused(const std::string& questId) {
    for (const Ref<AchievementItem>& card : object()->getComponentsInChildren<AchievementItem>()) {
        // Matching by id rather than by a remembered card means that nothing happens if the quest
        // has no card any more.
        if (card->questId() == questId) {
            card->reenableClaim();
        }
    }
}

// One card

const List<std::string>& AchievementItem::AchievementsWithThousands() {
    static const List<std::string> names = {"gold_all_time", "dmg_all_time", "heal_all_time", "dmg_taken_all_time"};
    return names;
}

void AchievementItem::whenCreated() {
    GUIView::whenCreated();
    // Bound here and not in Init, so that filling a card again adds no second handler and a tap
    // sends one claim.
    claimBtn->onClick += bind(this, &AchievementItem::claim);
}

void AchievementItem::SetEnvironment(Action<const std::string&, ClaimDone> onClaimRewards) {
    _onClaimRewards = std::move(onClaimRewards);
}

void AchievementItem::Init(const Ptr<QuestWrapper>& data) {
    Data = data;
    _questId = data->template_->id;
    NotificationUtils::notifyAboutMe(claimBtn->object(), _questId, {NotificationType::AchievementFinished});
    setImages();
    localization()->translate(qName, _questId);
    // Has to come before setGoalCount, which appends to this text; without a fresh translation a
    // second Init would append a second counter.
    localization()->translate(qDesc, _questId);
    claimBtn->object()->setActive(data->isFinished());
    claimBtn->setInteractable(data->isFinished());
    // Rewards are shown only until the achievement is complete, whereas the button above depends
    // on its being finished.
    rewardPanel->object()->setActive(!data->isComplete());
    if (!data->isComplete()) {
        rewardPanel->setRewards(BonusesHelper::withBonuses(data->template_->rewards, false));
    }
    // The separate count label stays hidden, because the counter is written into the description.
    qGoalCount->object()->setActive(false);
    const QuestItemStatic::Goal goal = QuestItemStatic::getGoal(*data);
    // A goal of one gets no counter, as it could only read 0/1 or 1/1.
    if (goal.totalCount >= 2) {
        setGoalCount(goal.totalCount, goal.counterName);
    }
    // Runs last, once the description has its final text with the counter.
    GUIUtils::updateEpicCopy(qDesc);
}

void AchievementItem::setImages() {
    // An achievement of the episode type without an episode number is treated as an ordinary one.
    // With a number, the episode's shield wins over the hard mode one.
    const std::optional<int> episode = Data->type() == QuestType::AchievementEpisode ? Data->episode() : std::nullopt;
    const Ptr<Sprite> shield = Data->isHardMode() ? achievementHardModeBackground : achievementSimpleBackground;
    imageBackground->setSprite(episode ? achievementEpisodeBackground : shield);
    const Ptr<Sprite> picture =
        pictures().find([&](const Ptr<Sprite>& sprite) { return sprite->name() == Data->template_->picture; });
    image->setSprite(picture);
    // Without a sprite of the template's picture name the image is switched off, so no empty
    // picture is drawn.
    image->object()->setActive(static_cast<bool>(picture));
    // The shield's colour is the tint of its image, not a colour of a material of its own: our shield sprites are drawn
    // light with their own dark ink, which is the black rim a material would paint, so the material stays shared.
    if (!episode) {
        imageBackground->setColor(shieldColor(GOHeroRarity::rare, true));
        episodesSigns->setActive(false);
        return;
    }
    const int number = *episode;
    // Episode E takes the colours of rarity E - 1; an episode beyond the rarities keeps the plain shield.
    imageBackground->setColor(shieldColor(static_cast<GOHeroRarity>(number - 1), number == 3));
    const float scale = number == 1 ? 0.8f : number == 2 ? 0.9f : 1.0f;
    image->transform()->setLocalScale({scale, scale, scale});
    bool signShown = false;
    for (const Ref<SceneObject>& sign : episodesSigns->children()) {
        // The name only has to contain the number, so for episode 1 a sign named with 10 would fit
        // too. signShown lets just the first fitting child show, which makes the order of the
        // children matter.
        const bool fits = !signShown && text::contains(sign->name(), std::to_string(number));
        sign->setActive(fits);
        signShown = signShown || fits;
    }
    episodesSigns->setActive(true);
}

void AchievementItem::setGoalCount(int goalCount, const std::string& goalName) {
    const GOPlayer& player = *service<IPlayerState>()->state();
    int current = QuestItemStatic::getPlayerCounter(player, *Data, goalName);
    int goal = goalCount;
    // These goals are given in thousands: a goal of 5 with a counter of 3.25 reads 3250/5000. The
    // counter is read as a float so that the part below one thousand is not lost.
    if (AchievementsWithThousands().contains(goalName)) {
        current = truncateToInt(QuestItemStatic::getPlayerCounterFloat(player, goalName) * 1000);
        goal = goalCount * 1000;
    }
    // The count is capped at the goal, so 12 out of 10 reads 10/10.
    qDesc->setText(qDesc->text() + format(CounterFormat, GUIUtils::EpicOffTag, std::min(current, goal), goal));
}

void AchievementItem::claim() {
    const Ref<ButtonExtended> button = claimBtn;
    // Disabled before the claim is sent, so that a second tap cannot send it again while the
    // answer is pending.
    button->setInteractable(false);
    // Captures the button and not the card, and checks it on the answer, since the card may be
    // gone by then. Without a reward nothing is shown.
    _onClaimRewards.callIfSet(_questId, [button](const Ptr<RecompenseHelper>& reward) {
        if (button && reward) {
            RewardBlender::load()->showUI(button->transform()->position(), reward);
        }
    });
}

void AchievementItem::reenableClaim() {
    claimBtn->setInteractable(true);
}

} // namespace tw
