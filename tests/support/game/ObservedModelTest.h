#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/events/IEventDispatcher.h"
#include "support/game/ModelTest.h"

namespace tw {

/// A `ModelTest` that keeps a record of the events that a model raises.
class ObservedModelTest : public ModelTest {
protected:
    /// Merges a diff into the player document.
    void change(std::string_view diff) { push("update", diff); }

    /// Notes each raise as its name followed by its printable arguments.
    template <class... Args>
    void note(Event<Args...>& event, const std::string& name) {
        event += [heard = _heard, name](Args... args) { heard->push_back((name + ... + describe(args))); };
    }

    /// Notes each of these bus events, followed by its parameter if that is a text.
    void noteBus(const std::string& name) {
        service<IEventDispatcher>()->addEventListener(name, [heard = _heard, name](const Payload& parameter) {
            heard->push_back(text::trimEnd(name + " " + parameter.valueOr(std::string())));
        });
    }

    List<std::string> takeHeard() { return std::exchange(static_cast<List<std::string>&>(*_heard), {}); }

    /// Keeps the first argument of the event's latest raise.
    template <class T, class... More>
    Ptr<SharedList<T>> latest(Event<const List<T>&, More...>& event) {
        const auto kept = make<SharedList<T>>();
        event += [kept](const List<T>& items, More...) { kept->assign(items.begin(), items.end()); };
        return kept;
    }

private:
    template <class T>
    static std::string describe(const T& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int>) {
            return format(" {0}", value);
        } else {
            return "";
        }
    }

    Ptr<SharedList<std::string>> _heard = make<SharedList<std::string>>();
};

} // namespace tw
