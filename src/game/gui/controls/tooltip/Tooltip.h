#pragma once

#include "base/Format.h"
#include "engine/math/Vec.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;

/// The hint that opens beside a target and closes at the next press anywhere. Only one is open at a time.
///
///     Tooltip::show({Tooltip::Type::reward_stat, "gold", icon}, icon);
///     Tooltip::show("some_state", button);    // texts "dialog/hover/some_state/name" and ".../description"
class Tooltip : public GUIView {
    TW_CLASS(Tooltip, GUIView);

    static constexpr float maxTextWidth = 650;
    static constexpr int OFFSET_X = 20;
    static constexpr int OFFSET_Y = 40;

    /// The kinds of data from which the tooltip builds its own texts.
    enum class Type {
        avatar_requirements,
        hero_requirement,
        reward_stat,
        reward_item,
        reward_inventory,
        clan_requirement,
        autobot_victim,
        temporary_reward_item
    };

    struct Settings {
        Settings() = default;
        Settings(Type forData, std::string data, ObjectArg appendToGO);
        Settings(ObjectArg appendToGO, std::string state, std::string path = {}, FormatArgs injections = {});

        /// The texts are "dialog/hover/<state>/name" and ".../description", or with a path
        /// "dialog/hover/<state>/<path>/name" and so on.
        std::string state;
        std::string path;
        /// Go into the texts.
        FormatArgs injections;

        std::string title;
        /// When given, both texts are taken as they are. With a timer, "{0}" stands for the time, or for
        /// `preTimerInjection` and then "{1}" for the time.
        std::optional<std::string> description;
        std::string additionalDescription;
        /// The description may hold what players wrote, so its tags are not obeyed.
        bool possibleMultiLanguagesDescription = false;

        std::string preTimerInjection;
        std::optional<int> duration;
        std::optional<std::int64_t> timeEnd;
        /// Counts up from `startDuration` for so many seconds.
        std::optional<std::int64_t> durationIncrement;
        DateTime startDuration;
        GUITimerSettings::TimeSpanFormatFunc timerFormat;

        Ref<SceneObject> appendToGO;
        std::optional<ScreenPart> ForceScreenPart;
        /// Opens level with `appendToGO` and out to its side, towards the screen's middle, rather than above or below
        /// it: for a target in a column of rows, whose neighbours must stay in view. Ours beyond the four corners: the
        /// battle's tactic panel stands in such a column, where a tooltip above or below would cover the tactics
        /// the player is choosing between.
        bool beside = false;

        std::optional<Type> forData;
        /// The id of what is described.
        std::string data;
        /// The requirement of `hero_requirement`, or the skills whose fields fill a `reward_inventory` text.
        List<Ptr<Object>> records;

        /// A press on the tooltip, or on an area of this size below it, runs the action instead of closing it.
        Action<> redirectAction;
        Vec2 redirectAreaSize;
    };

    static Ref<Tooltip> show(const std::string& state, ObjectArg target);
    static Ref<Tooltip> show(Settings settings, ObjectArg target);
    static inline Ref<Tooltip> currentTooltip;

    void show(Settings settings);
    /// It appears in the next frame.
    void show() override;
    void updateTitle(const std::string& locKey);
    const Ref<Text>& tooltipText() const;

protected:
    void whenCreated() override;
    void whenDisabled() override;

private:
    void frameUpdate() override;

    void createText();
    void createDataText(Type type);
    void translate(const std::string& state, const std::string& path = {});
    Routine showNextFrame();
    void writeTexts();
    void startTimers();
    std::string describeTime(TimeSpan span) const;
    void setScreenPosition(ScreenPart part, const Ref<RectTransform>& appendTo);
    void setTextPivot(ScreenPart part);
    void setCornerArrow(ScreenPart part);
    void checkWidthAndPosition();
    void setSortingOrder();

    Ref<Text> _tooltipTitle;
    Ref<Text> _tooltipText;
    Ref<Text> _tooltipUIText;
    Ref<Image> _arrowUpLeft;
    Ref<Image> _arrowDownLeft;
    Ref<Image> _arrowUpRight;
    Ref<Image> _arrowDownRight;
    Ref<RectTransform> _redirectBottomArea;
    std::optional<Settings> _settings;
    /// The redirect runs once for a press, however long that lasts.
    bool _pressHandled = false;
    /// Whether its countdown has shown time left: the tooltip closes when that runs out.
    bool _countedDown = false;
};

} // namespace tw
