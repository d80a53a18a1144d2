/*
 * Walks through both sides of the mercenary market, hiring from a market and sending out a hero,
 * and then the rewards when the event ends. Each path starts at the market list and goes deeper by
 * taps, with a wait wherever a new window must appear. The reward windows skip the list: they need
 * the reward data pushed first and then open from a new presenter.
 */
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

Ptr<MercenaryPresenter> openList() {
    const auto presenter = IoCHelper::instantiate<MercenaryPresenter>();
    presenter->openMarketList();
    return presenter;
}

// The helpers are free functions, so they take the running gallery entry to tap and wait through
// it.
void openMarket(Gallery& gallery) {
    openList();
    gallery.waitForInterface();
    gallery.tap("MarketItem_market_1/_action");
    gallery.waitForInterface();
}

// Stops with a hero chosen but not sent, which lets callers either show that state or tap the send
// button.
void rentOut(Gallery& gallery) {
    openList();
    gallery.waitForInterface();
    gallery.tap("MarketItem_sell/_action");
    gallery.waitForInterface();
    gallery.tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
    gallery.runSeconds(1);
}

// The detail backs up the total: the two shares are 50.4 + 33 = 83.4, against a reward of 84.
standin::Json mercReward() {
    const standin::Json hirers = {{"2004", {{"count", 2}, {"hire_reward", 50.4}}},
                                  {"2006", {{"count", 1}, {"hire_reward", 33}}}};
    // Braced pairs make an object in this data, so the lists are spelled out as arrays.
    return {{"event_id", 1},
            {"reward", standin::Json::array({standin::Json::array({"premium", 84})})},
            {"reward_detail", standin::Json::array({{{"bram", hirers}}})}};
}

void endEvent(StandInTest& test) {
    test.standin().push("mercenary_event_data", {{"=merc_reward", mercReward()}});
}

} // namespace

GALLERY(MarketListWindow) {
    openList();
}

GALLERY(MarketWindow) {
    openMarket(*this);
    runSeconds(1);
}

// The hire panel, two of the offer's battles chosen.
GALLERY_VARIANT(MarketWindow, Hire) {
    openMarket(*this);
    runSeconds(1);
    tap(SceneObject::findActive("Offers")->getComponentInChildren<HeroPortrait>()->object());
    runSeconds(0.5f);
    tap("_contexMenu/_hireButton");
    waitForInterface();
    tap("_right");
    runSeconds(0.5f);
}

GALLERY(MercPrepareWindow) {
    rentOut(*this);
}

// Nobody chosen: the send button is locked.
GALLERY_VARIANT(MercPrepareWindow, Locked) {
    openList();
    waitForInterface();
    // The same path as rentOut, ended before a candidate is tapped.
    tap("MarketItem_sell/_action");
    waitForInterface();
}

GALLERY(MercRentHeroWindow) {
    rentOut(*this);
    tap("_send");
    waitForInterface();
}

// No more heroes can go: the list takes the button's room.
GALLERY_VARIANT(MercRentHeroWindow, Full) {
    rentOut(*this);
    tap("_send");
    waitForInterface();
    // Changes the window already open, so it must be the top one by now; the half second lets the
    // layout follow.
    topWindow<MercRentHeroWindow>()->setDiffLimit(0);
    runSeconds(0.5f);
}

GALLERY(MercRewardWindow) {
    endEvent(*this);
    // The pushed reward must have arrived before the presenter is asked to open the window.
    waitForInterface();
    IoCHelper::instantiate<MercenaryPresenter>()->openRewardWindow();
}

GALLERY(MercEndHeroWindow) {
    endEvent(*this);
    waitForInterface();
    IoCHelper::instantiate<MercenaryPresenter>()->openRewardWindow();
    waitForInterface();
    tap("_infoButton");
    waitForInterface();
    tap("_unfold");
}

} // namespace tw
