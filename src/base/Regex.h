#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// One match of a `Regex`.
struct RegexMatch {
    std::size_t offset = 0;          ///< in bytes, from the start of the text
    std::vector<std::string> groups; ///< the whole match first; a group that took no part is empty

    const std::string& value() const { return groups.at(0); }
    const std::string& group(std::size_t number) const { return groups.at(number); }
};

/// A compiled Unicode regular expression over UTF-8 text. Copies share the compiled form, and any thread may use it.
/// A malformed pattern throws, and so does a search that backtracks without end.
class Regex {
public:
    enum class Case { Sensitive, Ignore };

    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    /// True when the pattern matches anywhere in the text.
    bool isMatch(std::string_view text) const;
    std::optional<RegexMatch> match(std::string_view text) const;
    std::vector<RegexMatch> matches(std::string_view text) const;
    /// Replaces every match; "$1" to "$9" in the replacement stand for groups.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;
    /// The texts between the matches.
    std::vector<std::string> split(std::string_view text) const;

    /// A pattern that matches exactly this text.
    static std::string escape(std::string_view text);

private:
    struct Compiled;

    std::vector<RegexMatch> search(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Compiled> _compiled;
};

} // namespace tw
