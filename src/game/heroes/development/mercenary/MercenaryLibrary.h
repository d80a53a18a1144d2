#pragma once

#include "game/heroes/development/mercenary/IMercenaryLibrary.h"

namespace tw {

class ISimpleDiskStorage;

/// Reads "mercenary.json" once, when it is built.
class MercenaryLibrary final : public IMercenaryLibrary {
public:
    explicit MercenaryLibrary(Ptr<ISimpleDiskStorage> storage);

    Ptr<MercenaryTemplate> mercTemplate() const override { return _mercTemplate; }

private:
    Ptr<MercenaryTemplate> _mercTemplate;
};

} // namespace tw
