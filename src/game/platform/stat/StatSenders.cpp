/*
 * Reports client performance and the first scroll of a window as statistics events. The
 * performance component feeds each frame to a separate sample object, which is told to take its
 * measurement after a delay, pings the server and sends "on_start" when the answer comes; leaving
 * the scene sends "on_destroy" with whatever has been measured by then. The scroll component
 * listens for one value change, reports it and saves a flag with the player's data, which keeps
 * later starts from listening again.
 */
#include "game/platform/stat/StatSenders.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IGameModel.h"
#include "game/data/settings/IGameSettings.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/platform/stat/IStat.h"
#include "game/server/IServer.h"

#include <cstdint>
#include <limits>

namespace tw {
namespace {

constexpr int kSettleMs = 5000;

} // namespace

/// Apart from the component, because the sample and its ping still run when the scene is left early.
class PerformanceSample final : public virtual Object {
public:
    PerformanceSample(Ptr<IClock> clock, Ptr<IStat> stat, std::string sceneName)
        : _clock(std::move(clock)),
          _stat(std::move(stat)),
          _sceneName(std::move(sceneName)),
          _prevTime(_clock->steady()) {}

    // The frame time is the distance between two calls; the first call measures from the
    // construction of the sample.
    void markFrame() {
        const TimeSpan now = _clock->steady();
        _lastRenderTime = now - _prevTime;
        _prevTime = now;
    }

    void take() {
        // Copied now, so that frames drawn while the ping is under way do not change the reported
        // value.
        _renderTime = _lastRenderTime;
        // The send time is captured when the callback is built, and "on_start" waits for the
        // answer: without one, that event is not sent.
        service<IServer>()->sendPing(bind(this, [this, sent = _clock->steady()] {
            _ping = _clock->steady() - sent;
            sendData("on_start");
        }));
    }

    void sendData(const char* phase) {
        List<EventField> fields = {{"scene", EventFieldType::td16, _sceneName}, {"phase", EventFieldType::td16, phase}};
        if (const Ptr<GameSettingsLocal> settings = service<IGameSettings>()->settings()) {
            fields.push_back({"settings", EventFieldType::td16, enumName(settings->graphics_quality)});
        }
        // Empty until `take` has run, so a scene left within the first five seconds reports
        // "on_destroy" with neither frame time nor ping.
        if (_renderTime) {
            fields.push_back({"render_time", EventFieldType::ui32, _renderTime->wholeMilliseconds()});
        }
        // A component takes one sample in its life, so the means of its frame times and pings are that sample's:
        // the frame time cut to whole milliseconds, the ping rounded (halves to even), left out when it would not fit.
        if (_ping) {
            // A ping of 42.5 ms is sent as 42 and one of 43.5 ms as 44.
            if (const long long ping = std::llrint(_ping->totalMilliseconds());
                ping <= std::numeric_limits<std::int32_t>::max()) {
                fields.push_back({"ping", EventFieldType::ui32, ping});
            }
        }
        _stat->sendEvent({StatEventType::client_performance, fields}, {FieldGroups::Global});
    }

private:
    Ptr<IClock> _clock;
    Ptr<IStat> _stat;
    std::string _sceneName;
    TimeSpan _prevTime;
    TimeSpan _lastRenderTime;
    std::optional<TimeSpan> _renderTime;
    std::optional<TimeSpan> _ping;
};

TW_FIELDS(PerformanceStatSender, sceneName);

void PerformanceStatSender::whenStarted() {
    _sample = IoCHelper::instantiate<PerformanceSample>(sceneName);
    service<IScheduler>()->schedule(kSettleMs, bind(_sample, &PerformanceSample::take));
}

void PerformanceStatSender::frameUpdate() {
    _sample->markFrame();
}

void PerformanceStatSender::whenDestroyed() {
    // There is no sample, and nothing to report, when the component goes before it was started.
    if (_sample) {
        _sample->sendData("on_destroy");
    }
}

TW_FIELDS(SendStatOnScroll, windowName);

void SendStatOnScroll::whenStarted() {
    // A missing flag and an empty one both mean that this window's scroll has not been reported
    // yet.
    if (service<IGameModel>()->remoteLoad(flagName()).value_or("").empty()) {
        if (Event<Vec2>* valueChanged = scrollValueChanged()) {
            *valueChanged += bind(this, &SendStatOnScroll::scrolled);
        }
    }
}

Event<Vec2>* SendStatOnScroll::scrollValueChanged() {
    // The scroll view wins when both controls are present, and subscribing and unsubscribing both
    // come through here, so they must find the same control.
    if (const Ref<ScrollRect> scrollRect = getComponent<ScrollRect>()) {
        return &scrollRect->onValueChanged;
    }
    if (const Ref<CarouselScroller> carousel = getComponent<CarouselScroller>()) {
        return &carousel->ValueChangedEvent;
    }
    return nullptr;
}

// Unsubscribes before sending, since one drag raises many value changes and just the first is to
// be reported.
void SendStatOnScroll::scrolled() {
    *scrollValueChanged() -= bind(this, &SendStatOnScroll::scrolled);
    service<IStat>()->sendEvent({"client_gui_scroll", {{"window_name", EventFieldType::pd, windowName}}},
                                {FieldGroups::Global});
    service<IGameModel>()->remoteSave(flagName(), std::string("1"));
}

std::string SendStatOnScroll::flagName() const {
    // The window name "shop" gives the flag "scroll_shop_send".
    return format(FlagName, windowName);
}

} // namespace tw
