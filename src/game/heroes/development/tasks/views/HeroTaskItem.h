#pragma once

#include "base/DateTime.h"
#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class HeroPortrait;
class HeroRequirementItem;
class IGUITimer;
class Image;
class PayElement;
class RewardItem;
class RewardPanel;
class Slider;
class Text;
struct HeroTaskWrapper;
struct RecompenseHelper;

/// One hero task as a card: what it asks for or whom it sent, what it brings, and its state: the time left and the
/// price of skipping it while it runs, the claim button once it is done.
class HeroTaskItem : public GUIView {
    TW_CLASS(HeroTaskItem, GUIView);

public:
    static constexpr char SpritesFolder[] = "HeroTask";

    using Request = Action<const Ref<HeroTaskItem>&>;
    Request onPrepare;
    Request onClaim;
    Request onSkipProgress;

    void show(const Ptr<HeroTaskWrapper>& wrapper);
    void animateReward(bool success);
    const Ptr<HeroTaskWrapper>& data() const { return _data; }
    Vec3 claimButtonPosition() const;
    /// What skipping costs with so many seconds left; never less than 1.
    static int skipPrice(double secondsLeft, float skipCost);

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void showSlots();
    void showTeam();
    void showRewards();
    static void showBonusStatus(const Ref<RewardItem>& item, bool done, bool won);
    void showProgress();
    std::string progressText(TimeSpan left);
    void confirmSkip();

    Ref<Image> _border;
    Ref<Image> _taskImage;
    Ref<SceneObject> _raritySplash;
    Ref<Text> _rarityText;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Text> _heroRequirementTitle;
    Ref<SceneObject> _heroRequirementList;
    Ref<SceneObject> _heroTeamList;
    Ref<HeroRequirementItem> _slotTemplate;
    Ref<HeroPortrait> _heroTemplate;
    Ref<RewardPanel> _reward;
    Ref<RewardPanel> _rewardAdditional;
    Ref<SceneObject> _rewardAdditionalTitle;
    Ref<Button> _prepareButton;
    Ref<Button> _claimButton;
    Ref<SceneObject> _progressGroup;
    Ref<Slider> _progressSlider;
    Ref<PayElement> _skipProgressButton;
    Ref<Text> _progressText;
    Ref<Text> _durationText;

    LazyInjection<IGUITimer> _guiTimer;
    Ptr<HeroTaskWrapper> _data;
    Ptr<RecompenseHelper> _skipPrice;
};

} // namespace tw
