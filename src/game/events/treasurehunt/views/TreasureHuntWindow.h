#pragma once

#include "game/events/treasurehunt/TreasureHuntEventElementInfo.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CarouselHorizontalScroller;
class Text;
class TreasureHuntEventItem;
class TreasureHuntLogView;
struct GOTreasureHuntLogItem;

/// The events of the running hunt as a row of cards, the time to the hunt's end and the log of finishers. It holds
/// no rules: the cards show what their view info says, and presses come back as event idents.
/// Its one presenter holds the window itself, so no view interface stands between them.
class TreasureHuntWindow : public GUIDialog, public ICarouselFactory<Ptr<TreasureHuntEventElementInfo>> {
    TW_CLASS(TreasureHuntWindow, GUIDialog);

public:
    Event<const std::string&> onFight;
    /// A pick that the player has confirmed.
    Event<const std::string&> onSelect;
    Event<> onBanner;

    void setData(List<Ptr<TreasureHuntEventElementInfo>> data);
    /// Redraws the cards from their element infos.
    void updateData();
    /// The hunt's end as a server time stamp; 0 hides the countdown.
    void updateTimer(std::int64_t expiredAt);
    void updateLog(const List<Ptr<GOTreasureHuntLogItem>>& log);

    using GUIDialog::show;
    void show(bool modal) override;
    Ref<ICarouselItem<Ptr<TreasureHuntEventElementInfo>>> Create(const Ref<RectTransform>& parent) override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void createCarousel();
    std::optional<int> getFirstIndex() const;
    void destroyCards();

    Ref<CarouselHorizontalScroller> _scrollRect;
    Ref<TreasureHuntEventItem> _cardTemplate;
    Ref<Text> _timerText;
    Ref<TreasureHuntLogView> _logView;
    Ref<Button> _bannerButton;

    Ptr<Carousel<Ptr<TreasureHuntEventElementInfo>>> _carousel;
    List<Ref<TreasureHuntEventItem>> _scrollItems;
    List<Ptr<TreasureHuntEventElementInfo>> _data;
};

} // namespace tw
