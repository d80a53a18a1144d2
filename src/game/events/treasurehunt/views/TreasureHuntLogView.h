#pragma once

#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class CarouselHorizontalScroller;
class TreasureHuntLogItem;
struct TreasureHuntLogItemData;

/// The hunt log under the cards: a strip that slides in from the right and then runs past like a ticker, for ever.
class TreasureHuntLogView : public GUIView, public ICarouselFactory<Ptr<TreasureHuntLogItemData>> {
    TW_CLASS(TreasureHuntLogView, GUIView);

public:
    /// Rebuilds the strip from scratch and restarts the ticker.
    void updateContent(const List<Ptr<TreasureHuntLogItemData>>& log);
    /// Puts the strip out of sight to the right.
    void initScrollPosition();
    Ref<ICarouselItem<Ptr<TreasureHuntLogItemData>>> Create(const Ref<RectTransform>& parent) override;

    int lineCount() const { return _carousel ? _carousel->data()->count() : 0; }

protected:
    void whenDestroyed() override;
    void frameUpdate() override;

private:
    enum class Phase { Still, SlideIn, Ticker };

    List<Ptr<TreasureHuntLogItemData>> addLog(const List<Ptr<TreasureHuntLogItemData>>& log) const;
    void destroyLines();
    void holdContent(RectTransform& view, RectTransform& content);

    Ref<CarouselHorizontalScroller> _scrollRect;
    Ref<TreasureHuntLogItem> _lineTemplate;
    float _scrollSpeed = 120;
    int _minLogCount = 8;

    Ptr<Carousel<Ptr<TreasureHuntLogItemData>>> _carousel;
    List<Ref<TreasureHuntLogItem>> _scrollItems;
    Phase _phase = Phase::Still;
};

} // namespace tw
