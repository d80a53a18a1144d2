#include "standin/features/Features.h"

namespace tw::standin {

// Each is defined in the file of this folder that bears its feature's name.
void addSessionRules(Rules& rules);
void addUsersRules(Rules& rules);

/// Listeners of one signal run in this order.
void addAllFeatures(Rules& rules) {
    addSessionRules(rules);
    addUsersRules(rules);
}

} // namespace tw::standin
