/*
 * Declares a card with three sides: a carousel fills it through Init and empties it through Clear,
 * lock code reaches it through ILockableView, and its owner hears of presses through two handlers.
 * The scene references are bound by the table in the source file, while the handlers, the locker
 * and the row pool are set at run time.
 */
#pragma once

#include "engine/math/Color.h"
#include "game/events/treasurehunt/TreasureHuntEventElementInfo.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Grayscaler;
class Image;
class RewardPanel;
class SimpleWarningWindow;
class Slider;
class Sprite;
class Text;
class TreasureHuntBattleItem;
struct TreasureHuntEventTemplate;

/// One event of the hunt: its level, the weight it asks for, its rewards, its episodes and turns, and what the
/// player may do with it. The presenter decides that through the card's view info.
class TreasureHuntEventItem : public GUIView,
                              public ICarouselItem<Ptr<TreasureHuntEventElementInfo>>,
                              public ILockableView {
    TW_CLASS(TreasureHuntEventItem, GUIView);

public:
    using Handler = Action<const Ref<TreasureHuntEventItem>&>;

    // Each handler receives the card itself, so one owner can serve many cards and read the
    // pressed event from its data. A press without a handler does nothing.
    void SetEnvironment(Handler onFight, Handler onSelect);
    void Init(const Ptr<TreasureHuntEventElementInfo>& data) override;
    void Clear() override;
    Ref<RectTransform> Rect() const override { return ICarouselView::Rect(); }

    // Null until the card is locked for the first time.
    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void drawHeader(const TreasureHuntEventTemplate& eventTemplate);
    void drawEpisodes(const TreasureHuntEventElementViewInfo& view);
    void drawProgress(const TreasureHuntEventElementViewInfo& view);
    // Needs the fight and select buttons already switched for the current data, as it takes the
    // lock's label from the active one.
    void lockWithTooltip(const std::string& tooltipState);
    void clearItems();
    void updateHideShowParties();
    void confirmSelect();
    void showTurnsTooltip();

    Ref<Text> _nameText;
    Ref<RewardPanel> _rewards;
    Ref<Button> _btnFight;
    Ref<Button> _btnSelect;
    Ref<SceneObject> _completeFooter;
    Ref<SceneObject> _turnsOutFooter;
    Ref<Button> _hideShowPartiesBtn;
    Ref<Text> _hideShowPartiesBtnText;
    // Stays inactive; the visible rows are copies placed under the same parent.
    Ref<TreasureHuntBattleItem> _battleItemTemplate;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressText;
    Ref<SceneObject> _progressCompleteIcon;
    Ref<Button> _progressTooltipButton;
    Ref<Image> _headIcon;
    // One sprite for each ten levels, starting over after the last. With an empty list the header
    // leaves the icon as it is.
    List<Ptr<Sprite>> _headIcons;
    Ref<Text> _level;
    Ref<Grayscaler> _grayscaler;
    Ref<Image> _headImage;
    Ref<Image> _frameImage;
    List<Ref<Image>> _headBackgrounds;
    Ref<Image> _backgroundImage;
    // The three premium colours are applied to premium cards only.
    Color _premiumHeaderColor = Color::white();
    Color _premiumBackcolorColor = Color::white();
    Color _premiumBackgroundColor = Color::white();

    Handler _onFight;
    Handler _onSelect;
    Ptr<LockableContainer> _locker;
    // A pool that only grows: rows beyond the current mission's episodes stay in it, inactive.
    List<Ref<TreasureHuntBattleItem>> _episodesItems;
    bool _showParties = false;

    /// One pick is confirmed at a time, whichever card asked.
    static Ref<SimpleWarningWindow> msgBox;
    // Keeps its value after the box has closed, so it counts only while msgBox is set.
    static Ref<TreasureHuntEventItem> msgBoxOwner;
};

} // namespace tw
