#pragma once

#include "base/Record.h"

namespace tw {

/// The name of a parameter, a state or a tag, or the hash of one.
class AnimatorName {
public:
    constexpr AnimatorName(int hash = 0) : _hash(hash) {}
    constexpr AnimatorName(std::string_view name) : _hash(hashOf(name)) {}
    constexpr AnimatorName(const char* name) : _hash(hashOf(name)) {}
    AnimatorName(const std::string& name) : _hash(hashOf(name)) {}

    constexpr int hash() const { return _hash; }
    constexpr bool operator==(const AnimatorName&) const = default;

private:
    static constexpr int hashOf(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    int _hash;
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
TW_ENUM(AnimatorParameterType);

/// A parameter as an animator declares it.
struct AnimatorParameterInfo {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// A state as it is playing. All zero stands for no state.
struct AnimatorStateInfo {
    /// By the state's own name ("idle") or with its layer's ("Base.idle").
    bool isName(AnimatorName name) const { return name == shortNameHash || name == fullPathHash; }
    bool isTag(AnimatorName tag) const { return tag == tagHash; }

    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// 1 at the end of the clip. It goes on rising, through further laps or while the last pose is held.
    float normalizedTime = 0;
    float length = 0;
};

} // namespace tw
