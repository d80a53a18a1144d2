#include "gallery/Gallery.h"

#include "base/Type.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/scene/ComponentClasses.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {
namespace {

struct Shape {
    const char* name;
    EngineTestOptions screen;
};

constexpr Shape kShapes[] = {{"tablet", {.width = 1024, .height = 768}}, {"phone", {.width = 1560, .height = 720}}};

/// For what counts up or flies in after a window has opened.
constexpr float kSettlingSeconds = 1;

bool isShowing(const std::string& className) {
    return SceneObject::findAllOfType<Component>().any(
        [&](const Ref<Component>& component) { return component->fields().type->name() == className; });
}

/// A class that only others build on has no template.
bool isWindow(const ClassType& type, const List<const ClassType*>& classes) {
    const auto buildsOnIt = [&](const ClassType* other) { return other != &type && other->derivesFrom(type); };
    const bool isBase =
        &type == &GameplayWindow::staticType() || &type == &BulkyWindow::staticType() || classes.any(buildsOnIt);
    return type.derivesFrom(GUIDialog::staticType()) && (!isBase || Templates::find("GUI/Dialogs/" + type.name()));
}

} // namespace

List<std::string>& Gallery::classes() {
    static List<std::string> names;
    return names;
}

bool Gallery::add(const Entry& entry) {
    classes().push_back(entry.className);
    for (const Shape& shape : kShapes) {
        const std::string name = entry.name + "_" + shape.name;
        testing::RegisterTest("Gallery", name.c_str(), nullptr, nullptr, __FILE__, __LINE__, [entry, shape, name] {
            Gallery* test = entry.create(shape.screen);
            test->_className = entry.className;
            test->_shotName = name;
            return test;
        });
    }
    // One shape is enough to find what a tap does.
    testing::RegisterTest("Walk", entry.name.c_str(), nullptr, nullptr, __FILE__, __LINE__, [entry] {
        Gallery* test = entry.create(kShapes[0].screen);
        test->_className = entry.className;
        test->_shotName = entry.name;
        test->_walking = true;
        return test;
    });
    return true;
}

void Gallery::putPanelsAway() {
    for (const Ref<IModePanel>& panel : SceneObject::findAllOfType<IModePanel>(true)) {
        panel->applyUIMode(UIMode::None, false);
    }
}

void Gallery::TestBody() {
    if (_walking) {
        walk();
        return;
    }
    startGame();
    open();
    runUntil([this] { return isShowing(_className); });
    waitForInterface();
    runSeconds(kSettlingSeconds);
    EXPECT_TRUE(isShowing(_className));
    checkLooks(_shotName);
}

class GalleryCoverage : public GameTest {};

TEST_F(GalleryCoverage, EveryWindowHasATemplateAndAnEntry) {
    const List<const ClassType*> classes = ComponentClasses::all();
    for (const ClassType* type : classes) {
        if (isWindow(*type, classes)) {
            EXPECT_TRUE(Templates::find("GUI/Dialogs/" + type->name())) << type->name() << " has no template";
            EXPECT_TRUE(Gallery::listedClasses().contains(type->name())) << type->name() << " has no GALLERY entry";
        }
    }
    // A window's template names its class; one whose class was never added to the list would slip past the above.
    for (const Ptr<SceneObject>& window : Assets::findAll<SceneObject>("GUI/Dialogs")) {
        EXPECT_TRUE(Gallery::listedClasses().contains(window->name())) << window->name() << " has no GALLERY entry";
        const Ref<GUIDialog> dialog = window->getComponent<GUIDialog>();
        EXPECT_TRUE(dialog && dialog->fields().type->name() == window->name())
            << window->name() << " is not a window of the class it is named after";
    }
}

} // namespace tw
