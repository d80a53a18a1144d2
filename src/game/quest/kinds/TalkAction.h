#pragma once

namespace tw {

/// One line of a scripted conversation. The lines of a conversation share their state.
class TalkAction {
public:
    /// Forgets the conversation that is running.
    static void staticReset();
};

} // namespace tw
