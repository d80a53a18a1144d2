#pragma once

// The waiters of the store that the region screen keeps while it is shown.

#include "game/store/offers/OfferChestWatcher.h"
#include "game/store/subscriptions/SubscribtionPromoWaiter.h"
#include "game/store/vip/VIPStatusLevelUpWindowWaiter.h"
