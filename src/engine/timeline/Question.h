#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace tw {

/// An event that wants an answer: of those who have subscribed, the last one gives it.
template <class Answer, class... Args>
class Question {
public:
    using Handler = Delegate<Answer(Args...)>;

    void operator+=(Handler handler) { _handlers.push_back(std::move(handler)); }
    void operator-=(const Handler& handler) { _handlers.remove(handler); }

    /// Nothing when nobody listens.
    std::optional<Answer> ask(Args... args) {
        _handlers.removeIf([](const Handler& handler) { return handler.isOwnerGone(); });
        if (_handlers.empty()) {
            return std::nullopt;
        }
        const Handler last = _handlers.back();
        return last(args...);
    }

private:
    List<Handler> _handlers;
};

} // namespace tw
