/*
 * Fills the clan window's activity tab and turns a clan's activity figures into the slices of its
 * pie. Data arrives by two separate routes: setExtraClanData writes the texts, flag and logo,
 * while the static getChart builds slices that a caller hands to showChart. The pie starts hidden
 * and is shown by showChart and hidden again by unFocus; neither touches the texts.
 */
#include "game/clan/windows/ClanActivityView.h"

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/profile/window/ProfileChart.h"

namespace tw {

TW_FIELDS(ClanActivityView, _rating, _createDate, _flag, _flagDesc, _diagram, _chart, _chartLogoBack, _chartLogo,
          _clanLogBtn);

namespace {

constexpr char DateFormat[] = "dd.MM.yyyy";
constexpr char RatingFormat[] = "clans/activity/rating";
constexpr char DateLine[] = "clans/activity/created";

/// A share with one detail for each figure behind it, written "<share>_<figure>".
Ptr<Chart> slice(const std::string& name, Color color, float value, List<std::pair<std::string, int>> figures) {
    // The slice name prefixes each detail, so "wars" with the figure "attacks" becomes
    // "wars_attacks"; renaming a slice renames its details too.
    List<Chart::ChartDetail> details;
    for (const auto& [figure, count] : figures) {
        details.push_back({format("{0}_{1}", name, figure), Json(count)});
    }
    return make<Chart>(color, value, name, std::move(details));
}

} // namespace

// The clan window's pie of a clan's activities, kept beside the view that shows it.
List<Ptr<Chart>> ClanActivityView::getChart(const GOClanInfo& clan) {
    // A clan without activities is read as a default-made ClanActivities. The pie and its three
    // parts are dereferenced without a check, so they must be set in both cases.
    const Ptr<ClanActivities> activities = clan.activities ? clan.activities : make<ClanActivities>();
    const ClanActivities::Pie& pie = *activities->pie;
    const auto& quest = *pie.quest->info;
    const auto& boss = *pie.boss->info;
    const auto& war = *pie.war->info;
    List<Ptr<Chart>> slices{
        slice("events", GUIConstant::ColorInfo(), pie.quest->value,
              {{"complete", quest.complete}, {"failed", quest.failed}}),
        slice("bosses", GUIConstant::ColorWarning(), pie.boss->value,
              {{"started", boss.started}, {"complete", boss.complete}}),
        slice("wars", GUIConstant::ColorActionExtra(), pie.war->value,
              {{"attacks", war.attacks},
               {"attacks_win", war.attacks_win},
               {"defends", war.defends},
               {"defends_win", war.defends_win}}),
    };
    // Values of 0, 0 and 0 would leave nothing to draw, so a single unnamed slice of value 1
    // without details takes their place, marked by its dummy flag. One value other than 0 is
    // enough to keep all three real slices, including those at 0.
    if (slices.all([](const Ptr<Chart>& each) { return each->value == 0; })) {
        const Ptr<Chart> nothingYet =
            make<Chart>(GUIConstant::ColorPaltry(), 1.0f, std::string(), List<Chart::ChartDetail>());
        nothingYet->dummy = true;
        return {nothingYet};
    }
    return slices;
}

void ClanActivityView::whenCreated() {
    GUIView::whenCreated();
    _clanLogBtn->onClick += bind(this, [this] { onShowClanLog(); });
    unFocus();
}

void ClanActivityView::setExtraClanData(const Ptr<GOInnerClanInfo>& clanData) {
    const Ptr<ILocalization> localization = service<ILocalization>();
    _chartLogo->updateAvatar(clanData->avatar);
    // Read after updateAvatar, so that the backing matches the avatar just set and not the
    // previous one.
    _chartLogoBack->setColor(_chartLogo->backColor());
    _flag->setSprite(service<IClanHelper>()->getFlagSprite(clanData->region));
    _flagDesc->setText(localization->localizedOrKey(FlagLocPath + clanData->region));
    // The two lines' patterns are their template texts, read from their keys at each fill, so that a second clan's
    // figures replace the first's.
    _rating->setText(format(localization->localizedOrKey(RatingFormat), GUIUtils::formatNumber(clanData->score)));
    // A creation time that does not parse leaves the date part empty; the rest of the line is
    // still written.
    const std::optional<DateTime> created = DateTime::tryParse(clanData->created_at, ClanGOHelper::TimePattern);
    _createDate->setText(
        format(localization->localizedOrKey(DateLine), created ? created->toString(DateFormat) : std::string()));
}

void ClanActivityView::showChart(List<Ptr<Chart>> parts) {
    _diagram->setActive(true);
    _chart->object()->setActive(true);
    _chart->show(parts);
    _chart->animateAppear();
}

void ClanActivityView::unFocus() {
    _diagram->setActive(false);
    _chart->object()->setActive(false);
}

// Switches the button's parent, so whatever else sits under that parent appears and disappears
// with the button.
void ClanActivityView::setLogActive(bool active) {
    _clanLogBtn->object()->parent()->setActive(active);
}

} // namespace tw
