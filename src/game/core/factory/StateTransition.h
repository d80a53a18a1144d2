// The difference between two lists, as what to add and what to remove. Empty entries count as absent.
#pragma once

#include <algorithm>
#include <vector>

namespace tw::StateTransition {

template <class T>
struct Actions {
    std::vector<T> add;
    std::vector<T> remove;
};

template <class T>
Actions<T> transit(const std::vector<T>& oldState, const std::vector<T>& newState) {
    const auto onlyIn = [](const std::vector<T>& items, const std::vector<T>& others) {
        std::vector<T> found;
        for (const T& item : items) {
            if (item != T{} && std::find(others.begin(), others.end(), item) == others.end())
                found.push_back(item);
        }
        return found;
    };
    return {onlyIn(newState, oldState), onlyIn(oldState, newState)};
}

} // namespace tw::StateTransition
