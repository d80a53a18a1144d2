// The name of a member function, known at compile time from a pointer to it, for messages that name the method.
#pragma once

#include <string_view>

namespace tw {

namespace detail {

// The compiler spells the template argument in the function's signature, as "[with auto Member = &tw::Crew::muster;
// ...]" (g++) or "[Member = &tw::Crew::muster]" (clang); the name is what follows its last "::".
constexpr std::string_view memberNameIn(std::string_view signature) {
    const std::size_t argument = signature.find("Member = ");
    if (argument == std::string_view::npos) {
        return {};
    }
    std::string_view spelled = signature.substr(argument);
    spelled = spelled.substr(0, spelled.find_first_of(";]"));
    const std::size_t scope = spelled.rfind("::");
    return scope == std::string_view::npos ? spelled : spelled.substr(scope + 2);
}

} // namespace detail

template <auto Member>
constexpr std::string_view memberName() {
    return detail::memberNameIn(__PRETTY_FUNCTION__);
}

/// The class of a pointer to member.
template <class Pointer>
struct MemberClass;
template <class Class, class Type>
struct MemberClass<Type Class::*> {
    using type = Class;
};

} // namespace tw
