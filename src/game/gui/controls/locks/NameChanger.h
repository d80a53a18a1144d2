#pragma once

#include "engine/scene/SceneObject.h"

namespace tw {

/// Names an object by a base name and a status, so that tutorial steps can point at it in one state only.
class NameChanger {
public:
    static constexpr char CanAfford[] = "_affordable";
    static constexpr char CannotAfford[] = "_unaffordable";
    static constexpr char Locked[] = "_locked";
    static constexpr char Confirming[] = "_confirm";

    explicit NameChanger(ObjectArg target);

    void changeBase(std::string baseName);
    void appendToBase(std::string statusName);
    void appendAffordable(bool playerCanPay);
    void clearAppend() { appendToBase({}); }

private:
    Ref<SceneObject> _target;
    std::string _baseName;
    std::string _statusName;
};

} // namespace tw
