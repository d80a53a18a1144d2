// Each line of the input is a diff for one typed document and its untyped twin. A bad one may only throw an `Error`.

#include "JsonSamples.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/JsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"

namespace {

template <class Step>
void allowingErrors(Step step) {
    try {
        step();
    } catch (const tw::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::TheGame::ioc().replace<tw::IClock>(tw::make<tw::ManualClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tw;
    const auto player = make<samples::Player>();
    Json twin = Json::object();
    for (const std::string& line : text::split({reinterpret_cast<const char*>(data), size}, '\n')) {
        Json diff;
        allowingErrors([&] { diff = JsonToDictionary().parse(line); });
        allowingErrors([&] { MergeObject::mergeObject(*player, diff); });
        allowingErrors([&] { MergeObject::mergeDictionary(twin, diff); });
        ObjectUtils::flattenDictionary(diff, "user");
    }
    allowingErrors([&] { toJson(ObjectUtils::deepCopy(player)).dump(); });
    return 0;
}
