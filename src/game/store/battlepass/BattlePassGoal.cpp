#include "game/store/battlepass/BattlePassGoal.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <algorithm>

namespace tw {

TW_TABLE(BattlePassGoal) {
    TW_MEMBERS(_name, _icon, _description, _progressText, _progressFill, _rewards, _goldenCount, _goldenLock,
               _goldenLockButton, _canvasGroup, _layoutElement, _rerollButton, _claimButton, _iconMap);
}

namespace {

bool isQualifier(const std::string& word) {
    return enumFromName<GOHeroFaction>(word).has_value() || enumFromName<GOHeroRarity>(word).has_value();
}

} // namespace

void BattlePassGoal::SetEnvironment(GoalAction onReroll, GoalAction onClaim) {
    _onRerollGoal = std::move(onReroll);
    _onClaimGoal = std::move(onClaim);
}

void BattlePassGoal::whenStarted() {
    GUIView::whenStarted();
    _rerollButton->onClick.removeAll(this);
    _rerollButton->onClick += bind(this, &BattlePassGoal::tryRerollGoal);
    _claimButton->onClick.removeAll(this);
    _claimButton->onClick += bind(this, [this] {
        if (_data) {
            _onClaimGoal.callIfSet(_data->id);
        }
    });
    _goldenLockButton->onClick.removeAll(this);
    _goldenLockButton->onClick += bind(this, [this] {
        const std::string hint =
            _data && _data->haveVip ? "" : " " + service<ILocalization>()->localizedOrKey(LocNeedVIP);
        Tooltip::Settings settings(Tooltip::Type::reward_stat, "premium", _goldenLockButton->object());
        settings.additionalDescription = hint;
        Tooltip::show(settings, _goldenLockButton->object());
    });
}

bool BattlePassGoal::isCollapsed() const {
    return rectTransform()->rect().height <= 0;
}

void BattlePassGoal::Init(const Ptr<GOGoal>& goal) {
    object()->setActive(true);
    object()->setName(goal->id);
    if (_height == 0) {
        _height = rectTransform()->sizeDelta().y;
    }
    const bool wasClaimed = _data && _data->serverData->is_claimed == 1;
    const bool claimed = goal->serverData->is_claimed == 1;
    if (claimed && _data && !wasClaimed) {
        _canvasGroup->setAlpha(0);
        _canvasGroup->setBlocksRaycasts(false);
        startRoutine(collapse());
    } else if (claimed) {
        collapseNow();
    } else if (wasClaimed) {
        // A new season refills the folded card of a claimed goal with an open one: it unfolds again.
        _canvasGroup->setAlpha(1);
        _canvasGroup->setBlocksRaycasts(true);
        GUIUtils::setHeight(rectTransform(), _height);
        _layoutElement->setPreferredHeight(_height);
    }
    _data = make<GOGoal>(*goal);
    _data->serverData = make<Goal>(*goal->serverData);

    const std::string code = text::replace(goal->id, "|", "_");
    const std::size_t bar = goal->id.find('|');
    const std::string prefix = goal->id.substr(0, bar);
    const std::string qualifier =
        bar == std::string::npos ? std::string() : text::split(goal->id.substr(bar + 1), '|').front();
    const Ptr<ILocalization> texts = service<ILocalization>();
    _name->setText(texts->localizedOrKey(format(LocGoalTitle, code)));

    const std::string iconName = isQualifier(qualifier) ? prefix : code;
    if (const Ref<Image> source =
            _iconMap.find([&](const Ref<Image>& image) { return image->object()->name() == iconName; })) {
        showIcon(source);
    }
    if (enumFromName<GOHeroFaction>(qualifier)) {
        const std::string faction = texts->localizedOrKey(format(LocFaction, qualifier));
        _description->setText(text::replace(texts->localizedOrKey(format(LocGoalDesc, prefix)), "{0}", faction));
    } else {
        _description->setText(texts->localizedOrKey(format(LocGoalDesc, code)));
    }

    const Ptr<Goal>& data = goal->serverData;
    _progressText->setText(format("{0}/{1}", data->counter, data->value));
    const float share = data->value > 0 ? static_cast<float>(std::min(data->value, data->counter)) / data->value : 1.f;
    setProgressWidth(ProgressMaxWidth * share);
    _goldenLock->setActive(!goal->haveVip);
    _goldenCount->setText(std::to_string(data->vip_rewards ? data->vip_rewards->premium : 0));
    const bool done = data->counter >= data->value;
    _description->object()->setActive(!done);
    _rerollButton->object()->setActive(!done);
    _claimButton->object()->setActive(done);
    if (goal->haveVip) {
        const auto points = make<RecompenseHelper>();
        points->battle_pass_points = data->vip_rewards ? data->vip_rewards->battle_pass_points : 0;
        _rewards->setRewards(points);
    } else {
        _rewards->setRewards(data->rewards);
    }
    NotificationUtils::notifyAboutMe(object(), goal->id, {NotificationType::BattlePassGoalFinished});
}

// An entry of the map may give its own size and place; an axis it leaves at zero keeps the icon's own.
void BattlePassGoal::showIcon(const Ref<Image>& source) {
    _icon->setSprite(source->sprite());
    const Ref<RectTransform> from = source->rectTransform();
    const Ref<RectTransform> to = _icon->rectTransform();
    const Vec2 size = from->sizeDelta();
    const Vec2 position = from->anchoredPosition();
    Vec2 iconSize = to->sizeDelta();
    Vec2 iconPosition = to->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] > 0) {
            iconSize[axis] = size[axis];
        }
        if (position[axis] != 0) {
            iconPosition[axis] = position[axis];
        }
    }
    to->setSizeDelta(iconSize);
    to->setAnchoredPosition(iconPosition);
}

void BattlePassGoal::setProgressWidth(float width) {
    _progressFill->setOffsetMax({_progressFill->offsetMin().x + width, _progressFill->offsetMax().y});
}

void BattlePassGoal::collapseNow() {
    _canvasGroup->setAlpha(0);
    _canvasGroup->setBlocksRaycasts(false);
    GUIUtils::setHeight(rectTransform(), 0);
    _layoutElement->setPreferredHeight(0);
}

Routine BattlePassGoal::collapse() {
    float height = rectTransform()->sizeDelta().y;
    while (height > 0) {
        height -= CollapseStep;
        GUIUtils::setHeight(rectTransform(), std::max(height, 0.f));
        _layoutElement->setPreferredHeight(std::max(height, 0.f));
        co_await nextFrame;
    }
}

void BattlePassGoal::tryRerollGoal() {
    if (_rerollWarning || !_data) {
        return;
    }
    MessageBoxWindow::Params parameters;
    parameters.buttonType = MessageBoxWindow::ButtonsType::OkClose;
    parameters.price = _data->serverData->reroll_price;
    parameters.okButtonLocale = {};
    _rerollWarning = SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::RerollBattlePassGoal, parameters);
    if (!_rerollWarning || !_rerollWarning->payButton) {
        return;
    }
    const Ref<SimpleWarningWindow> warning = _rerollWarning;
    warning->payButton->onClickedCheckSuccess = bind(this, [this, warning, id = _data->id] {
        _onRerollGoal.callIfSet(id);
        warning->close(true, true);
    });
    warning->payButton->onClickedCheckFailed = bind(this, [warning] { warning->close(true, true); });
}

} // namespace tw
