/*
 * Builds requests from a list of fields and encodes those fields for a query or a form body. Both
 * kinds go through the same serializer, so a GET and a POST carry identical text.
 */
#include "game/server/http/AsyncHttpRequest.h"

#include "base/Format.h"

namespace tw {
namespace {

bool isUnreserved(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

} // namespace

AsyncHttpRequest::AsyncHttpRequest(Method requestMethod, std::string requestUrl)
    : method(requestMethod), url(std::move(requestUrl)) {}

Ptr<AsyncHttpRequest> AsyncHttpRequest::makeRequest(std::string url, const Fields& fields, bool isGetMethod,
                                                    Callback callback) {
    // For a GET with fields, the URL must come without a query, because the "?" is added
    // unconditionally.
    const auto request = make<AsyncHttpRequest>(isGetMethod ? Method::GET : Method::POST, std::move(url));
    if (!isGetMethod)
        request->body = serializeFields(fields);
    else if (!fields.empty())
        request->url += '?' + serializeFields(fields);
    request->callback = std::move(callback);
    return request;
}

std::string AsyncHttpRequest::serializeFields(const Fields& fields, std::string_view separator) {
    std::string form;
    for (const auto& [key, value] : fields) {
        // Even an empty key and value add "=", so the form is empty only before the first pair.
        if (!form.empty())
            form += separator;
        form += getURIString(key) + '=' + getURIString(value);
    }
    return form;
}

std::string AsyncHttpRequest::getURIString(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        // A space becomes "%20", and the two bytes C3 A9 become "%C3%A9". The cast through
        // unsigned char keeps bytes above 7F from turning negative.
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += format("%{0:X2}", static_cast<int>(static_cast<unsigned char>(c)));
    }
    return escaped;
}

std::string_view AsyncHttpRequest::withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace tw
