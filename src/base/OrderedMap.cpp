/*
 * Keeps a table of hash and position pairs, searched by linear probing, and reduces keys to 32-bit
 * hashes. Storing and searching start at the same bucket and walk the same way, so a search can
 * stop at the first empty bucket. No mark is left for a deleted entry, hence erasing rebuilds the
 * whole table.
 */
#include "base/OrderedMap.h"

namespace tw::detail {
namespace {

constexpr std::size_t kFirstCapacity = 64;

} // namespace

HashIndex::HashIndex() = default;
HashIndex::HashIndex(const HashIndex&) = default;
HashIndex& HashIndex::operator=(const HashIndex&) = default;
HashIndex::~HashIndex() = default;

HashIndex::HashIndex(HashIndex&& other) noexcept
    : _buckets(std::move(other._buckets)), _used(std::exchange(other._used, 0)) {}

HashIndex& HashIndex::operator=(HashIndex&& other) noexcept {
    _buckets = std::exchange(other._buckets, {});
    _used = std::exchange(other._used, 0);
    return *this;
}

void HashIndex::insert(std::uint32_t hash, int position) {
    // At most half full, so that every search soon meets an empty bucket.
    if (2 * (_used + 1) > _buckets.size()) {
        // The first insertion makes 64 buckets; the 33rd finds 2 * 33 > 64 and doubles them. Sizes
        // stay powers of two, which the masks rely on.
        const std::size_t capacity = std::max(kFirstCapacity, 2 * _buckets.size());
        _used = 0;
        for (const Bucket& bucket : std::exchange(_buckets, std::vector<Bucket>(capacity))) {
            if (bucket.position >= 0) {
                place(bucket);
            }
        }
    }
    place({hash, position});
}

void HashIndex::erase(int position) {
    _used = 0;
    for (const Bucket& bucket : std::exchange(_buckets, std::vector<Bucket>(_buckets.size()))) {
        if (bucket.position >= 0 && bucket.position != position) {
            place({bucket.hash, bucket.position - (bucket.position > position ? 1 : 0)});
        }
    }
}

void HashIndex::clear() {
    _buckets.clear();
    _used = 0;
}

// Needs a table with buckets, so check `isBuilt` first. Equal hashes do not prove equal keys: the
// caller compares, and on a mismatch calls again with the same `probe`.
int HashIndex::next(std::uint32_t hash, std::size_t& probe) const {
    while (true) {
        const Bucket& bucket = _buckets[(hash + probe++) & (_buckets.size() - 1)];
        if (bucket.position < 0 || bucket.hash == hash) {
            return bucket.position;
        }
    }
}

void HashIndex::place(Bucket bucket) {
    const std::size_t mask = _buckets.size() - 1;
    std::size_t at = bucket.hash & mask;
    while (_buckets[at].position >= 0) {
        at = (at + 1) & mask;
    }
    _buckets[at] = bucket;
    ++_used;
}

std::uint32_t hashText(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
}

std::uint32_t hashNumber(std::uint64_t number) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // Low product bits depend only on low input bits, so with them multiples of 64 would all start
    // at bucket 0 of 64. The high half avoids that.
    return static_cast<std::uint32_t>((number * kGoldenRatio) >> 32);
}

} // namespace tw::detail
