#pragma once

#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class HeroTaskItem;
class ItemsListView;
class Text;
struct HeroTaskWrapper;

/// Every hero task of the player as a card: the finished first, then those that can be hurried, then the rest.
class HeroTasksListWindow : public GUIDialog {
    TW_CLASS(HeroTasksListWindow, GUIDialog);

public:
    using Request = Event<const Ref<HeroTaskItem>&>;
    Request onPrepare;
    Request onClaim;
    Request onSkipProgress;

    void replace(const List<Ptr<HeroTaskWrapper>>& tasks);
    void remove(const Ptr<HeroTaskWrapper>& task);
    /// The card of that task, if it shows.
    Ref<HeroTaskItem> card(const std::string& taskId) const;

    /// Negative when the first comes before the second.
    static int compareCompletedProgressAndId(const Ptr<HeroTaskWrapper>& a, const Ptr<HeroTaskWrapper>& b);

protected:
    void whenCreated() override;

private:
    void fill(const Payload& data, const Ref<SceneObject>& item);
    void refill(const Payload& from, const Payload& to, const Ref<SceneObject>& item);
    void updateEmptyMessage();

    Ref<ItemsListView> _tasksList;
    Ref<Text> _noTasksMessage;
    Ptr<ItemsListViewEventModel<Ptr<HeroTaskWrapper>>> _tasksListModel;
};

} // namespace tw
