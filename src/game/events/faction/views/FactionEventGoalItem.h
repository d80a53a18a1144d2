#pragma once

#include "game/data/heroes/HeroEnums.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class RewardPanel;
class Slider;
class Text;

struct RecompenseHelper;

/// One goal of a faction event stage: what to do, with which hero, how far the counter has come, and what the goal
/// brings.
class FactionEventGoalItem : public GUIView {
    TW_CLASS(FactionEventGoalItem, GUIView);

public:
    /// The goal's text, by goal key.
    static constexpr char GoalText[] = "dialog/faction_event/goal/{0}";
    static constexpr char CritAbility[] = "faction_crit";

    /// `name` is the goal key; `heroID` the hero whose battle actions count, empty for any.
    void init(const std::string& name, int goal, const Ptr<RecompenseHelper>& reward, GOHeroFaction faction,
              const std::string& heroID);
    void setValues(bool isLock, int value, bool isClamed);

private:
    Ref<Image> _background;
    Ref<SceneObject> _lockIcon;
    Ref<Text> _text;
    Ref<Slider> _progress;
    Ref<Text> _progressText;
    Ref<RewardPanel> _rewardPanel;
    Ref<SceneObject> _doneIcon;
    int _goal = 0;
};

} // namespace tw
