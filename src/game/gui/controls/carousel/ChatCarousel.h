#pragma once

#include "game/gui/controls/carousel/Carousel.h"

namespace tw {

/// A carousel of live messages, newest first, to be run reversed on a `CarouselChatScroller`. Each view carries a
/// `LayoutElement` whose minimum height is its height.
template <class TData>
class ChatCarousel : public Carousel<TData> {
public:
    using Carousel<TData>::Carousel;

    /// Puts the message at the head of the data. It shows at once only if the newest messages are in view.
    /// `existData` says that the caller's list had it before, so that it needs no further view.
    void InsertNewMessage(TData itemData, bool existData) {
        this->_data->insertAt(0, std::move(itemData));
        this->showInsertedHead(!existData, kExtraItemWidth);
    }

    void UpdateData(const TData& oldData, const TData& newData) {
        if (this->_data->contains(oldData)) {
            this->ReplaceData(oldData, newData);
        }
    }

    /// No view changes.
    void UpdateDataHistory(const Ptr<SharedList<TData>>& newData) { this->_data = newData; }

    /// The newest message that has a view, or `TData()`.
    TData GetFirstVisibleElement() const {
        return this->viewCount() > 0 ? this->typed(*this->viewAt(0)).Data() : TData();
    }

    /// The newest message's view goes to the old end, and the content stays where it is.
    void SkipItem() { this->SwapForward(); }

    std::optional<Vec2> SwapBackward() override { return this->swapBackwardUneven(); }

private:
    /// How far the views may run past the view before a new message stops getting a view of its own.
    static constexpr float kExtraItemWidth = 400;
};

} // namespace tw
