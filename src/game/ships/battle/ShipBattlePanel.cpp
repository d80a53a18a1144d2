/*
 * Draws the two halves of the war's panel in steps: setDefault paints them before the clans are
 * known, and updateData paints them again and fills in the cards. `_isDataSet` links the two, so
 * that a later setDefault leaves filled cards alone. The countdown runs apart from both:
 * updateTimer hands the text to the GUI timer service, and its end, by expiry or by a negative
 * time, goes through timerEnd.
 */
#include "game/ships/battle/ShipBattlePanel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

// The war's own countdown text: the building's progress text, which reads "Next reward in ...", would promise a reward
// when the war ends.
constexpr char kTimerText[] = "clans/clan_war/timer";
constexpr char kWaitingText[] = "clans/clan_war/timer/waiting";
constexpr float kDefenderTurn = 180;

} // namespace

TW_FIELDS(ShipBattlePanel, showWaitTimer, mainPanel, leftPart, rightPart, attacker, defender, playersCount,
          friendClanInfo, foeClanInfo, friendClanRatingIcon, foeClanRatingIcon, friendClanRating, foeClanRating, timer);

void ShipBattlePanel::applyUIMode(UIMode mode, bool letterboxed) {
    if (mainPanel) {
        // Letterboxing hides the panel even in a mode whose flags ask for it.
        object()->setActive(!letterboxed && hasFlags(mode, UIMode::ShipBattle_Panel));
    }
}

// The colours stay with the sides while the sprites follow the roles. For a defending player the
// left half gets the defender's sprite and the right half the attacker's, both turned by 180
// degrees about z; for an attacking player neither is turned.
void ShipBattlePanel::setSides(bool isPlayerAttacker) {
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    leftPart->setColor(colors.clanWarFriendPanelColor);
    leftPart->setSprite(isPlayerAttacker ? attacker : defender);
    rightPart->setColor(colors.clanWarFoePanelColor);
    rightPart->setSprite(isPlayerAttacker ? defender : attacker);
    // The angle is absolute, so a second call does not add another half turn, and 0 has to be
    // written too, to undo an earlier one.
    const Vec3 turn{0, 0, isPlayerAttacker ? 0 : kDefenderTurn};
    leftPart->transform()->setLocalEulerAngles(turn);
    rightPart->transform()->setLocalEulerAngles(turn);
}

void ShipBattlePanel::setDefault(bool isPlayerAttacker) {
    setSides(isPlayerAttacker);
    // Once updateData has run this is skipped, or the logos and ratings it showed would vanish
    // until the next update.
    if (!_isDataSet) {
        friendClanInfo->setLogoVisible(false);
        foeClanInfo->setLogoVisible(false);
        for (const ObjectArg part : {ObjectArg(friendClanRating), ObjectArg(foeClanRating),
                                     ObjectArg(friendClanRatingIcon), ObjectArg(foeClanRatingIcon)}) {
            part->setActive(false);
        }
    }
}

void ShipBattlePanel::updateData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan,
                                 const Ptr<GOClanInfo>& foeClan) {
    setSides(isPlayerAttacker);
    showClan(friendClan, friendClanInfo, friendClanRating, friendClanRatingIcon);
    showClan(foeClan, foeClanInfo, foeClanRating, foeClanRatingIcon);
    // Set even when a clan is null, as showClan has then hidden that side's parts itself.
    _isDataSet = true;
}

void ShipBattlePanel::showClan(const Ptr<GOClanInfo>& clan, const Ref<ClanInfoView>& card, const Ref<Text>& rating,
                               const Ref<Image>& ratingIcon) {
    for (const ObjectArg part : {ObjectArg(rating), ObjectArg(ratingIcon)}) {
        part->setActive(static_cast<bool>(clan));
    }
    card->setLogoVisible(static_cast<bool>(clan));
    if (!clan) {
        return;
    }
    card->update(clan->id, clan->name, clan->avatar, clan->size, true);
    rating->setText(GUIUtils::formatNumber(clan->score));
}

void ShipBattlePanel::updateTimer(int secondsLeft) {
    // Zero still goes to the timer service below.
    if (secondsLeft < 0) {
        timerEnd();
        return;
    }
    // An earlier timerEnd may have switched the text off.
    timer->object()->setActive(true);
    const auto show = [](TimeSpan left) {
        return format(service<ILocalization>()->localizedOrKey(kTimerText), TimeFormatter::formatTimeLong(left));
    };
    service<IGUITimer>()->createUpdateTimer(GUITimerSettings::fromDuration(timer, secondsLeft)
                                                .apply(bind(this, show), bind(this, &ShipBattlePanel::timerEnd)));
}

void ShipBattlePanel::timerEnd() {
    if (!timer) {
        return;
    }
    // A negative time can come while an earlier countdown still runs, so that one is removed
    // before the waiting text is written, or it would write over it.
    service<IGUITimer>()->tryRemoveTimer(timer);
    if (showWaitTimer) {
        timer->object()->setActive(true);
        timer->setText(service<ILocalization>()->localizedOrKey(kWaitingText));
    } else {
        timer->object()->setActive(false);
    }
}

void ShipBattlePanel::updatePlayersCount(int friendCount, int foeCount) {
    // Arguments 2 and 3 are the colours of the counts 0 and 1: 12 against 9 reads "12 / 9", each
    // number in its side's colour.
    playersCount->setText(format("<color=#{2}>{0}</color> / <color=#{3}>{1}</color>", friendCount, foeCount,
                                 GUIUtils::colorToHex(GUIConstant::ColorInfo()),
                                 GUIUtils::colorToHex(GUIConstant::ColorWarningAdditional)));
}

} // namespace tw
