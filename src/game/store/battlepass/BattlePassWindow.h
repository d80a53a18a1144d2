#pragma once

#include "base/Routine.h"
#include "game/data/store/BattlePass.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class BattlePassGoal;
class Button;
class Image;
class RewardPanel;
class Text;

/// The season of the battle pass: its progress, its base and golden rewards, its goals and its countdown. It only
/// shows: claims, rerolls and the golden pass leave as events.
class BattlePassWindow : public GUIDialog {
    TW_CLASS(BattlePassWindow, GUIDialog);

    static constexpr float ProgressMaxWidth = 960;
    /// What the subtitle's plate adds to the width of its text.
    static constexpr float SubTitleTail = 200;
    /// The base reward's numbers are read from across the window.
    static constexpr int BaseRewardTextSize = 60;
    static constexpr char LocNeedVIP[] = "dialog/hover/golden_pass_reward/description";
    static constexpr char BattlePassComplete[] = "dialog/battle_pass/progress_complete";
    static constexpr char LocBuyGolden[] = "dialog/battle_pass/buy_golden";
    static constexpr char LocPurchaseUnderWay[] = "dialog/shop/purchase/under_way";

    Event<> onBuyVip;
    Event<const std::string&> onRerollGoal;
    Event<const std::string&> onClaimGoal;
    Event<> onClaimBattlePass;

    void init(const Ptr<GOBattlePass>& pass);
    void reInit(const Ptr<GOBattlePass>& pass);
    void setTimer(std::int64_t stopTime);
    void initScrollContent();
    /// While the golden pass is being paid for, its button says so and takes no second purchase.
    void showPurchaseUnderWay(bool underWay);
    bool purchaseUnderWay() const { return _purchaseUnderWay; }
    const List<Ref<BattlePassGoal>>& goalCards() const { return _goalCards; }

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void initEndState(const Ptr<GOBattlePass>& pass);
    void setProgressWidth(float width);
    /// Once the texts are laid out: the goals' list from its top, and the subtitle's plate as wide as its text.
    Routine fitAfterLayout();
    std::string goldenDaysText(int days);
    void showBuyGoldenState();

    Ref<Text> _timerText;
    Ref<Text> _subTitle;
    Ref<Image> _progressRibbon;
    Ref<Text> _progressText;
    Ref<RectTransform> _progressFill;
    Ref<RewardPanel> _baseReward;
    Ref<Text> _goldenChestCount;
    Ref<Image> _goldenChestImage;
    Ref<SceneObject> _goldenLock;
    Ref<Button> _goldenLockButton;
    Ref<Button> _buyGoldenButton;
    Ref<SceneObject> _goldenHeld;
    Ref<Text> _goldenHeldText;
    Ref<SceneObject> _progressBlock;
    Ref<Button> _claimPassButton;
    Ref<SceneObject> _noGoals;
    Ref<SceneObject> _baseDone;
    Ref<SceneObject> _goldenDone;
    Ref<SceneObject> _goldenNotDone;
    Ref<Text> _description;
    Ref<BattlePassGoal> _goalTemplate;

    List<Ptr<GOGoal>> _goals;
    List<Ref<BattlePassGoal>> _goalCards;
    bool _goldenHeldNow = false;
    bool _purchaseUnderWay = false;
    std::string _goldenChestId;
};

} // namespace tw
