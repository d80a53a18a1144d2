/*
 * Pads the two parties of a test battle to full size and turns their chosen entries into battle
 * heroes through the hero factory.
 */
#include "game/devtools/TestBattle.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"

namespace tw::TestBattle {

TW_FIELDS(HeroData, heroName, heroLevel, heroEnhanceLevel, gearLevel, gear, gems, skillbooks, paint);
TW_FIELDS(BattleSettings, arena, attackProbability, modification, turnsLimit, isHardMode, allies, enemies);

void BattleSettings::completeParties() {
    // This only adds: a party saved with one entry gets two more with no hero chosen, while a
    // longer one is not cut.
    for (List<Ptr<HeroData>>* party : {&allies, &enemies}) {
        while (party->count() < kPartySize) {
            party->push_back(make<HeroData>());
        }
    }
}

List<Ptr<GOHero>> getHeroes(const List<Ptr<HeroData>>& heroes, HeroSide side) {
    const auto isChosen = [](const Ptr<HeroData>& entry) {
        return !text::equalsIgnoreCase(entry->heroName, HeroData::NoHero);
    };
    // Entries without a hero drop out, so the result can be shorter than the party and its
    // positions need not match the rows. Each call asks the factory for the heroes again.
    return heroes.filter(isChosen).map([side](const Ptr<HeroData>& entry) {
        const Ptr<GearInfo> gear = make<GearInfo>();
        gear->gearData = entry->gear;
        gear->gemsData = entry->gems;
        gear->skillBooksData = entry->skillbooks;
        gear->paintData = entry->paint;
        const Ptr<GOHero> hero = service<IGOHeroFactory>()->getHero(entry->heroName, entry->heroLevel,
                                                                    entry->heroEnhanceLevel, entry->gearLevel, gear);
        hero->Side = side;
        return hero;
    });
}

} // namespace tw::TestBattle
