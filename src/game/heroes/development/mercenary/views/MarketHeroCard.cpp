/*
 * Draws one offered hero and turns taps on it into two callbacks. The buttons are wired once at
 * creation, the owner supplies the callbacks through SetCallbacks, and Init can run again whenever
 * the offer's figures change. Both the tap and the tint ask hasBattles, so a greyed hero is also
 * one that opens nothing.
 */
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {

TW_FIELDS(MarketHeroCard, _userProfile, _hero, _heroBtn, _reward);

void MarketHeroCard::whenCreated() {
    _heroBtn->onClick.clear();
    _heroBtn->onClick += bind(this, [this] {
        // Asked at the moment of the tap, so a later change in the battles left needs no new
        // wiring.
        if (hasBattles()) {
            _onContextOpen.callIfSet(Ref<MarketHeroCard>(this));
        }
    });
    _userProfile->onProfileClick += bind(this, [this] { _onContextClose.callIfSet(); });
}

void MarketHeroCard::SetCallbacks(Action<const Ref<MarketHeroCard>&> onContextOpen, Action<> onContextClose) {
    _onContextOpen = std::move(onContextOpen);
    _onContextClose = std::move(onContextClose);
}

bool MarketHeroCard::hasBattles() const {
    // A card without data counts as having no battles.
    return Data() && Data()->battles_left > 0;
}

// The offered hero shows on a plain card: it is nobody's collection, so it has no badges and no card callbacks.
void MarketHeroCard::Init(const Ptr<MarketHeroGO>& data) {
    // Has to come before the tint below, because hasBattles reads the stored data.
    setData(data);
    // The name is compared with the shown user id as text, so drawing the same renter again skips
    // the profile update.
    if (std::to_string(_userProfile->userId()) != data->name) {
        ProfileViewExtension::update(_userProfile, data->name);
    }
    const std::string& heroId = data->hero->id;
    const Ptr<PlayerHero> shown = PlayerHeroExtension::copyMerc(data->hero, heroId, heroId, data->battles_left);
    HeroPortraitInitializingExtension::initFromCast(_hero, shown, HeroPortraitSize::Small);
    const auto price = make<RecompenseHelper>();
    // MarketWindow::openContextMessage truncates the price the same way, which keeps card and hire
    // message in agreement.
    price->premium = truncateToInt(data->price);
    _reward->setRewards(price);
    _hero->colorize(hasBattles() ? Color::white() : GUIConstant::ColorPaltry(), 1);
}

} // namespace tw
