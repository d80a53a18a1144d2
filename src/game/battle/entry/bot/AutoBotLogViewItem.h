#pragma once

#include "engine/math/Color.h"
#include "game/battle/entry/bot/IAutoBotLogModel.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class ButtonExtended;
class HeroSmallPortrait;
class IAutoBotLogView;
class Image;
class LayoutElement;
class RectTransform;
class RewardPanel;
class Sprite;
class Text;
class Transform;

/// The two teams of a battle that the bot fought, and its outcome.
class AutoBotLogBattleInfo : public Component {
    TW_CLASS(AutoBotLogBattleInfo, Component);

    void init(const GOAutoBotLogEvent& info);

protected:
    void whenCreated() override;

private:
    void fill(const Ref<RectTransform>& container, const List<Ptr<GOMissionHero>>& heroes);

    Ref<HeroSmallPortrait> _portraitTemplate;
    Ref<RectTransform> _team;
    Ref<RectTransform> _teamEnemy;
    Ref<SceneObject> _winIcon;
    Ref<SceneObject> _looseIcon;
};

/// One entry of the bot's log: a battle with its teams, its difficulty and its reward to claim, or a problem with the
/// way to mend it. Its buttons report to the window.
class AutoBotLogViewItem : public GUIView, public ICarouselItem<Ptr<AutoBotLogInfoWrapper>> {
    TW_CLASS(AutoBotLogViewItem, GUIView);

    static constexpr char IconSheet[] = "GUI/Sprites/autobot_log_icons";
    /// Extra height of a won and of a lost battle, for their teams and rewards.
    static constexpr float WonExtraHeight = 220;
    static constexpr float LostExtraHeight = 40;

    void Init(const Ptr<AutoBotLogInfoWrapper>& data) override;
    Ref<RectTransform> Rect() const override { return rectTransform(); }
    void setOwner(const Ref<IAutoBotLogView>& owner);
    Ref<Transform> claimTransform() const;
    void Clear() override {}

    static Color entryColor(const GOAutoBotLogEvent& entry);
    /// The icon's name in the sheet: the kind of target of a battle, the reason of anything else.
    static std::string iconName(const GOAutoBotLogEvent& entry);
    static float extraHeight(const GOAutoBotLogEvent& entry);

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    Routine layOutWhenShown();
    void showTitle();
    void showDescription();
    void showRewards();
    std::string difficultyText() const;

    Ref<Text> _title;
    Ref<SceneObject> _doneTitle;
    Ref<RectTransform> _headRect;
    Ref<Image> _headBackImg;
    Ref<Image> _frame;
    Ref<Image> _image;
    Ref<Text> _description;
    Ref<AutoBotLogBattleInfo> _battleInfo;
    Ref<SceneObject> _rewardsRoot;
    Ref<RewardPanel> _rewards;
    Ref<RewardPanel> _additionalRewards;
    Ref<ButtonExtended> _claimBtn;
    Ref<ButtonExtended> _claimLooseBtn;
    Ref<ButtonExtended> _showBtn;
    Ref<Text> _showBtnText;

    Ref<IAutoBotLogView> _owner;
    float _orgHeight = 0;
};

} // namespace tw
