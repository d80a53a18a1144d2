#include "base/Error.h"

#include <cstdlib>
#include <cxxabi.h>

namespace tw {

std::string typeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

namespace detail {

void throwEmpty(const char* accessor) {
    throw Error("Followed an empty pointer to " + templateArgumentOf(accessor));
}

void throwBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw Error("Index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}

void throwMissingKey(const std::string& key) {
    throw Error("The map has no key '" + key + "'");
}

void throwDuplicateKey(const std::string& key) {
    throw Error("The map already has the key '" + key + "'");
}

std::string templateArgumentOf(const char* signature) {
    constexpr std::string_view kMarker = "T = ";
    const std::string_view text = signature;
    const std::size_t marker = text.find(kMarker);
    if (marker == std::string_view::npos) {
        return std::string(text);
    }
    const std::size_t start = marker + kMarker.size();
    return std::string(text.substr(start, text.find_first_of(";]", start) - start));
}

} // namespace detail
} // namespace tw
