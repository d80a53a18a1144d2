#pragma once

#include "game/gui/controls/lists/IItemsListViewModel.h"

namespace tw {

/// A list with an optional order and filter. Changes only mark it: `current` follows at the next `update` or `refresh`.
template <class T>
class ItemsListViewModel : public virtual IItemsListViewModel {
public:
    using Predicate = Delegate<bool(const T&)>;
    /// Negative when the first comes before the second. Equal items keep their order.
    using Comparison = Delegate<int(const T&, const T&)>;

    ItemsListViewModel() = default;
    explicit ItemsListViewModel(List<T> items) { replace(std::move(items)); }
    explicit ItemsListViewModel(const Ptr<SharedList<T>>& items) { replace(items); }

    const List<T>& current() const { return *sharedCurrent(); }
    /// For a carousel that is to see the model's changes.
    const Ptr<SharedList<T>>& sharedCurrent() const { return _listFiltered ? _listFiltered : _listOriginal; }
    int count() const override { return current().count(); }
    Payload getItem(int index) const override { return current()[index]; }
    T getItemG(int index) const { return current()[index]; }
    /// Among the items to show; `T()` when there is none.
    T getItem(const Predicate& predicate) const { return current().find(predicate); }
    template <class R>
    Ptr<R> getItem(const Delegate<bool(const Ptr<R>&)>& predicate) const {
        const auto fits = [&](const T& item) { return item.template as<R>() && predicate(item.template as<R>()); };
        return current().find(fits).template as<R>();
    }
    List<T> getItems(const Predicate& predicate) const { return current().filter(predicate); }

    /// Also among the items that the filter hides.
    bool has(const Predicate& predicate) const { return _listOriginal->any(predicate); }
    bool has(const Predicate& predicate, T& result) const {
        const int index = _listOriginal->findIndex(predicate);
        result = index < 0 ? T() : (*_listOriginal)[index];
        return index >= 0;
    }

    void replace(List<T> items) { replace(make<SharedList<T>>(std::move(items))); }
    /// The list stays shared with the caller, who sees it sorted. None is an empty one.
    void replace(const Ptr<SharedList<T>>& items) {
        _listOriginal = items ? items : make<SharedList<T>>();
        markStale();
    }
    virtual void add(T item) {
        _listOriginal->push_back(std::move(item));
        markStale();
    }
    virtual void remove(T item) {
        _listOriginal->remove(item);
        _needRefilter = true;
    }
    virtual void replace(T itemReplace, T itemReplaceWith) {
        if (const int index = _listOriginal->indexOf(itemReplace); index >= 0) {
            (*_listOriginal)[index] = std::move(itemReplaceWith);
            markStale();
        }
    }

    /// The model keeps these two, so its owner binds them with `bindWeak`.
    void filter(Predicate predicate) {
        _filterPredicate = std::move(predicate);
        _needRefilter = true;
    }
    void sort(Comparison comparison) {
        _sortPredicate = std::move(comparison);
        // The filtered items are a copy taken in the old order, so a new order has to filter them again.
        markStale();
    }

    void update() {
        if (std::exchange(_needResort, false) && _sortPredicate) {
            _listOriginal->sort([this](const T& a, const T& b) { return _sortPredicate(a, b) < 0; });
        }
        if (std::exchange(_needRefilter, false)) {
            _listFiltered = _filterPredicate ? make<SharedList<T>>(_listOriginal->filter(_filterPredicate)) : nullptr;
        }
    }
    void refresh(bool forceUpdate = false) override {
        if (forceUpdate) {
            markStale();
        }
        update();
        onRefresh();
    }

    bool isSameItem(const Payload& a, const Payload& b) const override {
        if constexpr (requires(T item) { item.handle(); }) {
            return a.object<Object>() == b.object<Object>();
        } else {
            return a.find<T>() && b.find<T>() && a.as<T>() == b.as<T>();
        }
    }

protected:
    Ptr<SharedList<T>> _listOriginal = make<SharedList<T>>();

private:
    void markStale() {
        _needResort = true;
        _needRefilter = true;
    }

    Ptr<SharedList<T>> _listFiltered;
    Predicate _filterPredicate;
    Comparison _sortPredicate;
    bool _needResort = false;
    bool _needRefilter = false;
};

} // namespace tw
