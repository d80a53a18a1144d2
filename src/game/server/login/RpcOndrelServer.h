// Posts the signed registration form to the lobby and reads its answer.
#pragma once

#include "game/core/ioc/IIoC.h"
#include "game/server/http/Fields.h"
#include "game/server/login/IRpcOndrelServer.h"

namespace tw {

class IJsonHttpClient;
class ILog;
class IPlatformStuff;
class ISettings;

class RpcOndrelServer : public IRpcOndrelServer {
public:
    RpcOndrelServer(Ptr<ILog> log, Ptr<ISmartFactory<IJsonHttpClient>> httpClientFactory,
                    Ptr<IPlatformStuff> platformStuff, Ptr<ISettings> settings);

    void socialAuthentication(const OndrelRegistrationContext& data, Action<const Ptr<SocialApplication>&> onDone,
                              Action<const std::string&> onError) override;

    /// The MD5 of "key=value" for each field in the order of the keys, followed by the client key.
    static std::string calculateSignature(Fields fields, const std::string& clientKey);

private:
    struct Call {
        OndrelRegistrationContext data;
        Action<const Ptr<SocialApplication>&> onDone;
        Action<const std::string&> onError;
        /// Each call has its own repetition: a flag shared by all would let one call's empty answer use up, or
        /// reset, the one more try of another running beside it.
        bool retry = false;
    };

    void post(const Call& call);
    void handleAnswer(Call call, const Json& answer);
    Fields buildForm(const OndrelRegistrationContext& data) const;
    Ptr<SocialApplication> readReply(const Json& answer) const;
    TimeSpan readOffset(const Json& answer, const char* member) const;

    Ptr<ILog> _log;
    Ptr<ISmartFactory<IJsonHttpClient>> _httpClientFactory;
    Ptr<IPlatformStuff> _platformStuff;
    Ptr<ISettings> _settings;
};

} // namespace tw
