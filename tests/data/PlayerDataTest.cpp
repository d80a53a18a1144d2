/*
 * Parses the tests' JSON dialect, pushes diffs through the scripted server and writes dispatched
 * events as short texts into `heard`.
 */
#include "data/PlayerDataTest.h"

#include "game/core/json/IJsonToDictionary.h"

namespace tw {

// Wrapped in an object so that a bare list, number or `null` can be parsed too; doubled braces are
// literal ones in the format.
Json gameJson(std::string_view text) {
    return service<IJsonToDictionary>()->parse(format("{{'value': {0}}}", text))["value"];
}

void PlayerDataTest::push(const std::string& name, std::string_view diff) {
    // Fetched first so that the model exists before the server pushes.
    model();
    server().push(name, diff);
    settle();
}

void PlayerDataTest::listen(const Ptr<IEventDispatcher>& dispatcher, const List<std::string>& events) {
    for (const std::string& event : events) {
        dispatcher->addEventListener(event, [this, event](const Payload& parameter) {
            std::string note = event;
            if (const auto* text = parameter.find<std::string>()) {
                note += ":" + *text;
            } else if (const auto* number = parameter.find<int>()) {
                note += format(":{0}", *number);
            } else if (const auto* rating = parameter.find<RatingChange>()) {
                note += format(":{0}>{1}", (*rating)[0], (*rating)[1]);
            }
            heard.push_back(note);
        });
    }
}

} // namespace tw
