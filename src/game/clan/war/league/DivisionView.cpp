/*
 * Fills the rows of a league division list, where one row type serves both as a clan with its war
 * state and as a separator between zones. Each fill goes through SetData, which picks the role and
 * hands a clan's war state to setClanWarData; that in turn chooses between the attack button, its
 * unavailable twin and a text that may open a tooltip. Rows are filled repeatedly, so a fill has
 * to undo what the previous one left: handlers, texts and visible buttons. A tap on the attack
 * button travels from the row's onClanWarClick to the view's event of the same name.
 */
#include "game/clan/war/league/DivisionView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

constexpr char kStateText[] = "clans/clans_ladder";

} // namespace

// _commonLayout is listed as optional, which is why SetData tests it before use; the other members
// are used without a test.
TW_TABLE(DivisionElement) {
    TW_MEMBERS(separator, separatorText, clan, layoutElement, clanWarElements, clanWarAttackButton,
               clanWarAttackUnavailableButton, clanWarText, clanWarTextButton);
    TW_OPTIONAL(_commonLayout);
}
TW_FIELDS(DivisionView, _scrollRect, _divisionElement);

void DivisionElement::whenCreated() {
    ClanElement::whenCreated();
    // The handler is set once per row and asks Data() at the moment of the tap, so refilling the
    // row needs no new subscription.
    clanWarAttackButton->onClick.clear();
    clanWarAttackButton->onClick += bind(this, [this] {
        if (onClanWarClick && Data()) {
            onClanWarClick(Data());
        }
    });
}

// A non-empty separatorStr is what makes a row a separator. The height follows the role, 80 for a
// separator and 180 for a clan, so the layout is rebuilt at the end.
void DivisionElement::SetData(const Ptr<GOClanMeta>& data) {
    ClanElement::SetData(data);
    const bool isSeparator = !data->separatorStr.empty();
    separator->setActive(isSeparator);
    clan->setActive(!isSeparator);
    layoutElement->setPreferredHeight(isSeparator ? SeparatorHeight : ClanHeight);
    if (isSeparator) {
        separatorText->setText(service<ILocalization>()->localizedOrKey(data->separatorStr));
    } else {
        // Both buttons are hidden before the state is applied. setClanWarData shows the
        // unavailable button but does not hide it, so without this a refilled row could keep it
        // from an earlier clan.
        clanWarAttackButton->object()->setActive(false);
        clanWarAttackUnavailableButton->object()->setActive(false);
        setClanWarData(data->clanWarState, data->war, data->curentCooldown);
    }
    if (_commonLayout) {
        GUIUtils::updateLayout(_commonLayout->object(), true);
    }
}

// Works through three groups: not_available hides the whole war block; states without "available"
// in their name show a text; the remaining ones show one of the two buttons. The enumerator names
// take part in the choice and also serve as localization and tooltip keys, so renaming one changes
// what the row shows.
void DivisionElement::setClanWarData(ClanWarState warState, const Ptr<WarData>& warData, std::int64_t cooldown) {
    using enum ClanWarState;
    // The handlers below are added with +=, so the old ones must go first. An emptied onClick also
    // matters to the text button, which stays tappable only if this fill has given it a handler.
    clanWarAttackUnavailableButton->onClick.clear();
    clanWarTextButton->onClick.clear();
    clanWarText->setText("");
    if (warState == not_available) {
        clanWarElements->setActive(false);
        return;
    }
    clanWarElements->setActive(true);
    const std::string name = enumName(warState);
    const Ptr<ILocalization> texts = service<ILocalization>();
    // not_available would match this search too, but it has already returned above.
    if (name.find("available") == std::string::npos) {
        clanWarAttackButton->object()->setActive(false);
        clanWarText->object()->setActive(true);
        // Switched on first because the closing step of this branch reads the value back; a state
        // that wants a plain text turns it off in between.
        clanWarTextButton->setInteractable(true);
        if (warState == clan_in_war) {
            clanWarText->setText(texts->localizedOrKey(kStateText, name));
            clanWarTextButton->onClick += bind(this, [this, warData] { showWarTooltip(warData); });
        } else if (warState == clan_is_weak || warState == clan_is_stronger) {
            clanWarText->setText(texts->localizedOrKey(kStateText, name));
            // A clan that is too weak or too strong gets its text without a tooltip.
            clanWarTextButton->setInteractable(false);
        } else if (warState == protected_defend || warState == protected_born) {
            clanWarText->setText(texts->localizedOrKey(kStateText, "clan_in_protected"));
            // Both protected states share one text, but the tooltip differs by name, and the
            // target's name is passed for protected_born alone, when there is war data to take it
            // from.
            const std::string target = warData && warState == protected_born ? warData->targetName : std::string();
            clanWarTextButton->onClick += bind(this, [this, name, cooldown, target] {
                showTooltip(clanWarTextButton->object(), name, cooldown, target);
            });
        }
        // The player's own clan has nothing to explain: its text stays empty and takes no tap.
        clanWarTextButton->setInteractable(clanWarTextButton->isInteractable() && clanWarTextButton->onClick);
        return;
    }
    clanWarText->object()->setActive(false);
    if (warState == available) {
        clanWarAttackButton->object()->setActive(true);
        return;
    }
    clanWarAttackButton->object()->setActive(false);
    clanWarAttackUnavailableButton->object()->setActive(true);
    // The three states left at this point each get their own explanation; the last branch is
    // available_in_cooldown.
    const std::string key = warState == available_not_leader ? "clan_war_not_leader"
                            : warState == available_in_war   ? "clan_in_war"
                                                             : "clan_war_in_cooldown";
    // Only the cooldown has an end to count to; the other two reasons open a tooltip without a
    // timer.
    const std::optional<std::int64_t> ends =
        warState == available_in_cooldown ? std::optional<std::int64_t>(cooldown) : std::nullopt;
    clanWarAttackUnavailableButton->onClick +=
        bind(this, [this, key, ends] { showTooltip(clanWarAttackUnavailableButton->object(), key, ends); });
}

void DivisionElement::showTooltip(const Ref<SceneObject>& anchor, const std::string& state,
                                  std::optional<std::int64_t> timeEnd, const std::string& preTimer) {
    Tooltip::Settings settings(anchor, state);
    settings.timeEnd = timeEnd;
    settings.preTimerInjection = preTimer;
    Tooltip::show(std::move(settings), anchor);
}

// The side and phase of a war give the text; a battle counts its time up from the war's start.
void DivisionElement::showWarTooltip(const Ptr<WarData>& warData) {
    // Stays empty when there is no war data or the war is in neither of the two phases below.
    std::string state;
    const bool attacks = warData && warData->side == ClanWarSide::attackers;
    if (warData && warData->status == ClanWarBattleState::battle) {
        state = attacks ? "clan_in_war_attacker" : "clan_in_war_defender";
    } else if (warData && warData->status == ClanWarBattleState::prepared) {
        state = attacks ? "clan_in_prepare_attacker" : "clan_in_prepare_defender";
    }
    Tooltip::Settings settings(clanWarTextButton->object(), state);
    settings.preTimerInjection = warData && !warData->targetName.empty() ? warData->targetName : " ";
    settings.possibleMultiLanguagesDescription = true;
    if (warData && warData->status == ClanWarBattleState::prepared) {
        // A prepared war counts towards ended_at, while a battle counts up from its start. With
        // ended_at at 10000 and a duration of 3600, the start is 6400, and at a server time of
        // 7000 the tooltip begins from 600 seconds.
        settings.timeEnd = warData->ended_at;
    } else if (warData && warData->status == ClanWarBattleState::battle) {
        // Counted on the server's clock, as the war's own times are: the device's clock may be off by hours.
        settings.durationIncrement = service<IServerTime>()->nowTimestamp();
        settings.startDuration =
            DateTime::fromUnixSeconds(warData->ended_at - ClanGOHelper::playerClanData()->war->duration);
    }
    Tooltip::show(std::move(settings), clanWarTextButton->object());
}

// Assigned rather than added, so a row initialised again still reports a tap once.
void DivisionView::initElement(const Ref<DivisionElement>& row) {
    row->onClanWarClick = bind(this, [this](const Ptr<GOClanMeta>& clanData) { onClanWarClick(clanData); });
}

} // namespace tw
