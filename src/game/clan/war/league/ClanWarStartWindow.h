#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CurrencyItem;
class Image;
class PayElement;
class RewardPanel;
class Slider;
class Text;
struct ClanWarData;
enum class Recompense;

/// What a leader confirms before declaring war on a clan of the division: the stash that a victory captures, the own
/// stash, the rating won and lost, and the preparation time, whose length sets the price in clan points.
class ClanWarStartWindow : public GUIDialog {
    TW_CLASS(ClanWarStartWindow, GUIDialog);

    /// Takes the preparation in seconds.
    Event<int> onClanWarStart;

    /// The protection flag asks first, since a declaration ends the own clan's protection as a new clan.
    void init(const Ptr<ClanWarData>& warData, int clanStash, int targetClanStash, int attackerRating, int targetRating,
              bool isPreventBornCooldown);

    void startSliderChange(float value);
    int getAttackCost(int preparedTime) const;
    int ratingChange(int winnerRating, int looserRating) const;
    int stashChange() const;
    int currentTime() const { return _currentTime; }

protected:
    void whenCreated() override;
    /// The stash's backdrop, and the title of the target's stash on a plate fitted to it.
    void whenStarted() override;

private:
    void confirm();
    void start();
    static void showAmount(const Ref<RewardPanel>& panel, Recompense type, int amount, const std::string& format);

    Ref<Text> startTime;
    Ref<Text> subName;
    Ref<RectTransform> headBackRect;
    Ref<Image> backImg;
    Ref<Slider> startSlider;
    Ref<CurrencyItem> startPrice;
    Ref<RewardPanel> stashAmount;
    Ref<RewardPanel> stashFightFor;
    Ref<RewardPanel> myClanStash;
    Ref<RewardPanel> ratingOnWin;
    Ref<RewardPanel> ratingOnLoose;
    Ref<Button> cancelButton;
    Ref<PayElement> attackButton;

    Ptr<ClanWarData> _warData;
    int _targetClanStash = 0;
    bool _isPreventBornCooldown = false;
    int _currentTime = 0;
};

} // namespace tw
