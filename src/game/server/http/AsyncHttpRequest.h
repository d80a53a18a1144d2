// One GET or form POST, and its result once it has ended.
#pragma once

#include "game/core/Listener.h"
#include "game/core/Payload.h"
#include "game/server/http/Fields.h"

#include <cstdint>

namespace tw {

class AsyncHttpRequest : public virtual Object {
public:
    enum class Method { GET, POST };
    /// The router's, the lobby's and the meta answers, JSON answers and statistics are a few kilobytes at most.
    static constexpr std::int64_t MostAnswerBytes = std::int64_t{1} << 20;
    /// The file server's versions and checksum lists grow with the game's files, a line for each.
    static constexpr std::int64_t MostListBytes = std::int64_t{16} << 20;
    /// Takes (request, status code, body) or nothing.
    using Callback = Listener<const Ptr<AsyncHttpRequest>&, int, const std::string&>;

    AsyncHttpRequest(Method requestMethod, std::string requestUrl);

    /// A GET carries the fields after a "?", a POST as its body.
    static Ptr<AsyncHttpRequest> makeRequest(std::string url, const Fields& fields, bool isGetMethod,
                                             Callback callback = {});
    static std::string serializeFields(const Fields& fields, std::string_view separator = "&");
    /// Percent-encodes one key or value, byte by byte of its UTF-8, so a value of any length is escaped in one pass:
    /// no length limit cuts it into pieces.
    static std::string getURIString(std::string_view value);
    /// The URL without its query: what a log may show, since a GET's query holds the form's values.
    static std::string_view withoutQuery(std::string_view url);

    Method method;
    std::string url;
    std::string body;
    /// For the caller's use; the HTTP layer never reads it.
    Payload extra;
    /// Called once, on the main thread, when the request ends.
    Callback callback;
    /// A longer answer is a failed request, with no status and no body.
    std::int64_t mostBytes = MostAnswerBytes;

    /// 0 when no whole answer arrived: a time-out, a transport error, an untrusted certificate.
    int resultStatusCode = 0;
    std::string resultBody;
};

/// Something to carry in a request's `extra`.
struct RequestExtra : virtual Object {
    int retries = 0;
    Payload userData;
};

} // namespace tw
