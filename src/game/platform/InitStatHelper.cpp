/*
 * Builds and sends one statistics event for each step of start-up. The static methods share a
 * single `StartFunnel` record: `init` and `addAdditionalFields` fill it, `addFields` turns it into
 * the common fields, and `sendEvent` adds the step's own fields and hands the event to the
 * statistics service. The record also remembers the last step sent, which the quit report needs.
 */
#include "game/platform/InitStatHelper.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/platform/SharedState.h"
#include "game/platform/stat/IStat.h"

namespace tw {

TW_ENUM_VALUES(InitStatHelper::InitStep, run_step_client_start_up, run_step_client_meta, run_step_client_routed,
               run_step_client_policy_window, run_step_client_gc_ping, run_step_client_gc_auth, run_step_client_ps_auth,
               run_step_client_application, run_step_client_validation, run_step_client_dicts, run_step_client_bundles,
               run_step_client_xinfo, run_step_client_xconnect, run_step_client_scene, run_step_client_partner_received,
               run_step_client_quit, run_step_client_ban, run_step_client_port_check);

namespace {

// The defaults decide what early reports contain: empty strings, a null `regdate` and a session
// number of -1 make `addFields` leave those fields out until the login has supplied them.
struct StartFunnel : virtual Object {
    InitStatHelper::InitStep lastStep = InitStatHelper::InitStep::run_step_client_start_up;
    bool sceneOpenedSended = false;
    bool restart = false;
    std::string device;
    std::string env;
    std::string osVersion;
    std::string realm = "unknown";
    std::string uid;
    int sessionNumber = -1;
    Json regdate;
    std::string partner;
    std::string loginPartner;
    std::string version;
};

StartFunnel& funnel() {
    return sharedState<StartFunnel>();
}

} // namespace

List<EventField> InitStatHelper::addFields() {
    const StartFunnel& known = funnel();
    // The timer is cut to a whole number, so 12.9 is sent as 12.
    List<EventField> fields = {{"device/s", known.device},
                               {"env/pd", known.env},
                               {"timer/ui64", static_cast<int>(Time::unscaledTime())},
                               {"os_version/pd16", known.osVersion}};
    const auto addIf = [&](bool present, const char* name, Json value) {
        if (present) {
            fields.push_back({name, std::move(value)});
        }
    };
    addIf(!known.uid.empty(), "uid/s", known.uid);
    addIf(known.sessionNumber > 0, "session_number/ui64", known.sessionNumber);
    addIf(!known.regdate.isNull(), "regdate/ui64", known.regdate);
    addIf(known.restart, "restart/ui8", 1);
    addIf(!known.partner.empty(), "partner/pd", known.partner);
    addIf(!known.loginPartner.empty(), "login_partner/pd", known.loginPartner);
    addIf(!known.version.empty(), "version/pd", known.version);
    // The realm is sent even before it is known, as "unknown".
    fields.push_back({"realm/pd", known.realm});
    return fields;
}

void InitStatHelper::onApplicationQuit() {
    // The argument list is built before `sendEvent` stores the quit step as the last one, so the
    // field still names the step that came before quitting.
    sendEvent(InitStep::run_step_client_quit, {"step/pd", enumName(funnel().lastStep)});
}

void InitStatHelper::init() {
    StartFunnel& known = funnel();
    // Only the first-screen flag is cleared here. `restart` keeps its value, so a repeated start
    // still marks its reports.
    known.sceneOpenedSended = false;
    known.env = "Android";
    known.device = Device::model();
    known.osVersion = Device::operatingSystem();
    service<IApplicationBehaviour>()->onQuit += &onApplicationQuit;
}

void InitStatHelper::addAdditionalFields(const std::string& uid, int session_number, const Json& regdate,
                                         const std::string& partner, const std::string& login_partner,
                                         const std::string& version) {
    StartFunnel& known = funnel();
    known.uid = uid;
    known.sessionNumber = session_number;
    known.regdate = regdate;
    known.partner = partner;
    known.loginPartner = login_partner;
    known.version = version;
}

void InitStatHelper::sendEvent(InitStep step, const List<Json>& additionalFields) {
    funnel().lastStep = step;
    List<EventField> fields = addFields();
    // Entries are taken in pairs, and a last name without a value is dropped: of three entries,
    // only the first two make a field.
    for (int i = 0; i + 1 < additionalFields.count(); i += 2) {
        fields.push_back({additionalFields[i].text(), additionalFields[i + 1]});
    }
    // Underscores become dots in the event's name: `run_step_client_quit` is sent as
    // "run.step.client.quit".
    service<IStat>()->sendEvent({text::replace(enumName(step), "_", "."), fields}, {});
}

bool InitStatHelper::sceneOpenedSended() {
    return funnel().sceneOpenedSended;
}

void InitStatHelper::setSceneOpenedSended(bool sent) {
    funnel().sceneOpenedSended = sent;
    // Once set, the mark stays: passing false later clears the first-screen flag but not
    // `restart`.
    funnel().restart |= sent;
}

std::string InitStatHelper::realm() {
    return funnel().realm;
}

void InitStatHelper::setRealm(const std::string& realm) {
    funnel().realm = realm;
}

} // namespace tw
