/*
 * Gathers stateless helpers for time, digests, text, streams, JSON layout, price rounding and enum
 * parsing. They keep nothing between calls; only the current time comes from a service.
 */
#include "game/core/Utils.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"

#include <openssl/evp.h>

#include <cmath>
#include <istream>
#include <ostream>

namespace tw {

namespace {

struct PriceStep {
    float upTo;
    float step;
};

// The step for prices up to a million breaks the pattern; the prices that players know depend on it.
constexpr PriceStep kPriceSteps[] = {
    {10, 0.25f},    {20, 0.5f},     {50, 1},         {100, 2.5f},     {200, 5},     {500, 10},
    {1000, 25},     {2000, 50},     {5000, 100},     {10000, 250},    {20000, 500}, {50000, 1000},
    {100000, 2500}, {200000, 5000}, {500000, 10000}, {1000000, 2500},
};
constexpr float kLargestPriceStep = 50000;

} // namespace

DateTime Utils::currentUTCTime() {
    return service<IClock>()->utcNow();
}

std::string Utils::MD5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw Error("The MD5 digest is not available");
    }
    return text::toHex({reinterpret_cast<const char*>(digest), size});
}

std::string Utils::firstToUpper(std::string_view text, std::string_view locale) {
    return text::toUpper(text::substring(text, 0, 1), locale) + text::substring(text, 1);
}

bool Utils::startsWith(std::string_view text, const List<std::string>& prefixes) {
    return prefixes.any([text](const std::string& prefix) { return text.starts_with(prefix); });
}

// Finds the count-th occurrence from the end by cutting the text at each match. In "a/b/c" the
// second slash from the end leaves "a", so the result is 1. A count below 1 acts as 1, and too few
// matches give -1.
int Utils::lastIndexOf(std::string_view source, char character, int count) {
    for (int found = 0; found < std::max(count, 1); ++found) {
        const std::size_t position = source.rfind(character);
        if (position == std::string_view::npos) {
            return -1;
        }
        source = source.substr(0, position);
    }
    return text::length(source);
}

int Utils::getNumberMagnitude(std::int64_t number) {
    return text::length(toString(number));
}

void Utils::copyStreamTo(std::istream& input, std::ostream& output) {
    char block[16384];
    // The last read usually comes up short and sets the fail bit, yet its bytes still count, so
    // the loop goes by gcount and the check below asks for bad rather than fail.
    while (output && input.read(block, sizeof block).gcount() > 0) {
        output.write(block, input.gcount());
    }
    if (input.bad() || !output) {
        throw Error("Can't copy the stream");
    }
}

std::string Utils::FormatJson(std::string_view json) {
    std::string result;
    int level = 0;
    bool inString = false;
    bool escaped = false;
    const auto breakLine = [&] { result.append("\n").append(text::repeat(INDENT_STRING, level)); };

    for (const char symbol : json) {
        if (!inString && (symbol == '}' || symbol == ']')) {
            --level;
            breakLine();
        }
        result += symbol;
        // A quote toggles the state unless a backslash escapes it. In a doubled backslash the
        // second one clears the flag, so a quote after the pair still closes the string.
        inString = inString != (symbol == '"' && !escaped);
        escaped = symbol == '\\' && !escaped;
        if (inString) {
            continue;
        }
        if (symbol == '{' || symbol == '[') {
            ++level;
            breakLine();
        } else if (symbol == ',') {
            breakLine();
        } else if (symbol == ':') {
            result += ' ';
        }
    }
    return result;
}

float Utils::simplifyCurrency(float value) {
    if (value < 0) {
        // Negative amounts mirror positive ones and so round away from zero: -137 becomes -140.
        return -simplifyCurrency(-value);
    }
    for (const auto& [upTo, step] : kPriceSteps) {
        // The table must stay in ascending order, as the first bound that is not exceeded decides.
        // For 137 that is 200 with step 5: 27.4 steps round up to 28, giving 140.
        if (value <= upTo) {
            return simplifyCurrency(value, step);
        }
    }
    return simplifyCurrency(value, kLargestPriceStep);
}

float Utils::simplifyCurrency(float value, float precision) {
    return std::ceil(value / precision) * precision;
}

int Utils::loopedIndex(int current, int count, bool next) {
    // With fewer than two entries there is nowhere to move, so the index comes back unchanged,
    // even when it is out of range. Otherwise it wraps: of 5 entries, 4 goes on to 0 and 0 goes
    // back to 4.
    if (count < 2) {
        return current;
    }
    const int index = next ? current + 1 : current - 1;
    if (index < 0) {
        return count - 1;
    }
    return index >= count ? 0 : index;
}

std::optional<std::int64_t> Utils::parseEnumNumber(const EnumType& type, std::string_view text) {
    if (const auto number = text::tryParseInt(text)) {
        // Only a member's number: callers switch on the result or index tables with it.
        const bool named = type.members().any([&](const EnumType::Member& member) { return member.value == *number; });
        return named ? std::optional<std::int64_t>(*number) : std::nullopt;
    }
    // Text that is no number is looked up as a member's name; a number without a member has
    // already given nothing.
    return type.valueOf(text::trim(text), true);
}

} // namespace tw
