#include "game/profile/window/ProfileChart.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/text/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

TW_FIELDS(ChartPart, _innerText, _innerTextDistance, _outerText, _outerTextDistance, _outerButton);
TW_FIELDS(ProfileChart, _part, _details, _emptySpace, _infoPositionLeft, _infoPositionRight, _raycast, _chart,
          _emptyText, _nameKey, _detailKey);

namespace {

constexpr int Layers = 4;
/// The appear animation is as long as a change of the whole.
constexpr float AppearPercent = 100;
constexpr float OutlineAtEnd = 0.005f;
/// The pie draws back into itself while its window fades out.
constexpr float ClosedScale = -0.5f;
/// A name is never given less room than this; it wraps onto a second line sooner than shrink further.
constexpr float MinimalOuterTextWidth = 160;
/// Between two names on one side of the pie. Each name's letters may lean to either end of its box, so this is all that
/// may stand between the last line of one name and the first of the next: more than between two lines of one name.
/// With none, "Duelos en el / mar 5 %" stood right over "Fuertes", and read as "mar 5 %" over "Fuertes".
constexpr float NameSpacing = 16;
/// A name's letters lean towards its slice once the box stands further than this from where the name would stand alone.
constexpr float LeanAfter = 8;
/// A name takes a fingertip's height of taps, however few its lines, and its neighbours are kept clear of that.
constexpr float LeastNameHeight = 130;
/// The disc as the pie's shader draws it, as a share of the chart's half width.
constexpr float DrawnRadius = 0.8f;
/// Between a name's letters and the rim of the disc.
constexpr float RimSpacing = 8;
/// Between the letters of two percents on the disc.
constexpr float PercentSpacing = 4;
/// A percent beside a name reads as the ones on the disc do.
constexpr char PercentColor[] = "FFFFFF";
/// A percent moved off the disc follows the last word of its slice's name on that word's line. On a line of its own
/// under the name it stood right above the next name of the column, and read as that slice's share.
constexpr char PercentJoint[] = "\u00A0";

/// Layers are numbered from 1, so a part's layer is its index plus one.
std::string layerParameter(const char* name, int index) {
    return format("{0}{1}", name, index + 1);
}

/// The selection vector gives its last component to the first layer.
int scaleComponent(int index, int count) {
    return index - count + Layers;
}

int detailNumber(const Json& value) {
    return value.isInteger() ? value.asInt() : 0;
}

/// Where a label's letters lie, in the pie's own space.
Rect lettersIn(const Ref<RectTransform>& pie, const Text& label) {
    const Ref<RectTransform> box = label.rectTransform();
    const Rect drawn = label.drawnRect();
    const Vec3 low = pie->inverseTransformPoint(box->transformPoint({drawn.xMin(), drawn.yMin(), 0}));
    const Vec3 high = pie->inverseTransformPoint(box->transformPoint({drawn.xMax(), drawn.yMax(), 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

Chart::Chart(Color color, float value, std::string name, List<ChartDetail> details)
    : color(color), value(value), name(std::move(name)), details(std::move(details)) {}

// Turning statistics into slices

List<Chart::ChartDetail> ProfileChartExtension::toChartDetail(const Json& info, const std::string& prefix) {
    List<Chart::ChartDetail> details;
    for (const JsonMember& field : info.members()) {
        details.push_back({format("{0}_{1}", prefix, field.key), field.value});
    }
    return details;
}

Ptr<Chart> ProfileChartExtension::toChart(float value, const Json& info, Color color, const std::string& name) {
    return make<Chart>(color, value, name, toChartDetail(info, name));
}

void ProfileChartExtension::adjustShares(List<Ptr<Chart>>& charts) {
    // A share below nothing has no arc to be drawn with.
    charts.removeIf([](const Ptr<Chart>& chart) { return chart->value <= 0; });
    float total = 0;
    for (const Ptr<Chart>& chart : charts) {
        total += chart->value;
    }
    // The slices close the circle even where the server's rounded shares add up to a little more or less than the
    // whole: the first slice begins at the top, and each name and tap is found where its slice is drawn.
    float deficit = 0;
    float room = 0;
    for (const Ptr<Chart>& chart : charts) {
        chart->drawValue = chart->value / total;
        if (chart->drawValue < MinimalShare) {
            deficit += MinimalShare - chart->drawValue;
        } else {
            room += chart->drawValue - MinimalShare;
        }
    }
    if (deficit == 0 || room <= deficit) {
        return;
    }
    for (const Ptr<Chart>& chart : charts) {
        if (chart->drawValue < MinimalShare) {
            chart->drawValue = MinimalShare;
        } else {
            chart->drawValue -= deficit * (chart->drawValue - MinimalShare) / room;
        }
    }
}

// One slice

void ChartPart::init(const Ptr<Material>& material, int index, Color color, float start, const std::string& innerText,
                     const std::string& outerName) {
    _chartMaterial = material;
    _partIndex = index;
    _start = start;
    _chartMaterial->setColor(layerParameter("_Color", index), color);
    if (outerName.empty()) {
        toggleInnerText(false);
        toggleOuterText(false);
        return;
    }
    _innerText->setText(innerText);
    _outerText->setText(outerName);
}

void ChartPart::setReach(float left, float right) {
    _reachLeft = left;
    _reachRight = right;
}

void ChartPart::update(float share) {
    _share = share;
    const float angle = (share * 0.5f + _start) * 2.0f * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    _innerText->rectTransform()->setAnchoredPosition(direction * Radius * _innerTextDistance);
    const Vec2 outerPosition = direction * Radius * _outerTextDistance;
    const Ref<RectTransform> outer = _outerText->rectTransform();
    outer->setAnchoredPosition(outerPosition);
    // In front of the chart's own layers.
    GUIUtils::fixDiagramOverlap(_innerText->object());
    GUIUtils::fixDiagramOverlap(_outerText->object());
    _rightSide = direction.x > 0;
    _outerText->setAlignment(_rightSide ? Alignment::Left : Alignment::Right);
    outer->setPivot({_rightSide ? 0.0f : 1.0f, 0.5f});
    const float reach = _rightSide ? _reachRight : _reachLeft;
    if (reach > 0) {
        // On one line wherever the room beside the pie allows, and a word is never cut: a name of one long word takes
        // its own width even where the room is less.
        const float room = reach - std::abs(outerPosition.x);
        outer->setSize({std::max(std::min(_outerText->preferredWidth(), room), widestWord()), outer->size().y});
    }
    // As tall as its lines, so that the names beside each other can be kept apart, and at least a fingertip.
    outer->setSize({outer->size().x, std::max(_outerText->preferredHeight(), LeastNameHeight)});
    // The name's own button, as wide and tall as the name, takes its taps; no touch area offset to one side is needed.
    if (!_buttonHooked && _outerButton) {
        _buttonHooked = true;
        _outerButton->onClick += bind(this, [this] { onClick(Ref<ChartPart>(this)); });
    }
}

float ChartPart::widestWord() const {
    float widest = MinimalOuterTextWidth;
    for (const std::string& word : text::split(_outerText->text(), ' ', text::Split::RemoveEmpty)) {
        widest = std::max(widest, _outerText->preferredWidthOf(word));
    }
    return widest;
}

bool ChartPart::keepInTheRoom() {
    const float reach = _rightSide ? _reachRight : _reachLeft;
    const Ref<RectTransform> outer = _outerText->rectTransform();
    const float inner = std::abs(outer->anchoredPosition().x);
    if (reach <= 0 || inner + outer->size().x <= reach) {
        return false;
    }
    const int lines = _outerText->lineCount();
    outer->setSize({std::max(reach - inner, widestWord()), outer->size().y});
    outer->setSize({outer->size().x, std::max(_outerText->preferredHeight(), LeastNameHeight)});
    return _outerText->lineCount() != lines;
}

void ChartPart::movePercentToName() {
    toggleInnerText(false);
    const std::string percent = text::replace(_innerText->text(), " ", PercentJoint);
    _outerText->setText(
        format("{0}{1}{2}", _outerText->text(), PercentJoint, GUIUtils::colorize(percent, PercentColor)));
    // The name is longer now, and may want more room.
    update(_share);
}

void ChartPart::updateFill(float fill) {
    _chartMaterial->setFloat(layerParameter("_Progress", _partIndex), fill);
}

void ChartPart::toggleSelected(int count, bool selected) {
    _partsCount = count;
    Vec4 scale(0, 0, 0, 0);
    scale[scaleComponent(_partIndex, count)] = selected ? ProfileChart::SelectedScale : 0.0f;
    _chartMaterial->setVector("_Scale", scale);
}

bool ChartPart::selected() const {
    return _partsCount != 0 &&
           _chartMaterial->getVector("_Scale")[scaleComponent(_partIndex, _partsCount)] == ProfileChart::SelectedScale;
}

void ChartPart::toggleInnerText(bool shown) {
    _innerText->object()->setActive(shown);
}

void ChartPart::toggleOuterText(bool shown) {
    _outerText->object()->setActive(shown);
}

// The pie

void ProfileChart::whenCreated() {
    GUIView::whenCreated();
    prepare();
}

// The figures can come before the chart was ever on screen, when another window covered its own as soon as that
// opened: the chart is then made ready by the first drawing, ahead of its creation.
void ProfileChart::prepare() {
    if (_material) {
        return;
    }
    // Each chart has its own parameters.
    _material = _chart->material()->clone();
    _chart->setMaterial(_material);
    _part->object()->setActive(false);
    _details->setActive(false);
    _details->find("Title")->getComponent<Text>()->setColor(GUIConstant::ColorAttention());
    _details->find("Detail")->setActive(false);
    _emptySpace->onClick += bind(this, &ProfileChart::clearDetails);
}

// The window is known only once the chart stands in it.
void ProfileChart::whenStarted() {
    GUIView::whenStarted();
    if (const Ref<GUIDialog> dialog = object()->getComponentInParent<GUIDialog>()) {
        dialog->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { animateClose(); });
    }
}

void ProfileChart::animateClose() {
    const auto closing = make<NumberAdditionSettings>();
    closing->target = object();
    closing->from = 0;
    closing->to = ClosedScale;
    closing->time = GUIDialog::FadeOutTime;
    closing->easeType = EaseCurveType::easeOutExpo;
    closing->onChange =
        bind(this, [this](float scale) { _material->setVector("_Scale", Vec4(scale, scale, scale, scale)); });
    _guiAnimation->changeNumber(closing);
}

float ProfileChart::closingScale() const {
    return _material->getVector("_Scale").x;
}

void ProfileChart::show(List<Ptr<Chart>>& charts) {
    prepare();
    clearDetails();
    for (const Ref<ChartPart>& part : _parts) {
        part->updateFill(0);
        SceneUtils::disableDestroy(part);
    }
    _parts.clear();
    const List<std::string> drawn =
        charts.map([](const Ptr<Chart>& chart) { return format("{0}({1})", chart->name, chart->value); });
    service<ILog>()->LogFormat(LogTag, "drawing values: {0}", text::join(drawn, ", "));

    ProfileChartExtension::adjustShares(charts);
    const auto [reachLeft, reachRight] = roomBeside();
    const int count = charts.count();
    float start = 0;
    for (int i = 0; i < count; ++i) {
        const Ptr<Chart>& chart = charts[i];
        const Ref<ChartPart> part = GUIUtils::dupe(_part);
        part->onClick += bind(this, &ProfileChart::toggleDetails);
        part->data = chart;
        part->setReach(reachLeft, reachRight);
        part->init(_material, i, charts[count - 1 - i]->color, start,
                   GUIUtils::formatPercent(Utils::floatToPercent(chart->value)),
                   chart->name.empty() ? std::string() : localizedName(chart->name));
        part->update(chart->drawValue);
        float fill = 0;
        for (int j = count - 1; j >= count - 1 - i; --j) {
            fill += charts[j]->drawValue;
        }
        part->updateFill(std::min(1.0f, fill));
        if (chart->dummy) {
            part->toggleInnerText(false);
        }
        part->object()->setActive(true);
        _parts.push_back(part);
        start += chart->drawValue;
    }
    for (int layer = count; layer < Layers; ++layer) {
        _material->setFloat(layerParameter("_Progress", layer), 0);
    }
    makeRoomForPercents();
    separateNames();
    keepNamesOffTheDisc();
    // Moved off the disc, a name may reach past the room and be narrowed to it, and then take another line.
    bool relined = false;
    for (const Ref<ChartPart>& part : _parts) {
        relined = (part->outerText()->object()->activeSelf() && part->keepInTheRoom()) || relined;
    }
    if (relined) {
        separateNames();
        keepNamesOffTheDisc();
    }
    _emptyText->object()->setActive(!charts.any([](const Ptr<Chart>& chart) { return !chart->dummy; }));
    _raycast->object()->setAsLastSibling();
}

// The names use the room that the chart stands in, all of it: a template gives the chart a parent of the room beside
// what else its window shows. A fixed reach wrapped "Duelos en el mar" on a panel half empty.
std::pair<float, float> ProfileChart::roomBeside() const {
    const Ref<SceneObject> parent = object()->parent();
    const Ref<RectTransform> room = parent ? parent->getComponent<RectTransform>() : nullptr;
    if (!room) {
        return {0.0f, 0.0f};
    }
    const Ref<RectTransform> pie = rectTransform();
    const Rect area = room->rect();
    const float left = pie->inverseTransformPoint(room->transformPoint({area.xMin(), 0, 0})).x;
    const float right = pie->inverseTransformPoint(room->transformPoint({area.xMax(), 0, 0})).x;
    return {std::max(0.0f, -left), std::max(0.0f, right)};
}

// A slice of a tenth of the circle or less is narrower than its percent at the least size of type: two such slices side
// by side have no room on the disc for both percents ("9%" ran over "5%"), nor the disc for them nearer its rim or its
// centre: the narrower of two percents that would touch moves under its slice's name, whose room beside the pie is
// kept.
void ProfileChart::makeRoomForPercents() {
    const Ref<RectTransform> pie = rectTransform();
    const auto touching = [&](const Ref<ChartPart>& one, const Ref<ChartPart>& other) {
        if (!one->innerText()->object()->activeSelf() || !other->innerText()->object()->activeSelf()) {
            return false;
        }
        const Rect a = lettersIn(pie, *one->innerText());
        const Rect b = lettersIn(pie, *other->innerText());
        return a.xMin() < b.xMax() + PercentSpacing && b.xMin() < a.xMax() + PercentSpacing &&
               a.yMin() < b.yMax() + PercentSpacing && b.yMin() < a.yMax() + PercentSpacing;
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (int a = 0; a < _parts.count() && !moved; ++a) {
            for (int b = a + 1; b < _parts.count() && !moved; ++b) {
                if (touching(_parts[a], _parts[b])) {
                    const Ref<ChartPart>& narrower =
                        _parts[b]->data->value <= _parts[a]->data->value ? _parts[b] : _parts[a];
                    narrower->movePercentToName();
                    moved = true;
                }
            }
        }
    }
}

// Small slices side by side put their names closer than a line apart. On each side, names that would touch stand as
// one column just clear of each other, centred on where they would stand alone: pushed down one after another, the last
// of three names at a fingertip's height each stood far below the pie, beside no slice of its own. Each name keeps a
// fingertip's height of taps, and its letters lean within that towards its own slice.
void ProfileChart::separateNames() {
    for (const bool right : {true, false}) {
        List<Ref<Text>> names;
        for (const Ref<ChartPart>& part : _parts) {
            if (part->rightSide() == right && part->outerText()->object()->activeSelf()) {
                names.push_back(part->outerText());
            }
        }
        names.sortBy([](const Ref<Text>& name) { return -name->rectTransform()->anchoredPosition().y; });
        const List<float> wanted =
            names.map([](const Ref<Text>& name) { return name->rectTransform()->anchoredPosition().y; });
        stackClear(names.map([](const Ref<Text>& name) { return name->rectTransform(); }));
        for (int i = 0; i < names.count(); ++i) {
            leanTowards(names[i], wanted[i], right);
        }
    }
}

// A column of three names is taller than the disc: the letters of its first stand at the foot of their box and those
// of its last at the head of theirs, nearer the slices that they name.
void ProfileChart::leanTowards(const Ref<Text>& name, float wantedY, bool rightSide) {
    const float offset = wantedY - name->rectTransform()->anchoredPosition().y;
    const bool up = offset > LeanAfter;
    const bool down = offset < -LeanAfter;
    if (rightSide) {
        name->setAlignment(up ? Alignment::TopLeft : down ? Alignment::BottomLeft : Alignment::Left);
    } else {
        name->setAlignment(up ? Alignment::TopRight : down ? Alignment::BottomRight : Alignment::Right);
    }
}

// Runs of touching names grow into one column a run at a time, each column centred on its names' own places, until no
// two columns touch.
void ProfileChart::stackClear(const List<Ref<RectTransform>>& names) {
    struct Column {
        int first = 0;
        int last = 0;
        float wantedSum = 0; ///< the names' own centres, added up
        float height = 0;
        float top() const { return wantedSum / float(last - first + 1) + height / 2; }
        float bottom() const { return top() - height; }
    };
    List<Column> columns;
    for (int i = 0; i < names.count(); ++i) {
        columns.push_back({i, i, names[i]->anchoredPosition().y, names[i]->size().y});
        while (columns.count() > 1 && columns[columns.count() - 2].bottom() < columns.back().top() + NameSpacing) {
            const Column lower = columns.back();
            columns.pop_back();
            Column& upper = columns.back();
            upper.last = lower.last;
            upper.wantedSum += lower.wantedSum;
            upper.height += NameSpacing + lower.height;
        }
    }
    for (const Column& column : columns) {
        float top = column.top();
        for (int i = column.first; i <= column.last; ++i) {
            const Ref<RectTransform>& name = names[i];
            name->setAnchoredPosition({name->anchoredPosition().x, top - name->size().y / 2});
            top -= name->size().y + NameSpacing;
        }
    }
}

// A name moved down beside a wider part of the disc would be drawn on it: it moves out along its line, just clear of
// the rim.
void ProfileChart::keepNamesOffTheDisc() {
    const Ref<RectTransform> pie = rectTransform();
    const float rim = pie->rect().width / 2 * DrawnRadius + RimSpacing;
    for (const Ref<ChartPart>& part : _parts) {
        const Ref<Text>& name = part->outerText();
        if (!name->object()->activeSelf()) {
            continue;
        }
        const Ref<RectTransform> box = name->rectTransform();
        const Rect letters = lettersIn(pie, *name);
        const float nearX = std::max({letters.xMin(), 0.0f, -letters.xMax()});
        const float nearY = std::max({letters.yMin(), 0.0f, -letters.yMax()});
        if (nearY >= rim || std::hypot(nearX, nearY) >= rim) {
            continue;
        }
        const float shift = std::sqrt(rim * rim - nearY * nearY) - nearX;
        const Vec2 at = box->anchoredPosition();
        box->setAnchoredPosition({at.x + (part->rightSide() ? shift : -shift), at.y});
    }
}

void ProfileChart::onPointerDown(PointerEventData& event) {
    const std::optional<Vec2> point = _raycast->screenPointToLocal(event.position, event.pressCamera());
    if (!point || (point->x == 0 && point->y == 0)) {
        return;
    }
    float degrees = std::acos(std::clamp(point->y / std::hypot(point->x, point->y), -1.0f, 1.0f)) * 180.0f /
                    std::numbers::pi_v<float>;
    if (point->x < 0) {
        degrees = 360.0f - degrees;
    }
    const float share = degrees / 360.0f;
    for (const Ref<ChartPart>& part : _parts) {
        if (part->start() <= share && share <= part->start() + part->data->drawValue) {
            toggleDetails(part);
            return;
        }
    }
}

void ProfileChart::toggleDetails(const Ref<ChartPart>& part) {
    const bool wasSelected = part->selected();
    clearDetails();
    if (wasSelected || part->data->dummy) {
        return;
    }
    _detailsCurrent = createDetails(part->data->name, part->data->details);
    GUIUtils::placeAtOrigin(_detailsCurrent, part->rightSide() ? _infoPositionRight : _infoPositionLeft);
    _detailsCurrent->setActive(true);
    part->toggleSelected(_parts.count(), true);
    for (const Ref<ChartPart>& each : _parts) {
        each->toggleOuterText(false);
    }
    _emptySpace->setInteractable(true);
}

void ProfileChart::clearDetails() {
    if (_detailsCurrent) {
        SceneUtils::disableDestroy(_detailsCurrent);
        _detailsCurrent = nullptr;
    }
    for (const Ref<ChartPart>& part : _parts) {
        part->toggleOuterText(!part->data->dummy);
    }
    _material->setVector("_Scale", Vec4(0, 0, 0, 0));
    // The space around the pie only closes an open popup; with none open it is no button.
    _emptySpace->setInteractable(false);
}

Ref<SceneObject> ProfileChart::createDetails(const std::string& title, const List<Chart::ChartDetail>& details) {
    const Ref<SceneObject> popup = GUIUtils::dupe(_details);
    popup->find("Title")->getComponent<Text>()->setText(localizedName(title));
    const Ref<Text> lineTemplate = popup->find("Detail")->getComponent<Text>();
    for (const Chart::ChartDetail& detail : details) {
        const Ref<Text> line = GUIUtils::dupe(lineTemplate);
        const std::string pattern = service<ILocalization>()->localizedOrKey(format(_detailKey, detail.text));
        // With digit groups, as every other count in the profile reads.
        line->setText(format(pattern, GUIUtils::formatNumber(detailNumber(detail.value))));
        line->object()->setActive(true);
    }
    return popup;
}

std::string ProfileChart::localizedName(const std::string& name) const {
    return service<ILocalization>()->localizedOrKey(format(_nameKey, name));
}

float ProfileChart::outline() const {
    return _material->getVector("_Outline").x;
}

void ProfileChart::animateAppear() {
    if (_parts.empty()) {
        return;
    }
    // The animation runs on unscaled time, so it plays in full while the game is paused or slowed, and the game's
    // time scale is left alone rather than set to 1 for a moment, which would let a paused battle run on.
    _guiAnimation->stopAnimationRecursive(object());
    _material->setFloat("_Outline", 1.0f);
    const auto appearing = make<NumberAdditionSettings>();
    appearing->target = object();
    appearing->from = 1;
    appearing->to = _parts.count() == 1 ? 0.0f : OutlineAtEnd;
    appearing->time = GUIConstant::animationDuration(AppearPercent);
    appearing->easeType = EaseCurveType::easeOutExpo;
    appearing->onChange = bind(this, [this](float outline) { _material->setFloat("_Outline", outline); });
    _guiAnimation->changeNumber(appearing);
}

} // namespace tw
