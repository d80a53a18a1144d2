/*
 * Draws one entry of the bot's log: its title, icon, description, teams, rewards and the buttons
 * that fit it. Init stores the data first, because the show methods read it back through Data(),
 * and then sets colours, texts and height by the entry's type and result. setOwner connects the
 * buttons to the view that holds the item, and a click hands that view the item's current data. An
 * item can be filled again, so parts that depend on the entry are hidden or set anew.
 */
#include "game/battle/entry/bot/AutoBotLogViewItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/engine/BattleUtility.h"
#include "game/battle/entry/bot/IAutoBotLogView.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"

namespace tw {

TW_FIELDS(AutoBotLogBattleInfo, _portraitTemplate, _team, _teamEnemy, _winIcon, _looseIcon);
TW_FIELDS(AutoBotLogViewItem, _title, _doneTitle, _headRect, _headBackImg, _frame, _image, _description, _battleInfo,
          _rewardsRoot, _rewards, _additionalRewards, _claimBtn, _claimLooseBtn, _showBtn, _showBtnText);

namespace {

constexpr char kDifficultyKey[] = "difficulty/{0}";
constexpr char kColored[] = "<color=#{0}>{1}</color>";
constexpr double kPercent = 100;

bool isBattle(const GOAutoBotLogEvent& entry) {
    return entry.type == GOAutoBotLogType::battle;
}

} // namespace

// The teams

void AutoBotLogBattleInfo::whenCreated() {
    Component::whenCreated();
    // The template serves only as the source of copies and is itself never shown.
    _portraitTemplate->object()->setActive(false);
}

void AutoBotLogBattleInfo::init(const GOAutoBotLogEvent& info) {
    fill(_team, info.team);
    fill(_teamEnemy, info.enemy);
    _winIcon->setActive(info.result);
    _looseIcon->setActive(!info.result);
}

void AutoBotLogBattleInfo::fill(const Ref<RectTransform>& container, const List<Ptr<GOMissionHero>>& heroes) {
    // Clears the portraits of an earlier entry, which would otherwise pile up. Every child goes,
    // so the template must not lie inside either container.
    for (const Ref<SceneObject>& child : container->object()->children()) {
        child->destroy();
    }
    const Ptr<IGOHeroFactory> factory = service<IGOHeroFactory>();
    for (const Ptr<GOMissionHero>& hero : heroes) {
        const Ref<HeroSmallPortrait> portrait = instantiate(_portraitTemplate, container);
        // The template is inactive, so its copy has to be switched on.
        portrait->object()->setActive(true);
        HeroSmallPortraitInitializingExtension::initFrom(
            portrait, factory->getHero(hero->id, hero->l, hero->enhancement, 0, nullptr));
    }
}

// The entry

void AutoBotLogViewItem::whenCreated() {
    GUIView::whenCreated();
    // The height before any extra is added, taken once at creation. Init adds to this value and
    // not to the current height, so filling the item again does not make it grow. Without a usable
    // preferred height the rectangle's own is taken.
    if (const Ref<LayoutElement> layout = object()->getComponent<LayoutElement>()) {
        _orgHeight = layout->preferredHeight();
    }
    if (_orgHeight <= 0) {
        _orgHeight = rectTransform()->size().y;
    }
}

void AutoBotLogViewItem::whenEnabled() {
    GUIView::whenEnabled();
    startRoutine(layOutWhenShown());
}

Routine AutoBotLogViewItem::layOutWhenShown() {
    // By the next frame, texts set right after the item was enabled are in place and can be
    // measured.
    co_await nextFrame;
    GUIUtils::updateLayout(_title->object()->parent(), true);
    GUIUtils::updateLayout(_description->object()->parent(), true);
}

void AutoBotLogViewItem::setOwner(const Ref<IAutoBotLogView>& owner) {
    _owner = owner;
    for (const Ref<ButtonExtended>& button : {_claimBtn, _claimLooseBtn, _showBtn}) {
        // Handlers of an earlier owner go first, or one click would act twice. A null owner leaves
        // the buttons without a handler of this item.
        button->onClick.removeAll(this);
    }
    if (!owner) {
        return;
    }
    for (const Ref<ButtonExtended>& button : {_claimBtn, _claimLooseBtn}) {
        button->onClick += bind(this, [this, button] {
            // Hidden at the first click, so the same claim cannot be pressed again while the
            // server answers; after a refusal the presenter has the window restore it.
            button->object()->setActive(false);
            if (const Ref<IAutoBotLogView> view = _owner) {
                view->onClaimButtonClick(Data());
            }
        });
    }
    _showBtn->onClick += bind(this, [this] {
        // Owner and data are both read at the click, so an item filled again reports its new
        // entry, and an owner that is gone is skipped.
        if (const Ref<IAutoBotLogView> view = _owner) {
            view->onOpenButtonClick(Data());
        }
    });
}

Ref<Transform> AutoBotLogViewItem::claimTransform() const {
    // Without data the button of a lost battle is taken.
    return (Data() && Data()->info->result ? _claimBtn : _claimLooseBtn)->transform();
}

Color AutoBotLogViewItem::entryColor(const GOAutoBotLogEvent& entry) {
    const PrimaryColors& colors = GUIConstant::settings()->primaryColors;
    switch (entry.type) {
    case GOAutoBotLogType::battle:
        return entry.result ? colors.action : colors.warning;
    case GOAutoBotLogType::alert:
        // Running out of activities is news rather than a problem, so it alone among the alerts
        // gets the info colour.
        return entry.reason == AutoBotStatus::no_activities ? colors.info : colors.warning;
    default:
        return Color::white();
    }
}

std::string AutoBotLogViewItem::iconName(const GOAutoBotLogEvent& entry) {
    // A battle is pictured by its battle type, anything else by its reason.
    return isBattle(entry) ? enumName(entry.battle_type) : enumName(entry.reason);
}

float AutoBotLogViewItem::extraHeight(const GOAutoBotLogEvent& entry) {
    // Only battles show teams and rewards, so only they need more room.
    if (!isBattle(entry)) {
        return 0;
    }
    return entry.result ? WonExtraHeight : LostExtraHeight;
}

void AutoBotLogViewItem::Init(const Ptr<AutoBotLogInfoWrapper>& data) {
    setData(data);
    const GOAutoBotLogEvent& entry = *data->info;
    const Color color = entryColor(entry);
    _frame->setColor(color);
    _headBackImg->setColor(color);
    showTitle();
    _doneTitle->setActive(isBattle(entry) && entry.is_claimed);
    // The header is fitted after the title and the done mark are set, since its size depends on
    // them.
    GUIUtils::updateTitleSize(_headRect, _title);
    GUIUtils::updateLayout(_headRect, true);
    _image->setSprite(Assets::find<Sprite>(format("{0}#{1}", IconSheet, iconName(entry))));
    if (_description->object()->activeSelf()) {
        showDescription();
    }
    // These alerts lead somewhere: lost stamina to the heroes, the others to the bot's settings.
    // The label chosen below has to agree with the presenter's onOpenClick, which makes the same
    // choice.
    const bool mendable = entry.type == GOAutoBotLogType::alert && entry.reason != AutoBotStatus::no_activities;
    _showBtn->object()->setActive(mendable);
    if (mendable) {
        localization()->translate(entry.reason == AutoBotStatus::stamina_lose ? "heroes" : "settings", _showBtnText);
    }
    showRewards();
    GUIUtils::setHeight(rectTransform(), _orgHeight + extraHeight(entry));
    // A layout group goes by the preferred height, so it has to follow the rectangle's.
    if (const Ref<LayoutElement> layout = object()->getComponent<LayoutElement>()) {
        layout->setPreferredHeight(_orgHeight + extraHeight(entry));
    }
}

void AutoBotLogViewItem::showTitle() {
    const GOAutoBotLogEvent& entry = *Data()->info;
    if (isBattle(entry)) {
        localization()->translate(entry.result ? "win" : "loose", _title);
    } else {
        localization()->translate("all", _title, enumName(entry.reason));
    }
}

void AutoBotLogViewItem::showDescription() {
    const GOAutoBotLogEvent& entry = *Data()->info;
    const std::string type = enumName(entry.type);
    const std::string reason = enumName(entry.reason);
    if (!isBattle(entry)) {
        localization()->translate("all", _description, type, reason);
        return;
    }
    // The localized text is itself a format with a place for the difficulty, so it is fetched as a
    // string and filled in before it is shown.
    const std::string text = localization()->localized("battle", _description, type, reason);
    _description->setText(format(text, difficultyText()));
}

std::string AutoBotLogViewItem::difficultyText() const {
    // The ratio is stored in percent: 150 is passed on as 1.5.
    const BattleDifficulty difficulty =
        BattleUtility::getBattleDifficulty(static_cast<double>(Data()->info->ratio) / kPercent, true);
    const std::string name = text::toLower(enumName(difficulty));
    const std::string label = service<ILocalization>()->localizedOrKey(format(kDifficultyKey, name));
    // The colour table is indexed by the enum's value, so its order and length must follow
    // BattleDifficulty.
    const Color color = GUIConstant::DifficultyColors[static_cast<std::size_t>(difficulty)];
    return format(kColored, color.toHex(), label);
}

void AutoBotLogViewItem::showRewards() {
    const GOAutoBotLogEvent& entry = *Data()->info;
    const Ptr<RecompenseHelper> rewards = entry.rewards ? BonusesHelper::addBonuses(entry.rewards, false) : nullptr;
    // When adding the bonuses yields nothing, the plain rewards are shown; an entry without
    // rewards leaves this null.
    const Ptr<RecompenseHelper> shown = rewards ? rewards : entry.rewards;
    // Everything is hidden first, so nothing of an earlier entry stays visible and an alert can
    // simply return below.
    for (const Ref<SceneObject>& part : {_rewardsRoot, _additionalRewards->object(), _claimBtn->object(),
                                         _claimLooseBtn->object(), _battleInfo->object()}) {
        part->setActive(false);
    }
    if (!isBattle(entry)) {
        return;
    }
    _battleInfo->object()->setActive(true);
    _battleInfo->init(entry);
    // Won and lost battles have a panel and a claim button each; claimTransform makes the same
    // choice of button.
    const Ref<RewardPanel> panel = entry.result ? _rewards : _additionalRewards;
    const Ref<ButtonExtended> claim = entry.result ? _claimBtn : _claimLooseBtn;
    const bool hasItems = shown && !RecompenseHelperInfo::getInfo(shown).isEmpty;
    if (hasItems) {
        panel->setRewards(shown);
        panel->setDone(entry.is_claimed);
    }
    (entry.result ? _rewardsRoot : panel->object())->setActive(hasItems);
    // Depends on the claim alone, so an unclaimed battle keeps its button even with no items to
    // show.
    claim->object()->setActive(!entry.is_claimed);
    if (!entry.is_claimed) {
        // The notification is tied to this entry by its ident.
        NotificationUtils::notifyAboutMe(claim, Data()->ident, {NotificationType::AutoBotLog});
    }
}

} // namespace tw
