#pragma once

// The libraries of gear and avatars. Their users ask the container for `ISimpleLibrary<Template>`.

#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/SimpleLibrary.h"

namespace tw {

/// By general item id.
class GearLibrary : public SimpleLibrary<GearTemplate> {
public:
    static constexpr char TemplatesFilePath[] = "gear.json";

    GearLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TemplatesFilePath) {}

private:
    std::string rootName() const override { return "items"; }
};

/// By the name of the hero kind.
class HeroGearLibrary : public SimpleLibrary<HeroGearTemplate> {
public:
    static constexpr char TemplatesFilePath[] = "heroes_gear.json";

    HeroGearLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TemplatesFilePath) {}

private:
    std::string rootName() const override { return "heroes"; }
};

class AvatarLibrary : public SimpleLibrary<AvatarTemplate> {
public:
    static constexpr char TemplatesFilePath[] = "avatars.json";

    AvatarLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TemplatesFilePath) {}
};

} // namespace tw
