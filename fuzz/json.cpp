// Any text gives a tree or an `Error`, and whatever was read can be written and read back.

#include "game/core/json/JsonToDictionary.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool ignoreFlatJson : {false, true}) {
        tw::Json tree;
        try {
            tree = tw::JsonToDictionary().parse(text, ignoreFlatJson);
        } catch (const tw::Error&) {
            continue;
        }
        if (tree.clone() != tree || !tw::Json::parse(tree.dump()).isObject()) {
            std::abort();
        }
    }
    return 0;
}
