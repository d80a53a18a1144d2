/*
 * Shows one battle pass goal as a card: its texts, icon, progress and rewards, with buttons to
 * claim it or to reroll it for a price. Init fills the card and may be called again with newer
 * data or another goal; it compares the new claimed state with the copy kept from the last call to
 * choose between folding the card, unfolding it and leaving its height alone. The buttons act on
 * that same copy and pass the goal's id to the callbacks given through SetEnvironment. The static
 * text functions need no card, only a goal id and the localization.
 */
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
#include <optional>

namespace tw {

// The table leaves out what the code fills in at run time: the goal's data, the remembered height,
// the open reroll warning and the two callbacks.
TW_TABLE(BattlePassGoal) {
    TW_MEMBERS(_name, _icon, _description, _progressText, _progressFill, _rewards, _goldenCount, _goldenLock,
               _goldenLockButton, _canvasGroup, _layoutElement, _rerollButton, _claimButton, _iconMap);
}

namespace {

bool isQualifier(const std::string& word) {
    return enumFromName<GOHeroFaction>(word).has_value() || enumFromName<GOHeroRarity>(word).has_value();
}

/// A goal id read as its kind and its qualifier: "damage_deal|eng|x" is the kind "damage_deal", the qualifier "eng"
/// and the code "damage_deal_eng_x" that names its own texts.
struct GoalId {
    std::string code;
    std::string kind;
    std::string qualifier;

    // An id without a bar is all kind: find gives npos, substr then takes the whole string, the
    // qualifier stays empty, and code equals kind.
    explicit GoalId(const std::string& id) : code(text::replace(id, "|", "_")) {
        const std::size_t bar = id.find('|');
        kind = id.substr(0, bar);
        // Only the piece between the first and the second bar counts: "damage_deal|eng|x" leaves
        // "eng|x", whose first part is "eng".
        qualifier = bar == std::string::npos ? std::string() : text::split(id.substr(bar + 1), '|').front();
    }
};

// Returns nothing for a qualifier that is neither a faction nor a rarity, which lets the caller
// fall back to the kind's plain text.
std::optional<std::string> qualifierName(ILocalization& texts, const std::string& qualifier) {
    if (enumFromName<GOHeroFaction>(qualifier)) {
        return texts.localizedOrKey(format(BattlePassGoal::LocFaction, qualifier));
    }
    if (enumFromName<GOHeroRarity>(qualifier)) {
        return texts.localizedOrKey(format(BattlePassGoal::LocRarity, qualifier));
    }
    return std::nullopt;
}

// The server may qualify any kind of goal by any faction or rarity, while the texts name only the qualified goals that
// a season has had: one they lack reads as its kind's text, never as a raw key. The qualifier is named in the
// description alone: a kind's title with a faction's name is wider than the card's one line of heading in most
// languages, while the description has two lines.
std::string ownOrKinds(ILocalization& texts, const char* pattern, const GoalId& goal) {
    const std::string own = format(pattern, goal.code);
    return texts.localizedOrKey(texts.hasText(own) ? own : format(pattern, goal.kind));
}

} // namespace

// Two goals of one kind can share a title when they have no texts of their own; the description
// then tells them apart.
std::string BattlePassGoal::titleOf(ILocalization& texts, const std::string& goalId) {
    return ownOrKinds(texts, LocGoalTitle, GoalId(goalId));
}

std::string BattlePassGoal::descriptionOf(ILocalization& texts, const std::string& goalId) {
    const GoalId goal(goalId);
    // A text written for this very goal is taken as it stands, with no qualifier added to it.
    if (texts.hasText(format(LocGoalDesc, goal.code))) {
        return ownOrKinds(texts, LocGoalDesc, goal);
    }
    const std::string kind = texts.localizedOrKey(format(LocGoalDesc, goal.kind));
    const std::optional<std::string> qualifier = qualifierName(texts, goal.qualifier);
    if (!qualifier) {
        return kind;
    }
    // A kind's description that has a place for the faction names it there; any other reads with the qualifier after.
    if (enumFromName<GOHeroFaction>(goal.qualifier) && kind.find("{0}") != std::string::npos) {
        return text::replace(kind, "{0}", *qualifier);
    }
    // The pattern gets the kind's text first and the qualifier's name second, so each language
    // decides how the two are joined.
    return format(texts.localizedOrKey(BattlePassGoal::LocQualified), kind, *qualifier);
}

// The buttons look these up when they are clicked, so they may be set before or after the card
// starts, and either may be left empty.
void BattlePassGoal::SetEnvironment(GoalAction onReroll, GoalAction onClaim) {
    _onRerollGoal = std::move(onReroll);
    _onClaimGoal = std::move(onClaim);
}

void BattlePassGoal::whenStarted() {
    GUIView::whenStarted();
    // Dropping this card's earlier handlers first keeps a repeated start from adding a second one,
    // which would make a single click act twice. The same holds for the other two buttons.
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
        // Without VIP, or before the first Init, the tooltip also says that VIP is needed; the
        // leading space parts that from the text before it.
        const std::string hint =
            _data && _data->haveVip ? "" : " " + service<ILocalization>()->localizedOrKey(LocNeedVIP);
        Tooltip::Settings settings(Tooltip::Type::reward_stat, "premium", _goldenLockButton->object());
        settings.additionalDescription = hint;
        Tooltip::show(settings, _goldenLockButton->object());
    });
}

// A card that is still folding has some height left and does not count as collapsed yet.
bool BattlePassGoal::isCollapsed() const {
    return rectTransform()->rect().height <= 0;
}

// Both the goal and its serverData must be present, as they are read without a test.
void BattlePassGoal::Init(const Ptr<GOGoal>& goal) {
    object()->setActive(true);
    object()->setName(goal->id);
    // The full height is taken once, before any folding below, since a folded card would give zero
    // and could never be unfolded to its size.
    if (_height == 0) {
        _height = rectTransform()->sizeDelta().y;
    }
    // Has to be read before _data is replaced further down, or the old and the new state would be
    // the same.
    const bool wasClaimed = _data && _data->serverData->is_claimed == 1;
    const bool claimed = goal->serverData->is_claimed == 1;
    // Only a goal that turns claimed while the card shows it folds with an animation. One that is
    // already claimed at the first fill, or was claimed at the last, is folded at once.
    if (claimed && _data && !wasClaimed) {
        _canvasGroup->setAlpha(0);
        // Stops clicks from the first frame of the fold, so that the invisible claim button cannot
        // be pressed again.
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
    // Copying the goal alone would still share its serverData. With both copied, a caller that
    // changes its own objects in place does not alter the state that the next Init compares
    // against.
    _data = make<GOGoal>(*goal);
    _data->serverData = make<Goal>(*goal->serverData);

    const GoalId id(goal->id);
    const Ptr<ILocalization> texts = service<ILocalization>();
    _name->setText(titleOf(*texts, goal->id));

    // A faction or rarity does not change the picture: "damage_deal|eng|x" looks for
    // "damage_deal", while an id such as "win|x" looks for "win_x". If the map has no such entry,
    // the icon stays as it was.
    const std::string iconName = isQualifier(id.qualifier) ? id.kind : id.code;
    if (const Ref<Image> source =
            _iconMap.find([&](const Ref<Image>& image) { return image->object()->name() == iconName; })) {
        showIcon(source);
    }
    _description->setText(descriptionOf(*texts, goal->id));

    const Ptr<Goal>& data = goal->serverData;
    // In groups of digits, as the rewards beside it are.
    _progressText->setText(
        format("{0}/{1}", GUIUtils::formatNumber(data->counter), GUIUtils::formatNumber(data->value)));
    // The bar is capped while the text is not: 30 of 120 fills a quarter, and 150 of 120 fills it
    // whole. A target of zero counts as full, which avoids the division and agrees with the test
    // for done below.
    const float share = data->value > 0 ? static_cast<float>(std::min(data->value, data->counter)) / data->value : 1.f;
    setProgressWidth(ProgressMaxWidth * share);
    _goldenLock->setActive(!goal->haveVip);
    _goldenCount->setText(std::to_string(data->vip_rewards ? data->vip_rewards->premium : 0));
    const bool done = data->counter >= data->value;
    _description->object()->setActive(!done);
    _rerollButton->object()->setActive(!done);
    _claimButton->object()->setActive(done);
    // With VIP the panel shows only the battle pass points of the VIP rewards; their premium part
    // is already in the golden count. Without VIP it shows the goal's ordinary rewards.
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
    // The axes are settled one by one: an entry sized 0 by 80 turns a 64 by 64 icon into 64 by 80.
    // A position may be negative, so it is compared with zero for inequality, while a size has to
    // be positive.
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

// Moves the right edge only: with the left offset at 4, a width of 100 puts the right one at 104.
void BattlePassGoal::setProgressWidth(float width) {
    _progressFill->setOffsetMax({_progressFill->offsetMin().x + width, _progressFill->offsetMax().y});
}

// The rect and the preferred height go to zero together, because isCollapsed reads the first and
// the layout the second. The object stays active, and Init undoes all of this for an unclaimed
// goal.
void BattlePassGoal::collapseNow() {
    _canvasGroup->setAlpha(0);
    _canvasGroup->setBlocksRaycasts(false);
    GUIUtils::setHeight(rectTransform(), 0);
    _layoutElement->setPreferredHeight(0);
}

// The step is taken per frame, so the time it needs depends on the frame rate. With a step of 30,
// a height of 100 would go 70, 40, 10 and then -20, which is clamped to 0 and ends the loop.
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
    // Keeps a second tap from opening another warning over the first. The field is not cleared
    // here, so the next reroll relies on the reference becoming empty once the window is gone.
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
    // The id is copied when the warning opens, so a refill of the card in the meantime cannot turn
    // the paid reroll to another goal.
    warning->payButton->onClickedCheckSuccess = bind(this, [this, warning, id = _data->id] {
        _onRerollGoal.callIfSet(id);
        warning->close(true, true);
    });
    // A failed check closes the warning without calling for a reroll.
    warning->payButton->onClickedCheckFailed = bind(this, [warning] { warning->close(true, true); });
}

} // namespace tw
