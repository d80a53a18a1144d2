/*
 * Subscribes one analytics service to a list of bus events, with a listener for each milestone
 * that logs it and may report it.
 */
#include "game/platform/Milestones.h"

#include "engine/device/services/OutsideServices.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"

namespace tw {
namespace {

void report(const char* logTag, IAnalyticsService& receiver, const Milestone& milestone, const Payload& parameter) {
    // A milestone without its own name takes the text in the payload: "level_5" is reported as
    // "level_5". A payload without text gives an empty name.
    const std::string name = milestone.eventName.empty() ? parameter.valueOr<std::string>({}) : milestone.eventName;
    service<ILog>()->Log(logTag, milestone.logLine.empty() ? name : milestone.logLine);
    try {
        if (service<IGameController>()->isProdServer()) {
            receiver.report(name, milestone.values);
        }
    } catch (const std::exception&) {
        // One service's failure must not keep the milestone from the other listeners.
    }
}

} // namespace

void forwardMilestones(const char* logTag, const Ptr<IAnalyticsService>& receiver, const List<Milestone>& milestones) {
    for (const Milestone& milestone : milestones) {
        // The listener holds its own copy of the milestone, so the caller's list may go away.
        // `logTag` is copied only as a pointer and must outlive the listener.
        service<IEventDispatcher>()->addEventListener(
            milestone.busEvent, [=](const Payload& parameter) { report(logTag, *receiver, milestone, parameter); });
    }
}

} // namespace tw
