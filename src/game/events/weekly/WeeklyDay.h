#pragma once

#include "engine/math/Color.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;
class Material;
class Sprite;
class Text;

/// One day of the weekly confrontation's row: a past day with its reward and result, today, or a day to come.
class WeeklyDay : public GUIView {
    TW_CLASS(WeeklyDay, GUIView);

public:
    enum class WeeklyDayTime { Passed, Current, Future };
    enum class WeeklyDaySuccess { None, Win, Fail };

    static constexpr Vec2 PassedSize{98, 105};
    static constexpr Vec2 CurrentOffset{0, -20};

    void showPassed(bool isWin, const Ptr<Sprite>& itemSprite);
    void showCurrent(Color color, const std::string& dayName);
    void showFuture(Color color, const std::string& dayName, bool isRandom);
    /// The emblem of the day's faction on a day still to come; none for a drawn lot. A passed day shows its reward.
    void showEmblem(const Ptr<Sprite>& sprite);
    /// The hint that a tap on the tile opens. Throws for a success outside the enumeration.
    void ShowToolTip(WeeklyDayTime time, const std::string& fractionName, WeeklyDaySuccess success);

    static std::string tooltipKey(WeeklyDayTime time, WeeklyDaySuccess success);

    WeeklyDayTime time() const { return _time; }
    bool showsWin() const;
    bool showsLoss() const;
    bool showsEmblem() const;
    const std::string& tooltipState() const { return _tooltipState; }

private:
    void hideMarks();
    void colourise(Color color, const Ptr<Sprite>& sprite);
    void openTooltip();

    Ref<Image> background;
    Ref<Text> dayNameShort;
    Ref<Button> toolTipBtn;
    Ref<Image> winCheck;
    Ref<Image> loseCheck;
    Ref<Image> emblem;
    /// Tints the tile in its faction's colour; without one the colour only multiplies.
    Ptr<Material> colorizeMaterial;
    /// Today, a day to come, and a day to come that draws its faction by lot.
    List<Ptr<Sprite>> currentFutureRandomBackgrounds;

    WeeklyDayTime _time = WeeklyDayTime::Future;
    std::string _tooltipState;
    std::string _tooltipPath;
    bool _tooltipJoined = false;
};
TW_ENUM(WeeklyDay::WeeklyDayTime);
TW_ENUM(WeeklyDay::WeeklyDaySuccess);

} // namespace tw
