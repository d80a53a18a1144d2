// Reports the steps of start-up as statistics events, so that failing starts can be found.
#pragma once

#include "base/Json.h"
#include "base/List.h"

namespace tw {

struct EventField;

class InitStatHelper {
public:
    enum class InitStep {
        run_step_client_start_up,
        run_step_client_meta,
        run_step_client_routed,
        run_step_client_policy_window,
        run_step_client_gc_ping,
        run_step_client_gc_auth,
        run_step_client_ps_auth,
        run_step_client_application,
        run_step_client_validation,
        run_step_client_dicts,
        run_step_client_bundles,
        run_step_client_xinfo,
        run_step_client_xconnect,
        run_step_client_scene,
        run_step_client_partner_received,
        run_step_client_quit,
        run_step_client_ban,
        run_step_client_port_check,
    };

    /// `additionalFields` alternates names, with their type codes, and values: `{"status/pd", "rqst"}`.
    static void sendEvent(InitStep step, const List<Json>& additionalFields = {});

    /// Before any step: takes the device's facts, and from now on reports quitting.
    static void init();
    /// What the login told, for all later steps.
    static void addAdditionalFields(const std::string& uid, int session_number, const Json& regdate,
                                    const std::string& partner, const std::string& login_partner,
                                    const std::string& version);
    /// The fields every report carries: the device's, the time since start, what the login told, and the realm.
    static List<EventField> addFields();
    /// Reports quitting, with the step the player left at.
    static void onApplicationQuit();
    static std::string realm();
    static void setRealm(const std::string& realm);
    /// Whether this run has reported its first screen. Once one has, all reports are marked as after a restart.
    static bool sceneOpenedSended();
    static void setSceneOpenedSended(bool sent);
};

} // namespace tw
