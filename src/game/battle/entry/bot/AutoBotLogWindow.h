/*
 * Declares the window that lists the bot's log entries, builds the carousel's items and scrolls to
 * unclaimed battles. It is the owner its items report to and the factory its carousel calls, so
 * data flows in by setData and clicks flow out by the two button handlers.
 */
#pragma once

#include "game/battle/entry/bot/IAutoBotLogView.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AutoBotLogViewItem;
class CarouselScroller;
class Text;
template <class TData>
class Carousel;

/// The bot's log: its entries newest first, and on the first opening a slow scroll down to the oldest entry that
/// still waits to be claimed, which the player's own drag stops.
class AutoBotLogWindow : public GUIDialog, public IAutoBotLogView, public ICarouselFactory<Ptr<AutoBotLogInfoWrapper>> {
    TW_CLASS(AutoBotLogWindow, GUIDialog);

    static constexpr char LogTag[] = "AutoBotLogWindow";

    AutoBotLogWindow();
    ~AutoBotLogWindow() override;

    void setData(const List<Ptr<AutoBotLogInfoWrapper>>& data) override;
    void showClaim(const std::string& ident, const Ptr<RecompenseHelper>& recompense) override;
    void restoreClaim(const std::string& ident) override;
    void onClaimButtonClick(const Ptr<AutoBotLogInfoWrapper>& item) override;
    void onOpenButtonClick(const Ptr<AutoBotLogInfoWrapper>& item) override;

    Ref<ICarouselItem<Ptr<AutoBotLogInfoWrapper>>> Create(const Ref<RectTransform>& parent) override;

    // The index refers to content(). A new call takes the next generation and so ends the scroll
    // before it.
    void ScrollToItem(int contentIndex);
    void WaitAndScrollToItem(int contentIndex);
    // Still false while WaitAndScrollToItem waits out its first frames; it turns true when the
    // scrolling itself begins.
    bool isAutoScrolling() const { return _animateScroll; }
    const List<Ptr<AutoBotLogInfoWrapper>>& content() const { return _content; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    // False means that nothing was changed and the caller has to rebuild.
    bool refreshInPlace(const List<Ptr<AutoBotLogInfoWrapper>>& data);
    void rebuild(const List<Ptr<AutoBotLogInfoWrapper>>& data);
    void clearData();
    void onScrollerDrag();
    Routine WaitAndScrollToItemRoutine(int contentIndex, int generation);
    Routine ScrollToItemRoutine(int contentIndex, int generation);
    Ref<AutoBotLogViewItem> viewOf(const std::string& ident) const;
    // Also true when no active item shows the ident.
    bool itemNotInRect(const std::string& ident, float bottom) const;
    bool HasunclaimedOnScreen() const;
    void scrollToNextunCalimedItem(const std::string& searchFromIdent);
    /// (bottom, top) of the list's view in world space.
    std::pair<float, float> viewBounds() const;

    Ref<CarouselScroller> _scrollRect;
    Ref<AutoBotLogViewItem> _itemTemplate;
    Ref<Text> _emptyLogText;
    // Handed to the scroller once per frame and not scaled by frame time: 10 frames at 24 add up
    // to 240.
    float _autoScrollSpeed = 24;

    Ptr<Carousel<Ptr<AutoBotLogInfoWrapper>>> _carousel;
    // Matched by ident against new data; an empty setData leaves it as it was.
    List<Ptr<AutoBotLogInfoWrapper>> _content;
    List<Ref<AutoBotLogViewItem>> _scrollItems;
    bool _animateScroll = false;
    // Number of the current scroll; clearData sets it to -1.
    int _scrollRoutineGeneration = 0;
};

} // namespace tw
