#pragma once

#include "base/List.h"
#include "base/Weak.h"

#include <string>
#include <string_view>

namespace tw {
namespace detail {

/// Finds positions by hash for an `OrderedMap`: open addressing, with no knowledge of keys or values.
class HashIndex {
public:
    HashIndex();
    HashIndex(const HashIndex&);
    HashIndex(HashIndex&&) noexcept;
    HashIndex& operator=(const HashIndex&);
    HashIndex& operator=(HashIndex&&) noexcept;
    ~HashIndex();

    bool isBuilt() const { return _used > 0; }
    void insert(std::uint32_t hash, int position);
    /// Forgets `position` and moves the later ones down by one.
    void erase(int position);
    void clear();
    /// The next position stored under `hash`, or -1. `probe` starts at 0 and keeps the search's place.
    int next(std::uint32_t hash, std::size_t& probe) const;

private:
    struct Bucket {
        std::uint32_t hash = 0;
        int position = -1;
    };

    void place(Bucket bucket);

    std::vector<Bucket> _buckets;
    std::size_t _used = 0;
};

std::uint32_t hashText(std::string_view text);
std::uint32_t hashNumber(std::uint64_t number);

template <class K>
std::uint32_t hashKey(const K& key) {
    if constexpr (std::is_convertible_v<K, std::string_view>) {
        return hashText(key);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        return hashNumber(static_cast<std::uint64_t>(key));
    } else if constexpr (std::is_pointer_v<K>) {
        return hashNumber(reinterpret_cast<std::uintptr_t>(key));
    } else if constexpr (requires { key.handle().origin(); }) {
        return hashKey(key.handle().origin());
    } else {
        return hashKey(key.handle().identity());
    }
}

template <class K>
std::string describeKey(const K& key) {
    if constexpr (std::is_convertible_v<K, std::string_view>) {
        return std::string(key);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return "(an object)";
    }
}

} // namespace detail

/// A map that keeps insertion order. Keys are texts, integers, enumerations or pointers of any of our kinds.
/// Adding or erasing invalidates references and running loops; erasing takes linear time.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using value_type = Entry;
    using key_type = K;
    using mapped_type = V;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            set(entry.first, entry.second);
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    int count() const { return _entries.count(); }
    bool empty() const { return _entries.empty(); }
    void reserve(std::size_t capacity) { _entries.reserve(capacity); }

    Entry& entryAt(int position) { return _entries[position]; }
    const Entry& entryAt(int position) const { return _entries[position]; }

    /// The key's position in insertion order, or -1.
    int indexOf(KeyView key) const {
        const Entry* entries = _entries.data();
        if (!_index.isBuilt()) {
            for (int position = 0, n = count(); position < n; ++position) {
                if (entries[position].first == key) {
                    return position;
                }
            }
            return -1;
        }
        const std::uint32_t hash = detail::hashKey(key);
        std::size_t probe = 0;
        int position = _index.next(hash, probe);
        while (position >= 0 && !(entries[position].first == key)) {
            position = _index.next(hash, probe);
        }
        return position;
    }

    bool contains(KeyView key) const { return indexOf(key) >= 0; }

    /// The value, or null for a missing key.
    const V* find(KeyView key) const {
        const int position = indexOf(key);
        return position < 0 ? nullptr : &_entries.data()[position].second;
    }
    V* find(KeyView key) { return const_cast<V*>(std::as_const(*this).find(key)); }

    /// The value; throws for a missing key.
    const V& at(KeyView key) const {
        const V* value = find(key);
        if (!value) {
            detail::throwMissingKey(detail::describeKey(key));
        }
        return *value;
    }
    V& at(KeyView key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    /// A copy of the value, or `fallback` for a missing key.
    V get(KeyView key, V fallback = V()) const {
        const V* value = find(key);
        return value ? *value : std::move(fallback);
    }

    /// The value, added as `V()` when missing. For writing; read with `at`, `get` or `find`.
    V& operator[](KeyView key) {
        V* value = find(key);
        return value ? *value : appendNew(K(key), V());
    }

    void set(KeyView key, V value) { (*this)[key] = std::move(value); }

    /// Adds the entry unless the key is there; tells whether it did.
    bool tryAdd(K key, V value) {
        if (contains(key)) {
            return false;
        }
        appendNew(std::move(key), std::move(value));
        return true;
    }

    /// Adds the entry; throws when the key is there.
    V& add(K key, V value) {
        if (contains(key)) {
            detail::throwDuplicateKey(detail::describeKey(key));
        }
        return appendNew(std::move(key), std::move(value));
    }

    /// Adds an entry whose key the caller knows to be missing.
    V& appendNew(K key, V value) {
        _entries.emplace_back(std::move(key), std::move(value));
        if (_index.isBuilt() || count() > kLinearLimit) {
            for (int position = _index.isBuilt() ? count() - 1 : 0; position < count(); ++position) {
                _index.insert(detail::hashKey(_entries[position].first), position);
            }
        }
        return _entries.back().second;
    }

    bool erase(KeyView key) {
        const int position = indexOf(key);
        if (position < 0) {
            return false;
        }
        _index.erase(position);
        _entries.removeAt(position);
        return true;
    }

    void clear() {
        _index.clear();
        const List<Entry> dropped = std::exchange(_entries, {});
    }

    List<K> keys() const {
        return _entries.map([](const Entry& entry) { return entry.first; });
    }
    List<V> values() const {
        return _entries.map([](const Entry& entry) { return entry.second; });
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Up to this many entries, comparing keys beats hashing.
    static constexpr int kLinearLimit = 16;

    List<Entry> _entries;
    detail::HashIndex _index;
};

/// The common case: a map from text.
template <class V>
using StringMap = OrderedMap<std::string, V>;

} // namespace tw
