#include "game/events/treasurehunt/views/TreasureHuntLogView.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_FIELDS(TreasureHuntLogView, _scrollRect, _lineTemplate, _scrollSpeed, _minLogCount);

void TreasureHuntLogView::updateContent(const List<Ptr<TreasureHuntLogItemData>>& log) {
    destroyLines();
    _phase = Phase::Still;
    if (log.empty()) {
        return;
    }
    // A rebuilt strip is unlooped even where no ticker runs: only the ticker loops it, once its edge passed the origin.
    _scrollRect->Looped = false;
    _carousel = make<Carousel<Ptr<TreasureHuntLogItemData>>>(_scrollRect, this);
    _carousel->ResetScroller();
    _carousel->Init(addLog(log));
    if (isActiveAndEnabled()) {
        initScrollPosition();
        _phase = Phase::SlideIn;
    }
}

// A short log is repeated whole until the strip is long enough to loop without a gap.
List<Ptr<TreasureHuntLogItemData>> TreasureHuntLogView::addLog(const List<Ptr<TreasureHuntLogItemData>>& log) const {
    List<Ptr<TreasureHuntLogItemData>> lines;
    while (lines.count() < _minLogCount) {
        lines.append(log);
    }
    return lines;
}

void TreasureHuntLogView::initScrollPosition() {
    const Ref<RectTransform> view = _scrollRect->rectTransform();
    view->setAnchoredPosition({view->rect().width, view->anchoredPosition().y});
}

Ref<ICarouselItem<Ptr<TreasureHuntLogItemData>>> TreasureHuntLogView::Create(const Ref<RectTransform>& parent) {
    const Ref<TreasureHuntLogItem> line = instantiate(_lineTemplate, parent);
    line->object()->setActive(true);
    _scrollItems.push_back(line);
    return line;
}

// The view slides in until it rests at 0; then the content runs left, and loops once its edge has passed the origin.
// The ticker is the view's own frame update rather than a routine with a handle: it stops with the view, and a rebuild
// restarts it by resetting the phase.
void TreasureHuntLogView::frameUpdate() {
    if (_phase == Phase::Still || !_carousel) {
        return;
    }
    RectTransform& view = *_scrollRect->rectTransform();
    RectTransform& content = *_scrollRect->Content();
    const float step = _scrollSpeed * Time::unscaledDeltaTime();
    holdContent(view, content);
    if (_phase == Phase::SlideIn) {
        Vec2 at = view.anchoredPosition();
        at.x -= step;
        if (at.x + content.anchoredPosition().x < 0) {
            content.setAnchoredPosition({-(at.x + content.anchoredPosition().x), content.anchoredPosition().y});
            at.x = 0;
        }
        if (at.x <= 0) {
            at.x = 0;
            _phase = Phase::Ticker;
        }
        view.setAnchoredPosition(at);
        return;
    }
    content.setAnchoredPosition({content.anchoredPosition().x - step, content.anchoredPosition().y});
    if (!_scrollRect->Looped && content.anchoredPosition().x <= 0) {
        _scrollRect->Looped = true;
    }
}

// A drag to the right may not pull the strip past the view's right edge.
void TreasureHuntLogView::holdContent(RectTransform& view, RectTransform& content) {
    const float bound = view.rect().width - view.anchoredPosition().x;
    if (content.anchoredPosition().x > bound) {
        _scrollRect->StopMovement();
        content.setAnchoredPosition({bound, content.anchoredPosition().y});
    }
}

void TreasureHuntLogView::destroyLines() {
    if (_carousel) {
        _carousel->Clear();
        _carousel = nullptr;
    }
    for (const Ref<TreasureHuntLogItem>& line : _scrollItems) {
        if (line) {
            line->object()->destroy();
        }
    }
    _scrollItems.clear();
}

void TreasureHuntLogView::whenDestroyed() {
    destroyLines();
    GUIView::whenDestroyed();
}

} // namespace tw
