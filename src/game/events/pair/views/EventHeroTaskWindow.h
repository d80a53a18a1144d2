#pragma once

#include "base/DateTime.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class HeroPortrait;
class PayElement;
class Slider;
class Text;
enum class Recompense;

/// The pair hero event: the two heroes away, the cards they may bring or have brought back, the event's time, and the
/// one button that the state allows. It only shows what its presenter tells it.
class EventHeroTaskWindow : public GUIDialog {
    TW_CLASS(EventHeroTaskWindow, GUIDialog);

public:
    static constexpr char SkipWarning[] = "dialog/message/description/coupling_skip_warning";
    /// How strongly a hero of the pair is tinted.
    static constexpr float InLoveTint = 0.5f;

    Event<> onSkipProgress;
    Event<> onPrepareClick;
    /// The claim button, or continue after an event that ran out.
    Event<> onClaimClick;

    /// In seconds; none hides the timer.
    void setTimer(double secondsToStop);

    void defaultState();
    /// `endingAt` is a server time stamp; `skipCost` is premium a second. Once it has passed, the pair shows as coming
    /// back.
    void inProgressState(const std::string& hero_1, const std::string& hero_2, std::int64_t endingAt,
                         std::int64_t duration, float skipCost);
    /// `rarity` names the produced hero's rarity in lower case.
    void completeState(const std::string& hero_1, const std::string& hero_2, const std::string& rarity);
    void completeStateWithoutReward();
    /// The claim button takes no tap from its tap until this, which a refused claim calls for another try.
    void allowClaim();

    /// At least one of the kind, whatever the cost (see `showSkipPrice`).
    void updateSkipProgressPrice(Recompense kind, float secondsCost, int secondsToEnd);
    const Ref<PayElement>& skipButton() const { return _skipProgressButton; }

protected:
    void whenCreated() override;

private:
    enum class Shown { Prepare, Progress, Claim, Continue };

    void showOnly(Shown shown);
    void showHeroes(const std::string& hero_1, const std::string& hero_2);
    /// Fits the title plate to the title; `plate` colours it, none keeps its colour.
    void showTitle(const std::string& state, std::optional<Color> plate);
    void askSkip();
    void showReturning();
    std::string progressText(std::int64_t endingAt, std::int64_t duration, float skipCost, TimeSpan left);

    Ref<Text> _name;
    Ref<Image> _headBackImg;
    /// The dialog's frame, in the event's own picture.
    Ref<Image> _backgroundImage;
    Ref<SceneObject> _timerRow;
    Ref<Text> _timer;
    Ref<Image> _frame;
    List<Ref<HeroPortrait>> _heroes;
    List<Ref<SceneObject>> _emptySlots;
    Ref<SceneObject> _unknownCardGO;
    Ref<Image> _unknownCardImg;
    Ref<SceneObject> _reward;
    List<Ref<Image>> _rewardImgs;
    Ref<Button> _prepareButton;
    Ref<Button> _claimButton;
    Ref<Button> _continueButton;
    Ref<SceneObject> _progressGroup;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressText;
    Ref<PayElement> _skipProgressButton;
    Ref<SceneObject> _failGO;
};

/// Puts on `button` the price of skipping the pair's last `secondsToEnd`: `secondsCost` of the kind for each second,
/// rounded up, and at least one. A hidden button, or the kind none, is left as it was.
void showSkipPrice(PayElement& button, Recompense kind, float secondsCost, int secondsToEnd);

} // namespace tw
