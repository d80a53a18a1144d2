/*
 * Opens the hero tasks list, either as it stands or with tasks pushed beforehand, and goes on from
 * it to the window that prepares a task. The two prepare entries take the same path and differ in
 * the last tap, which chooses a hero.
 */
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

void openTasks() {
    IoCHelper::instantiate<HeroTasksPresenter>()->open();
}

} // namespace

GALLERY(HeroTasksListWindow) {
    openTasks();
}

// One task away, the other done with its bonus.
GALLERY_VARIANT(HeroTasksListWindow, Running) {
    const standin::Json running = {{"status", "run"}, {"ending_at", standin().now() + 900}, {"=run_team", {"bram"}}};
    const standin::Json done = {{"status", "complete"}, {"bonus", 1}, {"=run_team", {"pip", "marlow"}}};
    // The tasks must arrive before the presenter is made, so the list opens with both already in
    // place.
    standin().push("hero_tasks_update", {{"hero_tasks", {{"active", {{"task_1", running}, {"task_2", done}}}}}});
    waitForInterface();
    openTasks();
}

GALLERY(HeroTaskPrepareWindow) {
    openTasks();
    waitForInterface();
    tap("HeroTaskItem/_prepareButton");
    waitForInterface();
    // Takes the first portrait found under the list, whichever hero that is.
    tap(SceneObject::findActive("HeroList")->getComponentInChildren<HeroPortrait>()->object());
}

// Nobody chosen yet: the start is locked.
GALLERY_VARIANT(HeroTaskPrepareWindow, Locked) {
    openTasks();
    waitForInterface();
    tap("HeroTaskItem/_prepareButton");
    waitForInterface();
}

} // namespace tw
