#pragma once

// The pie of a profile's statistics: one slice per kind of battle, tapped to show the counts behind it.

#include "base/Json.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class IGUIAnimation;
class Image;
class Material;
class RectTransform;
class Text;

/// One slice. `value` is the share that the server sent; `drawValue` the share drawn, so that small slices show.
struct Chart : Object {
    struct ChartDetail {
        std::string text; ///< the state of one line of the popup
        Json value;       ///< shown as an integer
    };

    Chart(Color color, float value, std::string name, List<ChartDetail> details);

    Color color;
    float value = 0;
    float drawValue = 0;
    std::string name;
    List<ChartDetail> details;
    bool dummy = false; ///< stands in for an empty pie: no labels, no popup
};

namespace ProfileChartExtension {

/// The least share of the circle that a slice is drawn with, so that a sliver still shows: it is a few degrees, and a
/// slice of 5 % is drawn as the 18 degrees that it is.
inline constexpr float MinimalShare = 0.02f;

/// A slice of a statistics item: its share, and one detail for each field of its counts, "<name>_<field>". One
/// function serves every kind of item: each kind's counts are read through its field table, in the record's order.
Ptr<Chart> toChart(float value, const Json& info, Color color, const std::string& name);
List<Chart::ChartDetail> toChartDetail(const Json& info, const std::string& prefix);
/// Removes the slices of no share and writes `drawValue` into those left: each slice's part of the whole circle, a
/// sliver raised to the least share at the cost of the others in proportion to what they hold above it.
void adjustShares(List<Ptr<Chart>>& charts);

} // namespace ProfileChartExtension

/// One drawn slice with its percent inside and its name outside.
class ChartPart : public Component {
    TW_CLASS(ChartPart, Component);

public:
    static constexpr float Radius = 260.0f;

    Event<Ref<ChartPart>> onClick;
    Ptr<Chart> data;

    /// An empty `outerName` (a stand-in slice) shows no labels.
    void init(const Ptr<Material>& material, int index, Color color, float start, const std::string& innerText,
              const std::string& outerName);
    /// How far from the centre its name may reach on the left and on the right, in the pie's units; nothing is no
    /// limit.
    void setReach(float left, float right);
    /// Places the labels in the middle of the slice as it is drawn, of this share.
    void update(float share);
    void updateFill(float fill);
    void toggleSelected(int count, bool selected);
    bool selected() const;
    void toggleInnerText(bool shown);
    void toggleOuterText(bool shown);
    /// Shows the percent on a line under the name, outside the disc, for a slice too narrow to hold it beside its
    /// neighbour's. It goes with the name while a popup is open, whose figures say more.
    void movePercentToName();
    /// Narrows the name to the room, where a move off the disc took it past the room's side; whether it took another
    /// line for it.
    bool keepInTheRoom();
    float start() const { return _start; }
    bool rightSide() const { return _rightSide; }
    const Ref<Text>& innerText() const { return _innerText; }
    const Ref<Text>& outerText() const { return _outerText; }

private:
    /// The name's widest word, or the least width of a name: a word is never cut in two.
    float widestWord() const;

    Ref<Text> _innerText;
    float _innerTextDistance = 0.6f;
    Ref<Text> _outerText;
    float _outerTextDistance = 1.25f;
    /// How far from the centre the name may reach on either side, so that it stays clear of what lies beside the pie.
    float _reachLeft = 0;
    float _reachRight = 0;
    Ref<Button> _outerButton;

    Ptr<Material> _chartMaterial;
    float _start = 0;
    bool _rightSide = false;
    int _partIndex = 0;
    int _partsCount = 0;
    bool _buttonHooked = false;
    float _share = 0;
};

/// Draws a list of slices on one material of four layers, and opens the popup of a tapped slice.
class ProfileChart : public GUIView, public IPointerDownHandler {
    TW_CLASS(ProfileChart, GUIView);

public:
    static constexpr char LogTag[] = "ProfileChart";
    static constexpr float SelectedScale = 0.1f;

    /// Changes the list: zero slices go, and each slice left gets its drawn share.
    void show(List<Ptr<Chart>>& charts);
    /// Opens the gaps between the slices and closes them again. It runs on unscaled time, so a paused game does not
    /// hold it, and it leaves the game's time scale alone.
    void animateAppear();
    void clearDetails();
    void toggleDetails(const Ref<ChartPart>& part);
    void onPointerDown(PointerEventData& event) override;

    const List<Ref<ChartPart>>& parts() const { return _parts; }
    Ref<SceneObject> detailsCurrent() const { return _detailsCurrent; }
    float outline() const;
    /// The outward offset that the close animation gives every layer alike.
    float closingScale() const;

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void prepare();
    Ref<SceneObject> createDetails(const std::string& title, const List<Chart::ChartDetail>& details);
    void animateClose();
    /// The room that the chart stands in, in its own units, as far as it goes to either side of the centre.
    std::pair<float, float> roomBeside() const;
    void makeRoomForPercents();
    void separateNames();
    static void stackClear(const List<Ref<RectTransform>>& names);
    static void leanTowards(const Ref<Text>& name, float wantedY, bool rightSide);
    void keepNamesOffTheDisc();
    std::string localizedName(const std::string& name) const;

    Ref<ChartPart> _part;
    Ref<SceneObject> _details;
    Ref<Button> _emptySpace;
    Ref<RectTransform> _infoPositionLeft;
    Ref<RectTransform> _infoPositionRight;
    Ref<RectTransform> _raycast;
    Ref<Image> _chart;
    /// Says that there is nothing to chart yet, under a pie that only stands in.
    Ref<Text> _emptyText;
    /// The keys of a slice's name and of one line of its popup, each with the state in `{0}`: every chart names its
    /// slices in its own table.
    std::string _nameKey = "dialog/profile/chart/{0}";
    std::string _detailKey = "dialog/profile/chart/detail/{0}";

    Ptr<Material> _material;
    LazyInjection<IGUIAnimation> _guiAnimation;
    List<Ref<ChartPart>> _parts;
    Ref<SceneObject> _detailsCurrent;
};

} // namespace tw
