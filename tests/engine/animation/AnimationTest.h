#pragma once

#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace tw {

/// Something for clips to drive and to call.
class Puppet : public Component {
    TW_CLASS(Puppet, Component);

    void note(const std::string& word) { notes += word + ' '; }
    void restart();
    void vanish() { object()->destroyNow(); }
    void whenFieldsChanged() override { ++writes; }

    float level = 0;
    std::string caption;
    std::string notes;
    int writes = 0;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { ComponentClasses::add<Puppet>(); }

    /// An object with a puppet, a child "Arm", and the component described.
    template <class T>
    Ref<T> spawnWith(const std::string& description) {
        _object = spawn("children: [{name: Arm}]\ncomponents:\n  Puppet: {}\n  " + T::staticType().name() + ": " +
                        description);
        _puppet = _object->getComponent<Puppet>();
        return _object->getComponent<T>();
    }

    Ref<SceneObject> _object;
    Ref<Puppet> _puppet;
};

} // namespace tw
