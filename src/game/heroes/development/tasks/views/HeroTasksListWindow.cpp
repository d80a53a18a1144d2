/*
 * Shows hero tasks as a sorted list of cards, with a message in place of the list when there are
 * none. Tasks enter through replace and leave through remove, both of which change the list model,
 * refresh it and then set the message. The list view calls fill and refill to put a task into a
 * card, and a card's requests pass on to the window's own events. The model is made in
 * whenCreated, so that has to run before replace or remove.
 */
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"

namespace tw {
namespace {

bool sameTask(const Ptr<HeroTaskWrapper>& a, const Ptr<HeroTaskWrapper>& b) {
    return a->id == b->id;
}

// Returning 0 for equal flags lets the comparison fall through to its next test. With a set and b
// not, the result is -1 and a goes first.
int firstIf(bool a, bool b) {
    return a == b ? 0 : (a ? -1 : 1);
}

} // namespace

TW_FIELDS(HeroTasksListWindow, _tasksList, _noTasksMessage);

int HeroTasksListWindow::compareCompletedProgressAndId(const Ptr<HeroTaskWrapper>& a, const Ptr<HeroTaskWrapper>& b) {
    if (const int order = firstIf(a->completed(), b->completed())) {
        return order;
    }
    if (const int order = firstIf(a->data->is_skippable, b->data->is_skippable)) {
        return order;
    }
    // The flags are negated, so a task that is not running goes before one that is: idle a against
    // running b gives firstIf(true, false), which is -1.
    if (const int order = firstIf(!a->running(), !b->running())) {
        return order;
    }
    // Ids are compared as text, so "10" goes before "9". This last test gives tasks that tie on
    // the flags a fixed order.
    return a->id.compare(b->id);
}

void HeroTasksListWindow::whenCreated() {
    GUIDialog::whenCreated();
    _tasksListModel = make<ItemsListViewEventModel<Ptr<HeroTaskWrapper>>>();
    _tasksListModel->sort(&HeroTasksListWindow::compareCompletedProgressAndId);
    // Both handlers are set before the model is attached, so cards built from then on can be
    // filled.
    _tasksList->onSetData = bind(this, &HeroTasksListWindow::fill);
    _tasksList->onResetData = bind(this, &HeroTasksListWindow::refill);
    _tasksList->setViewModel(_tasksListModel);
    updateEmptyMessage();
}

void HeroTasksListWindow::fill(const Payload& data, const Ref<SceneObject>& item) {
    const Ref<HeroTaskItem> card = item->getComponent<HeroTaskItem>();
    // These handlers are assigned, not added, so a card filled again for another task does not
    // send its request twice.
    card->onPrepare = bind(this, [this](const Ref<HeroTaskItem>& task) { onPrepare(task); });
    card->onClaim = bind(this, [this](const Ref<HeroTaskItem>& task) { onClaim(task); });
    card->onSkipProgress = bind(this, [this](const Ref<HeroTaskItem>& task) { onSkipProgress(task); });
    const Ptr<HeroTaskWrapper> task = data.object<HeroTaskWrapper>();
    card->show(task);
    if (task->completed()) {
        card->animateReward(task->bonusRewardsReceived());
    }
}

/// A finished card shown again for its finished task does not play its outcome once more.
void HeroTasksListWindow::refill(const Payload& from, const Payload& to, const Ref<SceneObject>& item) {
    const Ptr<HeroTaskWrapper> before = from.object<HeroTaskWrapper>();
    const Ptr<HeroTaskWrapper> after = to.object<HeroTaskWrapper>();
    if (before && after && before->completed() && after->completed()) {
        return;
    }
    fill(to, item);
}

void HeroTasksListWindow::replace(const List<Ptr<HeroTaskWrapper>>& tasks) {
    _tasksListModel->replace(tasks, &sameTask);
    _tasksListModel->refresh();
    updateEmptyMessage();
}

void HeroTasksListWindow::remove(const Ptr<HeroTaskWrapper>& task) {
    Ptr<HeroTaskWrapper> shown;
    // The caller's wrapper may be another object with the same id, so the stored one is looked up
    // and that one is removed. A task that is not listed changes nothing.
    if (_tasksListModel->has([&](const Ptr<HeroTaskWrapper>& one) { return sameTask(one, task); }, shown)) {
        _tasksListModel->remove(shown);
        _tasksListModel->refresh();
    }
    updateEmptyMessage();
}

Ref<HeroTaskItem> HeroTasksListWindow::card(const std::string& taskId) const {
    // Cards that hold no task yet are passed over.
    return getComponentsInChildren<HeroTaskItem>().find(
        [&](const Ref<HeroTaskItem>& item) { return item->data() && item->data()->id == taskId; });
}

void HeroTasksListWindow::updateEmptyMessage() {
    _noTasksMessage->object()->setActive(_tasksListModel->count() == 0);
}

} // namespace tw
