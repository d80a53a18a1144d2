#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tw {

/// What the client throws for bad data and broken expectations. The edges (dispatcher, bus, router, the engine's
/// life-cycle calls) catch and log it, and the game goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The readable name of a C++ type, for messages.
std::string typeName(const std::type_info& type);

namespace detail {

[[noreturn]] void throwEmpty(const char* accessor);
[[noreturn]] void throwBadIndex(std::ptrdiff_t index, std::size_t size);
[[noreturn]] void throwMissingKey(const std::string& key);
[[noreturn]] void throwDuplicateKey(const std::string& key);

/// Picks `X` out of the compiler's "... [with T = X]"; the only way to name a type that is merely declared.
std::string templateArgumentOf(const char* signature);

} // namespace detail
} // namespace tw
