#pragma once

#include "game/battle/engine/modifications/IModification.h"

namespace tw {

struct GOHeroBuff;

/// The base of the modifications, and by itself the one that changes nothing.
class Modification : public IModification {
public:
    std::string introModifier() const override { return "general"; }
    void setUp(const List<Ptr<GOHero>>& allHeroes, const Ptr<ModificationData>& modificationData) final;
    void beforeBattle() override {}
    bool isShowOnIntro() const override { return false; }
    bool isShowOnDodge() const override { return false; }
    bool isShowOnDamage() const override { return false; }

protected:
    /// Gives every hero a hidden, endless buff, and returns them for their effect to be set.
    List<Ptr<GOHeroBuff>> buffEverybody(const std::string& buffName) const;

    List<Ptr<GOHero>> _heroes;
    Ptr<ModificationData> _modificationData;
};

/// The modifications are listed here by name rather than found by a marker on their classes, and each battle that
/// names one gets a fresh instance: they keep only what setUp gives them, so nothing is lost by not sharing them.
/// With no registry to build there is nothing to announce in the log either.
namespace ModificationFactory {
/// Nothing for an unknown name.
Ptr<IModification> getModification(const std::string& modificationName);
} // namespace ModificationFactory

} // namespace tw
