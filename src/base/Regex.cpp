/*
 * Runs ICU regular expressions directly over UTF-8 bytes, so match offsets index the caller's
 * text. Construction compiles the pattern once; a private search then makes a matcher for each
 * call and copies the group texts out. Matching, replacing and splitting all build on that search,
 * the last two by walking the gaps between matches. ICU reports failures through a status, which
 * is turned into a thrown error.
 */
#include "base/Regex.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <limits>

namespace tw {

namespace {

/// In the matcher's steps, each of them well under a millisecond.
constexpr int kSearchLimit = 5000;

void check(UErrorCode status, std::string_view pattern) {
    if (U_FAILURE(status)) {
        throw Error(
            format("The regular expression '{0}' failed: {1}", text::truncate(pattern, 80), u_errorName(status)));
    }
}

RegexMatch currentMatch(const icu::RegexMatcher& matcher, std::string_view text, UErrorCode& status) {
    RegexMatch match;
    match.offset = static_cast<std::size_t>(matcher.start64(status));
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        const std::int64_t start = matcher.start64(group, status);
        // ICU gives a start of -1 for a group that took no part; as an offset for `substr` it
        // would be out of range.
        match.groups.emplace_back(start < 0 ? "" : text.substr(start, matcher.end64(group, status) - start));
    }
    return match;
}

// Reads a single digit: "$12" gives group 1 and then "2", and "$0" gives the whole match. A number
// with no such group, or a "$" at the end, is copied as written.
std::string expandGroups(std::string_view replacement, const RegexMatch& match) {
    std::string result;
    for (std::size_t position = 0; position < replacement.size(); ++position) {
        const bool isReference = replacement[position] == '$' && position + 1 < replacement.size();
        const int number = isReference ? replacement[position + 1] - '0' : -1;
        if (number >= 0 && number <= 9 && number < std::ssize(match.groups)) {
            result += match.groups[number];
            ++position;
        } else {
            result += replacement[position];
        }
    }
    return result;
}

} // namespace

struct Regex::Compiled {
    std::string source;
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    const std::uint32_t flags = letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->source = pattern;
    // The library refuses an empty pattern, which by rights matches everywhere.
    const auto source = icu::UnicodeString::fromUTF8(pattern.empty() ? "(?:)" : pattern);
    compiled->pattern.reset(icu::RegexPattern::compile(source, flags, status));
    check(status, pattern);
    _compiled = std::move(compiled);
}

std::vector<RegexMatch> Regex::search(std::string_view text, std::size_t limit) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    // The compiled pattern is only read; the changing state lives in this local matcher, which
    // lets threads share a `Regex`. It reads the text in place, so `input` is declared first and
    // outlives it.
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(status));
    check(status, _compiled->source);
    matcher->reset(input.getAlias());
    matcher->setTimeLimit(kSearchLimit, status);

    std::vector<RegexMatch> found;
    while (found.size() < limit && matcher->find(status)) {
        found.push_back(currentMatch(*matcher, text, status));
    }
    // `find` also returns false on an error such as the time limit. Without this check, a search
    // cut short would pass for a complete one.
    check(status, _compiled->source);
    return found;
}

bool Regex::isMatch(std::string_view text) const {
    return !search(text, 1).empty();
}

std::optional<RegexMatch> Regex::match(std::string_view text) const {
    std::vector<RegexMatch> found = search(text, 1);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<RegexMatch> Regex::matches(std::string_view text) const {
    return search(text, std::numeric_limits<std::size_t>::max());
}

std::string Regex::replace(std::string_view text, std::string_view replacement) const {
    return replace(text, [replacement](const RegexMatch& match) { return expandGroups(replacement, match); });
}

std::string Regex::replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const {
    std::string result;
    std::size_t done = 0;
    // All matches are found before the first callback runs. `done` is the byte just past the last
    // match: replacing digit runs in "a1b22" copies "a", then "b", then an empty tail.
    for (const RegexMatch& match : matches(text)) {
        result += text.substr(done, match.offset - done);
        result += replacement(match);
        done = match.offset + match.value().size();
    }
    return result.append(text.substr(done));
}

// Gives one part more than there are matches: "a,,b," split at commas gives "a", "", "b" and "". A
// text without a match comes back whole.
std::vector<std::string> Regex::split(std::string_view text) const {
    std::vector<std::string> parts;
    std::size_t done = 0;
    for (const RegexMatch& match : matches(text)) {
        parts.emplace_back(text.substr(done, match.offset - done));
        done = match.offset + match.value().size();
    }
    parts.emplace_back(text.substr(done));
    return parts;
}

std::string Regex::escape(std::string_view text) {
    std::string result;
    for (const char symbol : text) {
        // Going byte by byte suits UTF-8, since the bytes of longer characters never equal these
        // ASCII symbols. "a.b" becomes "a\.b".
        if (text::contains(R"(\^$.|?*+()[]{}-&#: )", symbol)) {
            result += '\\';
        }
        result += symbol;
    }
    return result;
}

} // namespace tw
