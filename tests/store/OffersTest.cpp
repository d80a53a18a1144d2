#include "engine/scene/SceneObject.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/IGUILoader.h"
#include "game/server/IServerTime.h"
#include "game/store/offers/OfferIcon.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

class Offers : public StoreTest {
protected:
    static Ptr<OfferData> offer(std::string_view json) {
        return MergeObjectUtility::asObject<OfferData>(Json::parse(json));
    }

    static Ref<OfferIcon> icon() { return service<IGUILoader>()->loadWidget<OfferIcon>(); }
};

TEST_F(Offers, AnIconShownAgainOrDestroyedStartsNoCountdownOfTheOfferBefore) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    const std::string pack =
        "{'id': 'p', 'duration': 7200, 'no_timer_duration': 3600, 'started_at': " + std::to_string(now) +
        ", 'options': {}, 'client': {'icon': 'chest', 'options': {}}}";
    const std::string single =
        "{'id': 's', 'duration': 7200, 'started_at': " + std::to_string(now) + ", 'client': {'icon': 'chest'}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    EXPECT_TRUE(shown->timerPending());
    shown->show(offer(single));
    EXPECT_FALSE(shown->timerPending()) << "the pack's countdown would start over the other offer";

    const Ref<OfferIcon> gone = icon();
    gone->show(offer(pack));
    SceneUtils::disableDestroy(gone);
    runFrames(2);
    advance(3600 * 1000); // the scheduled start finds nothing, and throws nothing
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(Offers, APackIconShownAgainKeepsOneCopyOfEachPortraitMaterial) {
    const std::string pack =
        "{'id': 'p', 'duration': 7200, 'started_at': " + std::to_string(service<IServerTime>()->nowTimestamp()) +
        ", 'options': {'a': {'rewards': [['level_up', 'nalu', 5]]}, 'b': {'rewards': "
        "[['level_up', 'bram', 5]]}}, 'client': {'icon': 'chest', 'options': {'a': {}, 'b': {}}}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    runFrames(2);
    const std::int64_t live = Object::liveCount();
    for (int again = 0; again < 3; ++again) {
        shown->show(offer(pack));
        runFrames(2);
    }
    EXPECT_EQ(Object::liveCount(), live) << "each showing added copies that only the icon's end would free";
}

TEST_F(Offers, ThePackCountdownFillsFromItsStartToTheOffersEnd) {
    // Timed from an hour after its start, for the hour that is left.
    const std::string pack = "{'id': 'p', 'duration': 7200, 'no_timer_duration': 3600, 'started_at': " +
                             std::to_string(service<IServerTime>()->nowTimestamp()) +
                             ", 'options': {}, 'client': {'icon': 'chest', 'options': {}}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    EXPECT_TRUE(shown->timerPending());
    advance(3600 * 1000);
    runFrames(2);
    EXPECT_TRUE(objectAt("OfferIcon/timerContainer")) << "the countdown shows";
    EXPECT_NEAR(shown->timerFill(), 0, 0.01);
    advance(1800 * 1000);
    runFrames(2);
    EXPECT_NEAR(shown->timerFill(), 0.5, 0.01);
}

} // namespace
} // namespace tw
