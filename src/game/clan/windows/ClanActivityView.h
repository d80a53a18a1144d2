#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ClanIconItem;
class Image;
class ProfileChart;
class Text;
struct Chart;
struct GOClanInfo;
struct GOInnerClanInfo;

/// The activity tab of the clan window: rating, age and country of the clan, what it spends its time on, and the way to
/// its log.
class ClanActivityView : public GUIView {
    TW_CLASS(ClanActivityView, GUIView);

    static constexpr char FlagLocPath[] = "dialog/clan_profile/country/";

    Event<> onShowClanLog;

    void setExtraClanData(const Ptr<GOInnerClanInfo>& clanData);
    /// Draws the pie and lets it open; the shares are the chart's from then on.
    void showChart(List<Ptr<Chart>> parts);
    void unFocus();
    void setLogActive(bool active);

    /// The events, bosses and wars of a clan, in that order; one dummy share when all are 0.
    static List<Ptr<Chart>> getChart(const GOClanInfo& clan);

protected:
    void whenCreated() override;

private:
    Ref<Text> _rating;
    Ref<Text> _createDate;
    Ref<Image> _flag;
    Ref<Text> _flagDesc;
    Ref<SceneObject> _diagram;
    Ref<ProfileChart> _chart;
    Ref<Image> _chartLogoBack;
    Ref<ClanIconItem> _chartLogo;
    Ref<Button> _clanLogBtn;
};

} // namespace tw
