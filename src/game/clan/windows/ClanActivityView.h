#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ClanIconItem;
class Image;
class Text;
struct GOClanInfo;
struct GOInnerClanInfo;

/// One share of a clan's activity, with the figures behind it.
struct PieSlice {
    std::string name;
    Color color;
    float value = 0;
    List<std::pair<std::string, int>> details;
    /// Stands in for a clan that has done nothing yet.
    bool dummy = false;
};

/// The activity tab of the clan window: rating, age and country of the clan, what it spends its time on, and the way to
/// its log.
class ClanActivityView : public GUIView {
    TW_CLASS(ClanActivityView, GUIView);

    static constexpr char FlagLocPath[] = "dialog/clan_profile/country/";

    Event<> onShowClanLog;

    void setExtraClanData(const Ptr<GOInnerClanInfo>& clanData);
    void showChart(const List<PieSlice>& parts);
    void unFocus();
    void setLogActive(bool active);

    /// The events, bosses and wars of a clan, in that order; one dummy share when all are 0.
    static List<PieSlice> getChart(const GOClanInfo& clan);

protected:
    void whenCreated() override;

private:
    Ref<Text> _rating;
    Ref<Text> _createDate;
    Ref<Image> _flag;
    Ref<Text> _flagDesc;
    Ref<SceneObject> _diagram;
    List<Ref<SceneObject>> _slices;
    Ref<Image> _chartLogoBack;
    Ref<ClanIconItem> _chartLogo;
    Ref<Button> _clanLogBtn;
};

} // namespace tw
