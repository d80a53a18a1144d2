/*
 * Sorts positions instead of items, reaching the caller's comparison through a void pointer, so
 * the item type is not needed here.
 */
#include "base/List.h"

#include <numeric>

namespace tw::detail {

std::vector<int> sortedPositions(int count, bool (*before)(void* order, int a, int b), void* order) {
    std::vector<int> positions(static_cast<std::size_t>(count));
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [=](int a, int b) { return before(order, a, b); });
    return positions;
}

} // namespace tw::detail
