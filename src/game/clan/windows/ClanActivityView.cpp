#include "game/clan/windows/ClanActivityView.h"

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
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

namespace tw {

TW_FIELDS(ClanActivityView, _rating, _createDate, _flag, _flagDesc, _diagram, _slices, _chartLogoBack, _chartLogo,
          _clanLogBtn);

namespace {

constexpr char DateFormat[] = "dd.MM.yyyy";
constexpr char RatingFormat[] = "clans/activity/rating";
constexpr char DateLine[] = "clans/activity/created";
constexpr char SliceKey[] = "dialog/clan_profile/chart/";

PieSlice slice(std::string name, Color color, float value, List<std::pair<std::string, int>> details) {
    for (auto& [text, count] : details) {
        text = name + "_" + text;
    }
    return {.name = std::move(name), .color = color, .value = value, .details = std::move(details)};
}

} // namespace

List<PieSlice> ClanActivityView::getChart(const GOClanInfo& clan) {
    const Ptr<ClanActivities> activities = clan.activities ? clan.activities : make<ClanActivities>();
    const ClanActivities::Pie& pie = *activities->pie;
    const auto& quest = *pie.quest->info;
    const auto& boss = *pie.boss->info;
    const auto& war = *pie.war->info;
    List<PieSlice> slices{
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
    if (slices.all([](const PieSlice& each) { return each.value == 0; })) {
        return {{.color = GUIConstant::ColorPaltry(), .value = 1, .dummy = true}};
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
    _chartLogoBack->setColor(_chartLogo->backColor().withAlpha(0.35f));
    _flag->setSprite(service<IClanHelper>()->getFlagSprite(clanData->region));
    _flagDesc->setText(localization->localizedOrKey(FlagLocPath + clanData->region));
    _rating->setText(format(localization->localizedOrKey(RatingFormat), GUIUtils::formatNumber(clanData->score)));
    const std::optional<DateTime> created = DateTime::tryParse(clanData->created_at, ClanGOHelper::TimePattern);
    _createDate->setText(
        format(localization->localizedOrKey(DateLine), created ? created->toString(DateFormat) : std::string()));
}

// Each share is a bar of its own, with the figures behind it.
void ClanActivityView::showChart(const List<PieSlice>& parts) {
    _diagram->setActive(true);
    const Ptr<ILocalization> localization = service<ILocalization>();
    for (int place = 0; place < _slices.count(); ++place) {
        const Ref<SceneObject>& row = _slices[place];
        row->setActive(place < parts.count());
        if (place >= parts.count()) {
            continue;
        }
        const PieSlice& part = parts[place];
        const Ref<Image> bar = row->find("Bar/Fill")->getComponent<Image>();
        bar->setColor(part.color);
        bar->setFillAmount(part.dummy ? 0 : part.value);
        List<std::string> figures;
        for (const auto& [detail, count] : part.details) {
            figures.push_back(format(localization->localizedOrKey(SliceKey + detail), count));
        }
        const std::string title = localization->localizedOrKey(SliceKey + (part.dummy ? "none" : part.name));
        row->find("Label")->getComponent<Text>()->setText(
            figures.empty() ? title : title + "   <size=-6>" + text::join(figures, "   ") + "</size>");
    }
}

void ClanActivityView::unFocus() {
    _diagram->setActive(false);
}

void ClanActivityView::setLogActive(bool active) {
    _clanLogBtn->object()->parent()->setActive(active);
}

} // namespace tw
