#pragma once

#include <utility>

namespace tw {

/// Runs a function when its scope ends, however it ends. The function must not throw.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _function(); }

private:
    Function _function;
};

} // namespace tw
