#pragma once

#include "base/Routine.h"
#include "game/data/store/BattlePass.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ILocalization;
class CanvasGroup;
class Image;
class LayoutElement;
class RewardPanel;
class SimpleWarningWindow;
class Text;

/// One goal of the battle pass: its progress, its rewards, and a reroll or a claim. A goal claimed while it shows fades
/// and shrinks away.
class BattlePassGoal : public GUIView {
    TW_CLASS(BattlePassGoal, GUIView);

    static constexpr float ProgressMaxWidth = 1180;
    static constexpr char LocGoalTitle[] = "dialog/battle_pass/goal/{0}/title";
    static constexpr char LocGoalDesc[] = "dialog/battle_pass/goal/{0}/description";
    static constexpr char LocFaction[] = "hero/faction/{0}";
    static constexpr char LocNeedVIP[] = "dialog/hover/golden_pass_reward/description";
    static constexpr char LocRarity[] = "hero/rarity/{0}";
    static constexpr char LocQualified[] = "dialog/battle_pass/goal/qualified";
    static constexpr float CollapseStep = 40;

    using GoalAction = Action<const std::string&>;

    void SetEnvironment(GoalAction onReroll, GoalAction onClaim);
    void Init(const Ptr<GOGoal>& goal);
    const Ptr<GOGoal>& Data() const { return _data; }
    bool isCollapsed() const;

    /// The title and the description of a goal id such as "damage_deal|eng", in the current locale.
    static std::string titleOf(ILocalization& texts, const std::string& goalId);
    static std::string descriptionOf(ILocalization& texts, const std::string& goalId);

protected:
    void whenStarted() override;

private:
    Routine collapse();
    void collapseNow();
    void tryRerollGoal();
    void setProgressWidth(float width);
    void showIcon(const Ref<Image>& source);

    Ref<Text> _name;
    Ref<Image> _icon;
    Ref<Text> _description;
    Ref<Text> _progressText;
    Ref<RectTransform> _progressFill;
    Ref<RewardPanel> _rewards;
    Ref<Text> _goldenCount;
    Ref<SceneObject> _goldenLock;
    Ref<Button> _goldenLockButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<Button> _rerollButton;
    Ref<Button> _claimButton;
    List<Ref<Image>> _iconMap;

    Ptr<GOGoal> _data;
    GoalAction _onRerollGoal;
    GoalAction _onClaimGoal;
    Ref<SimpleWarningWindow> _rerollWarning;
    float _height = 0;
};

} // namespace tw
