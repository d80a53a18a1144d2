/*
 * Calls component methods by name, as clip events do while a clip plays. `fire` finds the receiver
 * below the root and hands over to `sendMessage`, logging whatever goes wrong, whereas `check`
 * looks for the same problems without calling anything and throws. Both convert the argument with
 * `readArgument`, so they accept the same values.
 */
#include "engine/animation/ClipEvent.h"

#include "engine/scene/Component.h"
#include "engine/scene/Console.h"

#include <variant>

namespace tw {
namespace {

using Argument = std::variant<bool, int, float, std::string>;

// The method's parameter decides how the node is read, with zero, false or an empty text where it
// is absent. A method without a parameter is treated like one that takes a text.
Argument readArgument(const Method& method, const ContentNode& node) {
    switch (method.parameterType ? method.parameterType().kind() : Kind::Text) {
    case Kind::Bool:
        return node.boolOr(false);
    case Kind::Int:
        return node.intOr(0);
    case Kind::Float:
        return node.floatOr(0);
    case Kind::Text:
        return node.stringOr("");
    default:
        throw Error("'" + method.name + "' must take a flag, a number or a text to be called by name");
    }
}

std::string noReceiver(const ClipEvent& event, const SceneObject& root) {
    const std::string receiver = event.path.empty() ? root.path() : root.path() + '/' + event.path;
    return event.location + ": no component of '" + receiver + "' has the method '" + event.method + "'";
}

} // namespace

bool sendMessage(SceneObject& object, std::string_view name, const ContentNode& argument) {
    bool received = false;
    // A copy, since a called method may add or remove components during the loop.
    const std::vector<Ptr<Component>> components = object.componentList();
    for (const Ptr<Component>& component : components) {
        const Instance instance = component->fields();
        const Method* method = instance.type->findMethod(name);
        // An earlier receiver may have destroyed this component, which the copied list still
        // holds.
        if (method && !component->isExpired()) {
            received = true;
            // Converted anew for each component, as methods of the same name may take different
            // types.
            std::visit([&](const auto& value) { instance.call(*method, &value); }, readArgument(*method, argument));
        }
    }
    return received;
}

bool hasMessageReceiver(const SceneObject& object, std::string_view method) {
    return std::any_of(object.componentList().begin(), object.componentList().end(),
                       [&](const Ptr<Component>& component) { return component->fields().type->findMethod(method); });
}

void ClipEvent::fire(SceneObject& root) const {
    try {
        const Ref<SceneObject> receiver = root.find(path);
        // `optional` silences only a missing receiver; an exception from the method is still
        // logged below.
        if (!(receiver && sendMessage(*receiver, method, argument)) && !optional) {
            Console::error(noReceiver(*this, root));
        }
    } catch (...) {
        Console::exception("clip event " + method);
    }
}

void ClipEvent::check(SceneObject& root) const {
    const Ref<SceneObject> receiver = root.find(path);
    if (!receiver || !hasMessageReceiver(*receiver, method)) {
        if (optional) {
            return;
        }
        throw Error(noReceiver(*this, root));
    }
    for (const Ptr<Component>& component : receiver->componentList()) {
        if (const Method* found = component->fields().type->findMethod(method)) {
            // The result is dropped: the call is made for the error it throws when the method's
            // parameter type can't be filled from content. This applies to optional events too,
            // once a receiver exists.
            readArgument(*found, argument);
        }
    }
}

} // namespace tw
