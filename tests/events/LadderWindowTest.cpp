/*
 * Fills one ladder window with lists of different lengths and counts where the entries end up. An
 * element counts as on the podium if its parent's name starts with "Place", and as a row
 * otherwise. The window is kept from case to case, so an entry left over from the case before
 * would spoil the counts.
 */
#include "game/events/ladder/LadderWindow.h"
#include "engine/scene/SceneObject.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/events/ladder/LadderElements.h"
#include "game/gui/core/IGUIManager.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

Ptr<GOUserInfoWrapper> captain(const std::string& id) {
    const auto entry = make<GOUserInfoWrapper>();
    entry->id = id;
    entry->data = make<GOUserInfo>();
    return entry;
}

class LadderLayout : public ScreenTest {};

// The all-time ladder puts its first three on the podium and the rest, with the player's own entry last, in rows.
TEST_F(LadderLayout, TheFirstThreeStandOnThePodiumAndTheOthersInRows) {
    startGame();
    const Ref<LadderWindow> window = gui()->loadWindow<LadderWindow>();
    window->setType(LadderType::Player);
    window->show();
    waitForInterface();
    // Ten entries and an own one outside give 3 on the podium and 7 + 1 = 8 rows. With two or no
    // entries the own one still goes to a row, not to a free podium place.
    const struct {
        int entries;
        bool ownOutside;
        int onPodium;
        int rows;
    } cases[] = {{2, true, 2, 1}, {2, false, 2, 0}, {10, false, 3, 7}, {10, true, 3, 8}, {0, true, 0, 1}};
    for (const auto& [entries, ownOutside, onPodium, rows] : cases) {
        SCOPED_TRACE(testing::Message() << entries << " entries, own entry outside " << ownOutside);
        List<Ptr<GOUserInfoWrapper>> list;
        for (int place = 1; place <= entries; ++place) {
            list.push_back(captain(std::to_string(9000 + place)));
        }
        window->initPlayerLadder(list, ownOutside ? captain("1001") : nullptr);
        runFrames(2);
        const List<Ref<PlayerLadderElement>> shown = window->getComponentsInChildren<PlayerLadderElement>();
        const int podium = shown.countIf(
            [](const Ref<PlayerLadderElement>& item) { return item->object()->parent()->name().starts_with("Place"); });
        EXPECT_EQ(podium, onPodium);
        EXPECT_EQ(shown.count() - podium, rows);
    }
}

} // namespace
} // namespace tw
