/*
 * Builds the registration form, signs it, posts it to the lobby and turns the answer into a
 * SocialApplication. The data and callbacks of a request travel together as one Call through post
 * and handleAnswer, so requests that overlap keep their progress apart. An empty answer sends the
 * same Call through post once more; any other goes to readReply. A malformed required number ends
 * the call with an error, while most other members fall back to an empty or zero value.
 */
#include "game/server/login/RpcOndrelServer.h"

#include "base/Text.h"
#include "game/core/Utils.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/FileUtility.h"
#include "game/server/http/IJsonHttpClient.h"

namespace tw {
namespace {

constexpr char LogTag[] = "RpcOndrelServer";
constexpr char kRegistrationPath[] = "social/application";
constexpr char kBadAnswer[] = "bad_answer";

// Leaves the key out of the form altogether, unlike a plain Add, which sends the key with an empty
// value, as happens with "md_name".
void addUnlessEmpty(Fields& form, const char* key, const std::string& value) {
    if (!value.empty())
        form.Add(key, value);
}

std::string textAt(const Json& answer, const char* path) {
    return ObjectUtils::firstByPath(answer, path).optionalString().value_or("");
}

// Accepts the integer 1 alone as true: 0, 2 or a missing member all read as false.
bool flagAt(const Json& answer, const char* path) {
    const Json value = ObjectUtils::firstByPath(answer, path);
    return value.isInteger() && value.asLong() == 1;
}

// Reads anything but an integer as 0, so an answer without a "ban" part gives an expiry of 0 and
// no permanent ban.
int64_t integerAt(const Json& answer, const char* path) {
    const Json value = ObjectUtils::firstByPath(answer, path);
    return value.isInteger() ? value.asLong() : 0;
}

/// The numbers that the game cannot start without, or cannot make sense of in another form. Throws.
void readNumbers(const Json& answer, SocialApplication& reply) {
    // The user id and the rewrite number are required: a failed parse here leaves readReply by
    // exception, and handleAnswer reports it as "bad_answer".
    reply.userId = text::parseLong(ObjectUtils::firstByPath(answer, "social.user.id").toString());
    reply.dataRewrite = text::parseInt(ObjectUtils::firstByPath(answer, "user.data_rewrite").toString());
    // May be missing, which leaves the default 0, but a value of the wrong kind rejects the whole
    // answer.
    if (const Json session = ObjectUtils::firstByPath(answer, "session_number"); !session.isNull()) {
        if (!session.isInt())
            throw Error("The session number is no integer");
        reply.sessionNumber = session.asInt();
    }
    // Comes as a number or as text: 2 and "2" both give 2. When it is missing, the default 0
    // stays.
    if (const Json paidType = ObjectUtils::firstByPath(answer, "paid_type"); !paidType.isNull())
        reply.paidType = paidType.isInteger() ? paidType.asInt() : text::parseInt(paidType.text());
}

} // namespace

RpcOndrelServer::RpcOndrelServer(Ptr<ILog> log, Ptr<ISmartFactory<IJsonHttpClient>> httpClientFactory,
                                 Ptr<IPlatformStuff> platformStuff, Ptr<ISettings> settings)
    : _log(std::move(log)),
      _httpClientFactory(std::move(httpClientFactory)),
      _platformStuff(std::move(platformStuff)),
      _settings(std::move(settings)) {}

void RpcOndrelServer::socialAuthentication(const OndrelRegistrationContext& data,
                                           Action<const Ptr<SocialApplication>&> onDone,
                                           Action<const std::string&> onError) {
    post({data, std::move(onDone), std::move(onError)});
}

// Takes a copy of the fields, so sorting them leaves the caller's form in its own order. The sort
// is stable, which keeps fields with equal keys in the order they were added. Nothing separates
// the pairs: md_id "7" and an empty md_name with the client key "K" give the MD5 of
// "md_id=7md_name=K".
std::string RpcOndrelServer::calculateSignature(Fields fields, const std::string& clientKey) {
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string signedText;
    for (const auto& [key, value] : fields)
        signedText += key + '=' + value;
    return Utils::MD5(signedText + clientKey);
}

// Runs for the first try and for the repetition alike. Each time it looks up the lobby, builds the
// form and creates a client anew, as a JSON client is meant for one use.
void RpcOndrelServer::post(const Call& call) {
    const std::string lobby = call.data.url.empty() ? _settings->serverConfiguration()->lobbyServer : call.data.url;
    const std::string url = FileUtility::combinePath(lobby, kRegistrationPath);
    _log->LogFormat(LogTag, "Social authentication: {0}", url);
    // The callbacks hold copies, because `call` is a reference that may be gone when the answer
    // arrives. The error callback needs no member of this object, so it does without bind.
    _httpClientFactory->create()->post(url, buildForm(call.data),
                                       bind(this, [this, call](const Json& answer) { handleAnswer(call, answer); }),
                                       [onError = call.onError](int code) { onError.callIfSet(std::to_string(code)); });
}

// Takes the call by value in order to mark its own copy as repeated before handing it back to
// post. The mark is set only on an empty answer: the first one finds false and posts again, a
// second one finds true and goes on to readReply.
void RpcOndrelServer::handleAnswer(Call call, const Json& answer) {
    // A blank body reads as an empty object. It is worth one more try.
    if (answer.empty() && !std::exchange(call.retry, true)) {
        post(call);
        return;
    }
    // Declared outside the try block so that onDone runs after it. An exception from the caller's
    // callback is then not mistaken for a bad answer, and onError does not follow onDone.
    Ptr<SocialApplication> reply;
    try {
        reply = readReply(answer);
    } catch (const std::exception& error) {
        _log->LogErrorFormat(LogTag, "The lobby's answer is unusable: {0}", error.what());
        call.onError.callIfSet(kBadAnswer);
        return;
    }
    call.onDone.callIfSet(reply);
}

Fields RpcOndrelServer::buildForm(const OndrelRegistrationContext& data) const {
    Fields form{{"md_id", data.id}, {"md_name", ""}};
    // Signs just the two fields present at this point. A field inserted above this line would
    // enter the signature; those added below do not.
    form.Add("sig", calculateSignature(form, _settings->serviceSettings()->clientKey));
    form.Add("device", _platformStuff->getDeviceId());
    form.Add("locale", _platformStuff->getCurrentLocale());
    form.Add("env", data.environment);
    form.Add("device_id_saved", "1");
    form.Add("advertise_id", data.advertiseId);
    // The text "error", in any letter case, counts as no token, just like an empty one.
    if (!text::equalsIgnoreCase(data.pushToken, "error"))
        addUnlessEmpty(form, "push_token", data.pushToken);
    form.Add("partner", data.partner.empty() ? "unknown" : data.partner);
    addUnlessEmpty(form, "device_model", data.deviceModel);
    // The token, not the id, decides whether these fields are sent. Both this block and the next
    // take id and nickname from the same two members, so whoever fills the data must set the token
    // that belongs to them.
    if (!data.gameCenterAuthToken.empty()) {
        form.Add("gc_id", data.socialId);
        form.Add("gc_token", data.gameCenterAuthToken);
        form.Add("gc_nickname", data.socialNickname);
    }
    if (!data.playServicesAuthToken.empty()) {
        form.Add("google_id", data.socialId);
        form.Add("google_name", data.socialNickname);
        form.Add("google_token", data.playServicesAuthToken);
    }
    addUnlessEmpty(form, "client_time_offset", data.clientUTC0Offset);
    addUnlessEmpty(form, "appsflyer_id", data.appsFlyerId);
    addUnlessEmpty(form, "version", data.version);
    // The form asks the opposite question: a main sign-in sends "0", a later one "1".
    form.Add("is_additional_auth", data.isMainAuth ? "0" : "1");
    return form;
}

// Reads the numbers first, since they can reject the answer; the reply is handed out only when it
// is complete.
Ptr<SocialApplication> RpcOndrelServer::readReply(const Json& answer) const {
    const auto reply = make<SocialApplication>();
    readNumbers(answer, *reply);
    reply->auth = textAt(answer, "social.AUTH");
    reply->bundlePart = textAt(answer, "social.user.bundle_part");
    reply->gmtOffsetServer = readOffset(answer, "gmt_offset_server");
    reply->gmtOffsetClient = readOffset(answer, "gmt_offset_client");
    // Anything but an object is ignored and leaves the override null.
    if (const Json overrideCfg = ObjectUtils::firstByPath(answer, "social.user.overrideCfg"); overrideCfg.isObject())
        reply->overrideCfg = overrideCfg;
    reply->abTestDictUri = textAt(answer, "ab_test.dict_uri");
    reply->abTestPrefix = textAt(answer, "ab_test.prefix");
    reply->userCountry = textAt(answer, "user.country");
    // Both dates are kept as raw JSON, with no check of their form here.
    reply->regdate = ObjectUtils::firstByPath(answer, "social.device.regdate");
    reply->nowdate = ObjectUtils::firstByPath(answer, "now");
    reply->partner = textAt(answer, "social.user.partner");
    reply->login_partner = textAt(answer, "social.user.login_partner");
    reply->version = textAt(answer, "client_version");
    reply->subscriptionAvailable = flagAt(answer, "subscription_available");
    reply->survival_user = flagAt(answer, "survival_user");
    reply->useOndrelHelp = flagAt(answer, "use_ondrel_help");
    reply->banExpireAt = integerAt(answer, "ban.expired_at");
    reply->banIsPermanent = integerAt(answer, "ban.is_permanent") != 0;
    reply->banReason = textAt(answer, "ban.reason");
    reply->user_locale = textAt(answer, "user_locale");
    reply->user_additional_locale = textAt(answer, "user_additional_locale");
    return reply;
}

// Reads an offset in seconds: 10800 becomes three hours. Unlike the required numbers, one that
// can't be parsed is logged and becomes zero, and the sign-in goes on.
TimeSpan RpcOndrelServer::readOffset(const Json& answer, const char* member) const {
    const std::optional<int> seconds = text::tryParseInt(ObjectUtils::firstByPath(answer, member).toString());
    if (!seconds)
        _log->LogErrorFormat(LogTag, "failed to parse '{0}' field", member);
    return TimeSpan::fromSeconds(seconds.value_or(0));
}

} // namespace tw
