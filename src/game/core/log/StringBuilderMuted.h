// Assembles a long diagnostic text, unless the log was muted when the builder was made.
#pragma once

#include "game/core/log/ILog.h"

namespace tw {

class StringBuilderMuted {
public:
    explicit StringBuilderMuted(const ILog& log) : _logMuted(log.mute()) {}

    void Append(const FormatArg& value) {
        if (!_logMuted)
            _text += value.render();
    }

    template <class... Args>
    void AppendFormat(std::string_view pattern, const Args&... args) {
        if (!_logMuted)
            _text += format(pattern, args...);
    }
    void AppendLine(const FormatArg& value = {}) {
        Append(value);
        Append('\n');
    }

    StringBuilderMuted& operator+=(const FormatArg& value) {
        Append(value);
        return *this;
    }

    const std::string& ToString() const { return _text; }

private:
    bool _logMuted;
    std::string _text;
};

} // namespace tw
