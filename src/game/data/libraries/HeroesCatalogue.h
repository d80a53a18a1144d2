#pragma once

// The files that list the heroes and hold the settings for all of them.

#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/HeroSettings.h"

namespace tw {

struct GearConfig : Record {
    Ptr<Price> price = make<Price>(); ///< the fuse prices, by gear level as text
    Ptr<RecolorParam> paint = make<RecolorParam>();

    TW_RECORD(GearConfig);
};

struct HeroesCatalogue : Record {
    std::string dir;
    List<std::string> list;
    Ptr<GOHeroTemplateParams> default_params = make<GOHeroTemplateParams>();
    Ptr<GOHeroDevourTemplate> devour = make<GOHeroDevourTemplate>();
    Ptr<Stamina> stamina = make<Stamina>();
    StringMap<Ptr<Enhance>> enhance; ///< "base", "level_1", ...
    Ptr<GearConfig> gear = make<GearConfig>();

    TW_RECORD(HeroesCatalogue);
};

struct HeroesClient : Record {
    Ptr<ClientConfig> client;

    TW_RECORD(HeroesClient);
};

} // namespace tw
