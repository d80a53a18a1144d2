#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The quest library, the runner and the player's quest list.
class QuestServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists the components of the quests and the tutorial.
void installQuestComponents();

} // namespace tw
