#pragma once

#include "game/battle/scene/gestures/Gesture.h"

#include <optional>

namespace tw {

class GestureManagerView;
class Image;
struct SuccessZones;

/// The rectangles that draw one tap's zones; either may be missing.
struct ZoneRects {
    Ref<RectTransform> goodRect;
    Ref<RectTransform> perfectRect;
};
TW_STRUCT(ZoneRects);

/// The pieces of a bar before, behind and after its zones; any may be missing.
struct BackgroundRects {
    Ref<RectTransform> leftRect;
    Ref<RectTransform> middleRect;
    Ref<RectTransform> rightRect;
};
TW_STRUCT(BackgroundRects);

/// A pointer runs along a bar, and the player taps anywhere, once for each zone. The best tap is the grade. This is
/// also the base of the other timed taps. A pause does not stop them.
class GestureClick : public Gesture {
    TW_CLASS(GestureClick, Gesture);

    static constexpr char LogTag[] = "GestureClick";

    void setMeta(const Ptr<GestureChangedMeta>& meta) override;
    void startGesture() override;

    /// The grade of a tap at that fraction of the run, against that zone.
    QTEResult getSuccessMod(int zoneIndex, float value) const;
    /// What the next tap would earn if it came now.
    QTEResult gradeOfTapNow() const;

protected:
    /// A zone's bound that does not count.
    static constexpr float kAbsent = -1;

    void whenCreated() override;
    void frameUpdate() override;

    virtual std::string settingsName() const;
    virtual void setupZones();
    virtual void applyGestureView();
    /// What a tap stores; it is read from the pointer, so that the player is graded by what was on screen.
    virtual float getCurrentTapTime() const;
    /// The fraction of the run that a stored tap stands for: the measure that grading reads for each tap.
    virtual float fractionOf(float tapTime) const { return tapTime; }

    float runProgress() const { return progress(static_cast<float>(accelerationPow)); }
    std::optional<QTEResult> lockGrade();

    List<Ptr<SuccessZones>> successZones;
    List<ZoneRects> zonesRects;
    Ref<RectTransform> pointer;

private:
    QTEResult getSuccessMods() const;
    float width() const;

    BackgroundRects backgroundRects;
    int accelerationPow = 1;
    List<float> _tapTime;
    Ref<GestureManagerView> _gestureManager;
};

/// The bar of a free attack.
class GestureClickFree : public GestureClick {
    TW_CLASS(GestureClickFree, GestureClick);

protected:
    std::string settingsName() const override { return "clickFree"; }
};

/// A hand sweeps once round a dial. Its zones are images with a round fill.
class GestureCircleRadial : public GestureClick {
    TW_CLASS(GestureCircleRadial, GestureClick);

protected:
    std::string settingsName() const override { return "tap"; }
    void setupZones() override;
    void applyGestureView() override;
    float getCurrentTapTime() const override;

private:
    Ref<Image> fillRadial;
};

/// Stretches a bar's ornaments from where they stand to its left or right edge.
class GestureHorisontalDecor : public Component {
    TW_CLASS(GestureHorisontalDecor, Component);

    void adjustDecor();

protected:
    void whenStarted() override { adjustDecor(); }

private:
    Ref<RectTransform> backRect;
    List<Ref<RectTransform>> leftDecor;
    List<Ref<RectTransform>> rightDecor;
};

} // namespace tw
