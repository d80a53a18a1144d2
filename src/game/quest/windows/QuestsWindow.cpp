#include "game/quest/windows/QuestsWindow.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/quest/windows/QuestItemStatic.h"

namespace tw {

TW_FIELDS(QuestsWindow, _list, _progressContainer, _progressSlider, _progressReward, _progressClaimButton,
          _progressTitleText, _listSubline, _empty, _achievementsButton);
TW_FIELDS(QuestItem, _questName, _questDescription, _questGoalCount, rewardPanel, _claimButton, _showButton, image,
          _dummy, _completedTick);

namespace {

constexpr char NewBadges[] = "NotificationNewContainer";
/// A new quest may have nothing to claim yet, so its badge says so in a word rather than with the claim's "!".
constexpr char NewBadgeLook[] = "NewMark";
constexpr char QuestPictures[] = "Quest";

void flyOut(const Ref<Button>& from, const Ptr<RecompenseHelper>& reward) {
    if (from && reward) {
        RewardBlender::load()->showUI(from->transform()->position(), reward);
    }
}

} // namespace

// The window

void QuestsWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The list view serves as the recycling carousel: it fills a row only when the row first scrolls into view, and
    // the model it follows holds the quests model's own list, so every change is rebuilt from that list as it stands.
    // The quests are a dozen or two, so a placeholder row for each costs nothing.
    _data = make<ItemsListViewModel<Ptr<QuestWrapper>>>();
    _list->onSetData = bind(this, [this](const Payload& quest, const Ref<SceneObject>& row) {
        const Ref<QuestItem> item = row->getComponent<QuestItem>();
        item->SetEnvironment(bind(this, [this](const std::string& id, ClaimDone done) { onClaimRewards(id, done); }),
                             bind(this, [this](const std::string& id) { onTransportByQuest(id); }));
        item->Init(quest.object<QuestWrapper>());
    });
    _list->setViewModel(_data);
    _progressClaimButton->onClick += bind(this, &QuestsWindow::claimProgress);
    _achievementsButton->onClick += bind(this, [this] { onAchievements(); });
}

void QuestsWindow::replace(List<Ptr<QuestWrapper>> quests) {
    _empty->setActive(quests.empty());
    _data->replace(std::move(quests));
    _data->refresh(true);
    TryReady();
}

void QuestsWindow::progress(const Ptr<QuestWrapper>& progressQuest, float progress, int done, int total) {
    if (!progressQuest) {
        _progressContainer->setActive(false);
        _progressClaimButton->object()->setActive(false);
        _listSubline->setActive(false);
        return;
    }
    _progressQuestId = progressQuest->template_->id;
    NotificationUtils::notifyAboutMe(_progressClaimButton->object(), _progressQuestId,
                                     {NotificationType::QuestFinished});
    _progressSlider->setValueWithoutNotify(progress);
    if (const Ref<Text> count = SceneUtils::findChild<Text>(_progressSlider->object(), "_label")) {
        count->setText(total > 0 ? format("{0}/{1}", done, total) : std::string());
    }
    _progressReward->setRewards(BonusesHelper::withBonuses(progressQuest->template_->rewards, false));
    const bool complete = progressQuest->isComplete();
    for (const Ref<SceneObject>& child : _progressContainer->children()) {
        child->setActive(!complete);
    }
    _progressClaimButton->object()->setActive(progressQuest->isFinished() && !complete);
    _progressClaimButton->setInteractable(true);
    _progressReward->object()->setActive(!complete);
    localization()->translate(complete ? "completed" : "active", _progressTitleText);
    _progressTitleText->object()->setActive(true);
    _progressContainer->setActive(true);
    _listSubline->setActive(true);
}

void QuestsWindow::claimProgress() {
    const Ref<Button> button = _progressClaimButton;
    button->setInteractable(false);
    onClaimRewards(_progressQuestId, [button](const Ptr<RecompenseHelper>& reward) { flyOut(button, reward); });
}

void QuestsWindow::claimRefused(const std::string& questId) {
    if (questId == _progressQuestId) {
        _progressClaimButton->setInteractable(true);
    }
    for (const Ref<QuestItem>& row : object()->getComponentsInChildren<QuestItem>()) {
        if (row->questId() == questId) {
            row->reenableClaim();
        }
    }
}

// One row

void QuestItem::whenCreated() {
    GUIView::whenCreated();
    _claimButton->onClick += bind(this, &QuestItem::claim);
    _showButton->onClick += bind(this, [this] { _onTransportByQuest.callIfSet(_questId); });
}

void QuestItem::SetEnvironment(Action<const std::string&, ClaimDone> onClaimRewards,
                               Action<const std::string&> onTransportByQuest) {
    _onClaimRewards = std::move(onClaimRewards);
    _onTransportByQuest = std::move(onTransportByQuest);
}

void QuestItem::Init(const Ptr<QuestWrapper>& data) {
    Data = data;
    _questId = data->template_->id;
    localization()->translate(_questName, _questId);
    const bool complete = data->isComplete();
    // The badges follow the quest shown, a claimed one too, which has nothing new and nothing to claim.
    NotificationUtils::notifyAboutMe(object(), _questId, NewBadges, {NotificationType::QuestNew})
        ->drawWith(NewBadgeLook);
    NotificationUtils::notifyAboutMe(_claimButton->object(), _questId, {NotificationType::QuestFinished});
    for (const Ref<SceneObject>& part :
         {_questDescription->object()->parent(), _questGoalCount->object(), rewardPanel->object(),
          _claimButton->object(), _showButton->object(), image->object(), _dummy}) {
        part->setActive(!complete);
    }
    _completedTick->object()->setActive(complete);
    // The list leaves each row its own height, so the row itself shrinks, not only what it asks of a layout.
    const float height = complete ? CompleteHeight : RowHeight;
    object()->getOrAddComponent<LayoutElement>()->setPreferredHeight(height);
    rectTransform()->setSizeOnAxis(1, height);
    if (complete) {
        _completedTick->setColor(GUIConstant::ColorAction());
        return;
    }
    const Ptr<Sprite> picture = data->template_->picture.empty()
                                    ? nullptr
                                    : GUIUtils::getBundledSprite(QuestPictures, data->template_->picture);
    image->setSprite(picture);
    image->object()->setActive(static_cast<bool>(picture));
    // The description is not fitted to its preferred width: it wraps, left-aligned, in a box of the row's fixed width,
    // and its unwrapped width would only let a long one run under the reward.
    localization()->translate(_questDescription, _questId);
    _claimButton->object()->setActive(data->isFinished());
    _claimButton->setInteractable(data->isFinished());
    rewardPanel->setRewards(BonusesHelper::withBonuses(data->template_->rewards, false));
    _showButton->object()->setActive(data->transportAvailable);
    showCounter();
}

void QuestItem::showCounter() {
    const QuestItemStatic::Goal goal = QuestItemStatic::getGoal(*Data);
    if (goal.totalCount < 2 || _questId == QuestWithoutCounter) {
        _questGoalCount->object()->setActive(false);
        return;
    }
    const GOPlayer& player = *service<IPlayerState>()->state();
    const int scale = goal.counterName == ThousandsCounter ? 1000 : 1;
    const int reached = std::min(QuestItemStatic::getPlayerCounter(player, *Data, goal.counterName), goal.totalCount);
    _questGoalCount->setText(format("({0}/{1})", reached * scale, goal.totalCount * scale));
    _questGoalCount->object()->setActive(true);
}

void QuestItem::claim() {
    const Ref<Button> button = _claimButton;
    button->setInteractable(false);
    _onClaimRewards.callIfSet(_questId, [button](const Ptr<RecompenseHelper>& reward) { flyOut(button, reward); });
}

void QuestItem::reenableClaim() {
    _claimButton->setInteractable(true);
}

} // namespace tw
