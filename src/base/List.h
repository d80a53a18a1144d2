#pragma once

#include "base/Error.h"
#include "base/Object.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tw {
namespace detail {

/// The positions 0 to `count` - 1 in stable order. One compiled sort serves every list.
std::vector<int> sortedPositions(int count, bool (*before)(void* order, int a, int b), void* order);

} // namespace detail

/// The game's sequence: a vector whose accessors throw on a bad index, with the searches that game code keeps needing.
/// It is a value. A record shares its lists by being shared itself; take `auto&`, not a copy, to change one.
/// A loop whose body can change the list (it raises an event, say) must walk a `snapshot()`.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < this->size(); }
    List snapshot() const { return *this; }

    decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }

    void append(const List& items) {
        for (std::size_t i = 0, n = items.size(); i < n; ++i) {
            this->push_back(items.Base::operator[](i));
        }
    }

    void insertAt(std::ptrdiff_t index, T item) {
        this->insert(index == count() ? this->end() : this->begin() + checked(index), std::move(item));
    }

    /// Removes the item at `index` and hands it back.
    T removeAt(std::ptrdiff_t index) {
        T item = std::move((*this)[index]);
        this->erase(this->begin() + index);
        return item;
    }
    T takeFirst() { return removeAt(0); }
    T takeLast() { return removeAt(count() - 1); }
    void pop_back() { takeLast(); }

    /// Removes the first equal item; false when there is none.
    template <class U = T>
    bool remove(const U& item) {
        const int index = indexOf(item);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }

    template <class Predicate>
    int removeIf(Predicate passes) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), passes));
    }

    /// The position of the first item that passes, or -1.
    template <class Predicate>
    int findIndex(Predicate passes) const {
        for (std::size_t i = 0; i < this->size(); ++i) {
            if (passes(Base::operator[](i))) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    template <class U = T>
    int indexOf(const U& item) const {
        return findIndex([&](const T& other) { return other == item; });
    }

    template <class U = T>
    bool contains(const U& item) const {
        return indexOf(item) >= 0;
    }

    /// The first item that passes, or `T()`.
    template <class Predicate>
    T find(Predicate passes) const {
        const int index = findIndex(passes);
        return index < 0 ? T() : Base::operator[](index);
    }

    template <class Predicate>
    bool any(Predicate passes) const {
        return findIndex(passes) >= 0;
    }

    template <class Predicate>
    bool all(Predicate passes) const {
        return !any([&](const T& item) { return !passes(item); });
    }

    template <class Predicate>
    int countIf(Predicate passes) const {
        int total = 0;
        for (const T& item : *this) {
            total += passes(item) ? 1 : 0;
        }
        return total;
    }

    template <class Predicate>
    List filter(Predicate passes) const {
        List result;
        for (const T& item : *this) {
            if (passes(item)) {
                result.push_back(item);
            }
        }
        return result;
    }

    template <class Function>
    auto map(Function convert) const {
        List<std::decay_t<std::invoke_result_t<Function&, const T&>>> result;
        for (const T& item : *this) {
            result.push_back(convert(item));
        }
        return result;
    }

    /// A stable sort; `before` must be a strict weak order.
    template <class Order = std::less<>>
    void sort(Order before = {}) {
        auto byPosition = [&](int a, int b) -> bool { return before(Base::operator[](a), Base::operator[](b)); };
        const auto call = [](void* order, int a, int b) { return (*static_cast<decltype(byPosition)*>(order))(a, b); };
        Base sorted;
        for (const int position : detail::sortedPositions(count(), call, &byPosition)) {
            sorted.push_back(std::move(Base::operator[](position)));
        }
        this->swap(sorted);
    }

    /// A stable sort by ascending `key(item)`.
    template <class Key>
    void sortBy(Key key) {
        sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }

    void reverse() { std::reverse(this->begin(), this->end()); }

private:
    std::size_t checked(std::ptrdiff_t index) const {
        if (!hasIndex(index)) {
            detail::throwBadIndex(index, this->size());
        }
        return static_cast<std::size_t>(index);
    }
};

/// A list with an identity of its own, held behind a `Ptr`, for when two holders must see each other's changes.
template <class T>
class SharedList : public virtual Object, public List<T> {
public:
    SharedList() = default;
    explicit SharedList(List<T> items) : List<T>(std::move(items)) {}
};

} // namespace tw
