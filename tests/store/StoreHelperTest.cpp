#include "game/store/StoreHelper.h"
#include "base/Text.h"
#include "game/platform/stat/IStat.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

struct SentStats final : IStat {
    void setProject(const std::string&) override {}
    void sendEvent(StatEvent event, const List<FieldGroups>& groups) override {
        const List<std::string> fields =
            event.customFields.map([](const EventField& field) { return field.fieldName + "=" + field.value.dump(); });
        sent.push_back(event.type +
                       (groups.count() == 1 && groups.front() == FieldGroups::Global ? "" : " (not global)") + ": " +
                       text::join(fields, " "));
    }

    List<std::string> sent;
};

using StoreHelpers = StoreTest;

// The store's three kinds of statistics, field by field and in order: an open names the screen it came from and no
// time, a close the time and no screen; the offer funnel sends "grifter" as a plain offer and leaves out an empty
// option; the offer's click names its ident only by digest.
TEST_F(StoreHelpers, EachStatisticsEventCarriesItsOwnFieldsInOrder) {
    const auto stats = make<SentStats>();
    ioc().replace<IStat>(stats);
    StoreHelper::shopStat("shop_open", "", false, "heroes", "Region");
    StoreHelper::shopStat("shop_closed", "", true, "gold", {}, 2.5f);
    StoreHelper::shopStat("buy_click", "chest_brass", false, "heroes", {}, 1.5f, true);
    StoreHelper::offerStat("buy_click", "OfferWindow", "offer_salvage", "grifter", true);
    StoreHelper::offerStat("shop_open", "OfferWindow", "heroes_pack", "pack", false, 3.f, "bram");
    StoreHelper::offerClientStat("ShopCategoriesWindow", "grifter", "store");
    EXPECT_THAT(
        stats->sent,
        ElementsAre(
            R"(shop_funnel: deal_id/td16="" step/pd16="shop_open" category/td16="heroes" is_available/ui8=0 prev_screen/td16="Region")",
            R"(shop_funnel: deal_id/td16="" step/pd16="shop_closed" category/td16="gold" is_available/ui8=1 time_on_screen/ui16=2.5)",
            R"(shop_funnel: deal_id/td16="chest_brass" step/pd16="buy_click" category/td16="heroes" is_available/ui8=0 is_real_buy/ui8=1 time_on_screen/ui16=1.5)",
            R"(shop_funnel: deal_id/td16="offer_salvage" window_id/pd="OfferWindow" offer_ident/s="offer" is_available/ui8=1 step/pd16="buy_click" category/td16="offer")",
            R"(shop_funnel: deal_id/td16="heroes_pack" window_id/pd="OfferWindow" offer_ident/s="pack" is_available/ui8=0 step/pd16="shop_open" category/td16="offer" time_on_screen/ui16=3.0 option/s="bram")",
            R"(client_ui: window_id/pd="ShopCategoriesWindow" reason/td="offer_buy" ident/s="9c930eb576694a40ba0ea039d9b06246" source_type/td="store")"));
}

} // namespace
} // namespace tw
