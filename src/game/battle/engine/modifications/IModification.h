#pragma once

#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHero;

/// The numbers of one modification.
struct ModificationData : Record {
    int initiative_mod = 0;
    HeroSide side = HeroSide::Player; // no rule reads it
    int poison_dmg = 0;
    float dodge_mod = 0;
    float range_attack_mod = 0;

    TW_RECORD(ModificationData);
};

/// A rule of the battlefield: an ambush, fog, poison gas or rain.
class IModification : public virtual Object {
public:
    /// The special name of the opening cutscene.
    virtual std::string introModifier() const = 0;

    /// Both run at the start of every segment.
    virtual void setUp(const List<Ptr<GOHero>>& allHeroes, const Ptr<ModificationData>& modificationData) = 0;
    virtual void beforeBattle() = 0;

    // When its banner is shown: in the opening, on a dodge, on a ranged hit.
    virtual bool isShowOnIntro() const = 0;
    virtual bool isShowOnDodge() const = 0;
    virtual bool isShowOnDamage() const = 0;
};

} // namespace tw
