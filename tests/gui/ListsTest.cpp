/*
 * Checks the scrolling lists, which build full items only for what comes into view, together with
 * the model, pool and layouts they rest on. The list fixture feeds a list from a model of integers
 * and names each row after its number, so that tests can find, tap and count rows by their data.
 * Changes go into the model, which announces them to the list, while the scroll position decides
 * which rows become real. The model, the pool and the layouts are also driven alone, where the
 * order of events and the exact positions can be compared.
 */
#include "ControlsTest.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/lists/ItemsListViewPool.h"
#include "game/gui/controls/lists/virtualized/ListView.h"

namespace tw {
namespace {

using testing::ElementsAre;

// Records what the list reports as short words, such as click96 for a click on the item with data
// 96. Tests add it to the canvas above the list, and the list finds it there. The payload is read
// as an int, so it fits only lists of integers.
class Ears : public Component,
             public IItemClickedListener,
             public IItemDoubleClickedListener,
             public IItemHeldListener {
public:
    using Item = const Ref<SceneObject>&;
    using View = const Ref<ItemsListView>&;

    void onItemClicked(Item, const Payload& data, View) override { note("click", data); }
    void onItemDoubleClicked(Item, const Payload& data, View) override { note("double", data); }
    void onItemHeld(Item, const Payload& data, View) override { note("hold", data); }
    void onItemHeldCancel(Item, const Payload& data, View) override { note("cancel", data); }

    List<std::string> heard;

private:
    void note(const std::string& what, const Payload& data) { heard.push_back(what + std::to_string(data.as<int>())); }
};

// Has no behaviour of its own; it marks an object hung on a list entry, so that a test can see
// whether it moves along when the entry's object is exchanged.
class Pointer : public Component, public IListItemPointer {};

class ItemsListTest : public ControlsTest {
protected:
    // The extra fields are pasted into the inline YAML of the list component, so they must be
    // written as flow entries. The naming callback is set before the model is attached, as items
    // may be filled from then on.
    void build(int count, const std::string& fields = {}) {
        list = place<ItemsListView>("{extends: Kit/ItemsList, name: List, size: [800, 800], override: {_content: "
                                    "{ItemsListView: {itemTemplates: [Kit/Row], " +
                                    fields + "}}}}");
        list->onSetData = [](const Payload& data, const Ref<SceneObject>& item) {
            item->setName("Row" + std::to_string(data.as<int>()));
        };
        model->replace(upTo(count));
        list->setViewModel(model);
        runFrames(2);
    }

    /// The data of the real items, in the order of their objects.
    List<int> realItems() const {
        const auto markers = list->getComponentsInChildren<DataMarker>();
        // Entries out of view are held by dummies that carry a marker too, so these are dropped
        // here.
        return markers.filter([](const auto& entry) { return !entry->dummy; }).map([](const auto& entry) {
            return entry->data.template as<int>();
        });
    }

    // Position 1 is the top and 0 the bottom. The frames let the list exchange its items before
    // the test looks at them.
    void jumpTo(float position) {
        objectAt("List")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(position);
        runFrames(2);
    }

    Ref<ItemsListView> list;
    Ptr<ItemsListViewEventModel<int>> model = make<ItemsListViewEventModel<int>>();
};

// Without a pool size, items that were real once stay real: after the jump to the end both the
// first five and the last five are there.
TEST_F(ItemsListTest, WhateverIsInViewIsRealAfterAJumpEitherWay) {
    build(100);
    EXPECT_EQ(realItems(), upTo(5));
    // Entry 99 is still a dummy here, so the pointers must be carried to the real item that takes
    // its place.
    RectTransform::create("Hand", list->items()[99])->object()->addComponent<Pointer>();
    RectTransform::create("SecondHand", list->items()[99])->object()->addComponent<Pointer>();

    jumpTo(0);
    EXPECT_THAT(realItems(), ElementsAre(0, 1, 2, 3, 4, 95, 96, 97, 98, 99));
    EXPECT_NO_THROW(objectAt("Row99/Hand"));
    EXPECT_ANY_THROW(objectAt("Row99/SecondHand")) << "one pointer of a kind goes with the entry";

    list->scrollTo(50);
    runFrames(2);
    EXPECT_TRUE(canTap("Row50"));
    // Ten items were real before, so fewer than 17 means that scrolling to 50 made only those
    // around it, not all on the way.
    EXPECT_LT(realItems().count(), 17);
}

// With seven items for a hundred entries, each jump hands objects on to other data. The taps must
// then report the new numbers, not those the objects were first made for.
TEST_F(ItemsListTest, APoolHandsItsItemsOnAndTheyReportTheirNewData) {
    const Ref<Ears> listener = canvas->addComponent<Ears>();
    build(100, "poolSize: 7, clickableItems: Click");
    // A long jump, a short one whose view overlaps the last, and a jump to the end.
    for (const float position : {0.5f, 0.48f, 0.0f}) {
        jumpTo(position);
    }
    EXPECT_EQ(realItems().count(), 7);
    tap("Row96");
    tap("Row99");
    EXPECT_THAT(listener->heard, ElementsAre("click96", "click99"));
}

TEST_F(ItemsListTest, SingleChangesKeepTheOtherItemsAndTheOrder) {
    build(4, "scrollRect: ~");
    const Ref<SceneObject> kept = objectAt("Row0");
    model->sort([](int a, int b) { return a - b; });
    model->filter([](int number) { return number < 50; });
    // From 0 1 2 3, removing 1 and adding -1 gives -1 0 2 3; replacing 2 by 7 moves it to the end,
    // and 60 is hidden by the filter. No frame is run before the check, so each change reaches the
    // list at once.
    model->remove(1);
    model->add(-1);
    model->replace(2, 7);
    model->add(60);
    EXPECT_THAT(realItems(), ElementsAre(-1, 0, 3, 7));

    model->replace(3, 70);
    EXPECT_THAT(realItems(), ElementsAre(-1, 0, 7)) << "a replacement that the filter hides leaves the list";

    // Items are paired by their last digit: 0 with 0 and 7 with 17. The 5 is new, and -1 has no
    // partner, since -1 % 10 is -1.
    model->replace({5, 0, 17}, [](int a, int b) { return a % 10 == b % 10; });
    runFrames();
    EXPECT_EQ(realItems(), model->current());
    // The object of 0 has lived through every change, so the list was never rebuilt as a whole.
    EXPECT_TRUE(kept);
}

TEST_F(ItemsListTest, TapsDoubleTapsAndHoldsAreToldApart) {
    const Ref<Ears> listener = canvas->addComponent<Ears>();
    build(3, "clickableItems: ClickDoubleClickHold");
    tap("Row0");
    // A single tap is not reported at once, because a second one could still make it a double tap.
    EXPECT_TRUE(listener->heard.empty());
    runSeconds(0.3f);
    // The third quick tap adds nothing: neither another double nor a late click.
    tap("Row1");
    tap("Row1");
    tap("Row1");
    runSeconds(0.3f);
    // Letting go after a hold reports a cancel, and no click follows.
    hold("Row2", 0.3f);
    runSeconds(0.3f);
    EXPECT_THAT(listener->heard, ElementsAre("click0", "double1", "hold2", "cancel2"));
}

// Each item equals its index, so thousands of entries need no storage and a cell's name tells its
// place.
class Numbers : public IListViewDataSource<int> {
public:
    explicit Numbers(int count) : _count(count) {}
    int Count() const override { return _count; }
    int GetItem(int index) const override { return index; }
    void Update() override { OnUpdate(); }

private:
    int _count;
};

class NumberCell : public ListViewItem<int> {
    TW_CLASS(NumberCell, Component);
    void SetData(const int& number) override { object()->setName("Cell" + std::to_string(number)); }
};
TW_TABLE(NumberCell) {}

class NumberList : public ListView<NumberCell, int> {
    TW_CLASS(NumberList, ListViewCore);
};
TW_TABLE(NumberList) {}

TEST_F(ItemsListTest, AVirtualizedGridHasItemsOnlyForWhatIsInView) {
    // The classes must be registered before the YAML below can name them.
    ComponentClasses::add<NumberCell, NumberList>();
    const Ref<NumberList> grid = place<NumberList>(R"(
name: Grid
size: [320, 200]
ScrollRect: {}
RectMask: {}
NumberList: {scroll: ., ItemSize: [100, 50], ItemSpacing: 10}
children: [{name: content}, {name: itemTemplate, active: false, Image: {}, NumberCell: {}}])");
    grid->SetDataSource(make<Numbers>(3000));
    runFrames();
    // Three columns fit, as 3 * 100 + 2 * 10 = 320. The 3000 items make 1000 rows, and 1000 * 60 -
    // 10 = 59990.
    EXPECT_EQ(grid->content->size().y, 59990);
    // Cell 4 is in the second row and second column. Positions are centres: 110 + 50 = 160 across
    // and 60 + 25 = 85 down.
    EXPECT_EQ(RectTransform::of(objectAt("Cell4"))->anchoredPosition(), Vec2(160, -85));

    grid->ScrollTo(2400);
    runFrames(2);
    EXPECT_TRUE(canTap("Cell2400"));
    // A view of 200 can touch at most five rows of 50 with gaps of 10, which makes 15 cells.
    EXPECT_LE(grid->content->object()->childCount(), 15);
}

// The model alone: what each change announces, and what waits for the next update.
TEST(ItemsListViewEventModelTest, ChangesAnnounceOnlyWhatIsShownAndWaitForTheNextUpdate) {
    const auto model = make<ItemsListViewEventModel<int>>();
    List<std::string> heard;
    model->onRefresh += [&] { heard.push_back("refresh"); };
    model->onAdded += [&](const Payload& item, int at) { heard.push_back(format("+{0}@{1}", item.as<int>(), at)); };
    model->onRemoving += [&](const Payload& item) { heard.push_back(format("-{0}", item.as<int>())); };
    model->onRefreshed += [&](const Payload& from, const Payload& to, int at) {
        heard.push_back(format("{0}>{1}@{2}", from.as<int>(), to.as<int>(), at));
    };
    model->refresh();
    const auto shared = make<SharedList<int>>(List<int>{3, 1, 12, 2});
    model->replace(shared);
    model->sort([](int a, int b) { return a - b; });
    model->filter([](int number) { return number < 10; });
    EXPECT_THAT(model->current(), ElementsAre(3, 1, 12, 2)) << "nothing is sorted or filtered before an update";
    model->refresh();
    EXPECT_THAT(model->current(), ElementsAre(1, 2, 3));
    EXPECT_THAT(*shared, ElementsAre(1, 2, 3, 12)) << "the caller's list is the model's own";

    // These four concern only items that the filter hides, so none is announced. Removing or
    // replacing the hidden 12 has no effect at all: it is still found below.
    model->add(14);
    model->remove(12);
    model->replace(12, 4);
    model->refresh(12);
    int hidden = 0;
    EXPECT_TRUE(model->has([](int number) { return number > 10; }, hidden));
    EXPECT_EQ(hidden, 12);
    // The search covers only what is shown, so it finds nothing and returns the default value,
    // unlike has, which also looks at hidden items.
    EXPECT_EQ(model->getItem([](int number) { return number > 10; }), 0);

    model->add(0);
    model->replace(3, 5);
    // Missing items go first, new ones come next, and the pairs are refreshed last. The 7 is
    // announced at 3 because 1 has already left: 0 2 5 7. The 14 is hidden and stays unannounced.
    model->replace({0, 2, 5, 14, 7}, [](int a, int b) { return a == b; });
    EXPECT_THAT(heard, ElementsAre("refresh", "refresh", "+0@0", "3>5@3", "-1", "+7@3", "0>0@0", "2>2@1", "5>5@2"));
    EXPECT_THAT(*shared, ElementsAre(0, 2, 5, 7, 12, 14)) << "an item that the filter hides stays in the model";
}

TEST_F(ControlsTest, APoolReusesItsItemsAndABatchShowsThemOnlyAtItsEnd) {
    const Ref<Image> itemTemplate = place<Image>("{name: Row, active: false, Image: {}}");
    ItemsListViewPool<Image> pool(itemTemplate);
    const Ref<Image> first = pool.GetItem();
    const Ref<Image> second = pool.GetItem();
    EXPECT_TRUE(first->object()->activeSelf());
    EXPECT_EQ(first->object()->parent(), itemTemplate->object()->parent());
    pool.Recycle(second);
    EXPECT_FALSE(second->object()->activeSelf());
    EXPECT_EQ(pool.GetItem(), second) << "an idle item is taken before a new copy is made";

    pool.BeginBatch();
    EXPECT_TRUE(pool.active().empty());
    // Both items still exist, but each has to be taken again to remain in use after the batch.
    EXPECT_EQ(pool.GetItem(), first) << "the batch hands the items out again in their old order";
    pool.RecycleAll();
    EXPECT_EQ(pool.active().count(), 1) << "nothing is recycled inside a batch";
    const Ref<Image> added = pool.GetItem();
    EXPECT_EQ(added, second);
    // Both older items are taken by now, so a new copy is made.
    const Ref<Image> copy = pool.GetItem();
    EXPECT_FALSE(copy->object()->activeSelf()) << "an item taken in a batch shows only at its end";
    pool.EndBatch();
    EXPECT_TRUE(copy->object()->activeSelf());
    EXPECT_EQ(pool.active(), List<Ref<Component>>({first, second, copy}));

    pool.BeginBatch();
    pool.GetItem();
    pool.EndBatch();
    EXPECT_TRUE(first->object()->activeSelf());
    EXPECT_FALSE(second->object()->activeSelf()) << "what the batch did not take again is put away";
    EXPECT_FALSE(copy->object()->activeSelf());
}

TEST(ListViewLayoutTest, ColumnsMakeRoomForGapsAndUnevenRows) {
    const ListViewLayout::Metrics metrics{{300, 100}, {300, 50}, {0, 10}, {0, 30}, {0, 5, 0, 7}};
    // Item 6 starts at 5 + 6 * 60 = 365 without gaps, and two gaps of 30 move it to 425. The gaps
    // themselves start at 185, right after item 2, and at 395, where item 6 would otherwise be.
    const auto column = make<ListViewVerticalLayout>(make<Numbers>(10), metrics);
    column->ChangeSpaceAfterIndex(2, ExtraType::Context);
    column->ChangeSpaceAfterIndex(6, ExtraType::Space);
    EXPECT_EQ(column->GetItemPosition(6).y, 425);
    EXPECT_THAT(column->GetExtraPositions(), ElementsAre(Vec2(0, 185), Vec2(0, 395)));
    // The same call a second time takes the gap away again.
    column->ChangeSpaceAfterIndex(6, ExtraType::Space);
    EXPECT_EQ(column->GetItemPosition(6).y, 395);

    const auto uneven =
        make<ListViewVerticalAdaptableLayout>(make<Numbers>(6), metrics, [](int index) { return 20.0f * (index + 1); });
    uneven->CalculateParameters();
    // Heights of 20 to 120 add up to 420; five spaces of 10 and the padding of 5 and 7 make 482.
    EXPECT_EQ(uneven->GetCanvasSize().y, 482);
    // Item 2 spans 85 to 145, so a view that starts at 90 still shows part of it and the range
    // begins there.
    EXPECT_EQ(uneven->GetVisibleRange({0, 90}, true), ListViewLayout::Range(2, 4));

    const auto none = make<ListViewVerticalAdaptableLayout>(make<Numbers>(0), metrics, [](int) { return 20.0f; });
    none->CalculateParameters();
    // With no items, neither number of the range is a valid index, so it cannot be taken for item
    // 0.
    EXPECT_EQ(none->GetVisibleRange({0, 0}, true), ListViewLayout::Range(-1, -2));
}

} // namespace
} // namespace tw
