#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "game/gui/core/views/GUIDialog.h"

#include <optional>

namespace tw {

class Animator;
class Button;
class DivisionView;
class Image;
class RectTransform;
class RewardPanel;
class Text;
class Tooltip;
struct GOClanMeta;
struct LeagueRibbonInfo;
struct RecompenseHelper;

/// One league's emblem on the ribbon. Its parent is the ribbon's slot, which the animation moves.
class RibbonElement : public Component {
    TW_CLASS(RibbonElement, Component);

    Ref<Image> image;
    Ref<Text> leagueName;
    Ref<Image> bkg_dis;
    Ref<Image> bkg_en;
    Ref<Button> button;
    Ref<SceneObject> tooltipAnchor;
};

/// The clan's league: the ribbon of leagues with the player's enlarged, the season's timer and the division's clans.
/// It animates a change of league and the reshuffling at the end of a season.
class LeagueWindow : public GUIDialog {
    TW_CLASS(LeagueWindow, GUIDialog);

    static constexpr float alphaLocked = 0.5f;

    Event<const Ptr<GOClanMeta>&> onClanWarClick;
    Event<> onReshuffleStart;

    void initStartLeague(int currentLeague, int changeLeague, const List<Ptr<LeagueRibbonInfo>>& leagueOrder,
                         bool isInit);
    /// A stamp in seconds; 0 hides the timer.
    void setTimer(std::int64_t stopTime);
    void setLadderDataSource(const List<Ptr<GOClanMeta>>& clans);
    void clearLadderDataSource();
    void setLvlChangeState(bool isUp);
    void setReshufflingState(bool isFastReshuffling);
    void setCurrentLeagueParam(int leagueId, bool isCurrentLeague);
    void changeRibbonGONames();
    /// Replays a promotion on the ribbon, without the season's timer: for trying the animation from the inspector.
    void testStartLeague();

    bool onAnimation() const { return _onAnimation; }
    const List<Ref<RibbonElement>>& ribbonElements() const { return leagueRibbonElements; }

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenEnabled() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;
    void fillRibbon(int index, const Ptr<LeagueRibbonInfo>& info, const List<Ptr<LeagueRibbonInfo>>& leagueOrder);
    Routine initAnimatorParams(bool isLeagueChange, bool isInReshuffling, bool isInit);
    std::string timerText(TimeSpan left);

    Ref<Text> timerTextLabel;
    Ref<Text> infoText;
    Ref<RectTransform> ribbon;
    List<Ref<RibbonElement>> leagueRibbonElements;
    Ref<DivisionView> divisionView;
    Ref<Animator> animator;

    int _currentLeague = -1;
    bool _onAnimation = false;
    std::optional<int> _defferedCurrentLeague;
    std::optional<int> _defferedChangeLeague;
    List<Ptr<LeagueRibbonInfo>> _defferedLeagueOrder;
    Ref<Tooltip> _leagueToolTip;
};

/// The clan's place in the season that has ended, and the clan points it won.
class SeasonEndWindow : public GUIDialog {
    TW_CLASS(SeasonEndWindow, GUIDialog);

    void init(int place, const Ptr<RecompenseHelper>& reward);

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    /// Behind the podium, from the leagues' sprites; without that sprite it stays hidden.
    static constexpr char PictureName[] = "ClansSeasonWin_background";

    Ref<Text> _headText;
    /// The title's plate, fitted to it.
    Ref<RectTransform> headRect;
    Ref<Image> _picture;
    Ref<Text> _rewardText;
    Ref<RewardPanel> _rewardPanel;
    Ref<Button> _continueButton;
};

} // namespace tw
