#pragma once

#include "base/Weak.h"

namespace tw {

class RectTransform;

/// The part of a carousel's item view that does not depend on its data. A view is a component.
class ICarouselView : public IDisposable {
public:
    /// Its object's rectangle. Inside a view, the type of this name is `tw::Rect`.
    virtual Ref<RectTransform> Rect() const;
    /// Lets go of what `Init` set up, before the view shows another element or is parked.
    virtual void Clear() {}
    /// The carousel is done with the view.
    void Dispose() override {}
};

template <class TData>
class ICarouselItem : public ICarouselView {
public:
    /// The element last given to `Init`. The carousel stores it once `Init` has returned; a view that reads it sooner
    /// sets it itself.
    const TData& Data() const { return _shownData; }
    void setData(TData data) { _shownData = std::move(data); }

    virtual void Init(const TData& data) = 0;

private:
    TData _shownData{};
};

/// As a rule the window that shows the carousel.
template <class TData>
class ICarouselFactory : public virtual Object {
public:
    /// A new, active view under `parent`.
    virtual Ref<ICarouselItem<TData>> Create(const Ref<RectTransform>& parent) = 0;
};

} // namespace tw
