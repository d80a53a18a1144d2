#pragma once

#include "engine/assets/ContentNode.h"

namespace tw {

class SceneObject;

/// A call that a clip makes when it plays past a moment.
struct ClipEvent {
    /// A missing receiver, or an exception from the method, is logged: the clip plays on.
    void fire(SceneObject& root) const;
    /// Throws unless a component takes this call.
    void check(SceneObject& root) const;

    float time = 0;
    /// Keeps to the clip's end when a clip that extends this one has another length.
    bool atEnd = false;
    std::string path;
    std::string method;
    /// The call is dropped in silence where nothing takes it.
    bool optional = false;
    /// Absent for a call without one.
    ContentNode argument;
    std::string location;
};

/// Calls the method of that name, listed in a field table, on each component of the object that has it; false when
/// none has. Without an argument, a method that takes one gets zero.
bool sendMessage(SceneObject& object, std::string_view method, const ContentNode& argument = {});
bool hasMessageReceiver(const SceneObject& object, std::string_view method);

} // namespace tw
