// A form request whose answer is a JSON object. Take a new client from `ISmartFactory<IJsonHttpClient>` for each use;
// one that is used again forgets its earlier result. There are no retries.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Routine.h"
#include "game/server/http/Fields.h"

namespace tw {

class IJsonHttpClient : public virtual Object {
public:
    using OnDone = Action<const Json&>;
    /// Takes the error body's "code" if it has one, else the HTTP status; 0 for no answer or an unreadable one.
    using OnError = Action<int>;

    /// The HTTP status.
    virtual int resultCode() const = 0;
    /// The parsed body, also that of an error; null when there is none.
    virtual const Json& result() const = 0;
    /// A 2xx status with a parsed body.
    virtual bool hasGoodResult() const = 0;

    /// Ready when the answer has been handled.
    virtual Ptr<ICoroutineInstruction> get(std::string url, Fields fields = {}, OnDone onDone = {},
                                           OnError onError = {}) = 0;
    virtual Ptr<ICoroutineInstruction> post(std::string url, Fields fields = {}, OnDone onDone = {},
                                            OnError onError = {}) = 0;
};

} // namespace tw
