#include "game/store/subscriptions/SubscribePromoWindow.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/gui/core/IGUIManager.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using SubscribePromoWindowTest = StoreTest;

// An option has a crest of its own, or the common one; a win-back promo comes without the ribbon of free gold.
TEST_F(SubscribePromoWindowTest, AnOptionShowsItsOwnCrestOrTheCommonOne) {
    const struct {
        const char* option;
        GOSubscriptionOffer::Types type;
        const char* crest;
        bool ribbon;
    } cases[] = {
        {"captain", GOSubscriptionOffer::Types::promo, "subscription_promo_captain", true},
        {"admiral", GOSubscriptionOffer::Types::winback, "subscription_promo_tier5", false},
    };
    for (const auto& each : cases) {
        const Ref<SubscribePromoWindow> window = gui()->loadWindow<SubscribePromoWindow>();
        window->init({.subscriptionId = "share", .optionId = each.option, .price = "$4.99", .type = each.type});
        window->show();
        waitForInterface();
        const Ptr<Sprite> crest = window->object()->findDescendant("_bigIcon")->getComponent<Image>()->sprite();
        ASSERT_TRUE(crest) << each.option;
        EXPECT_EQ(crest->name(), each.crest);
        EXPECT_EQ(window->object()->findDescendant("_splashGo")->childCount() > 0, each.ribbon) << each.option;
        EXPECT_EQ(window->object()->findDescendant("_description")->getComponent<Text>()->text().find('\n'),
                  std::string::npos);
        if (each.type == GOSubscriptionOffer::Types::winback) {
            expectError("share_admiral/title"); // an option that the catalogue does not know has no name either
        }
        window->close(true, false);
        runFrames(3);
    }
}

} // namespace
} // namespace tw
