#pragma once

#include "engine/ui/Text.h"

namespace tw {

/// Remembers a label's first text, so that it can be replaced and put back.
class TextChanger {
public:
    explicit TextChanger(const Ref<Text>& target) : _target(target), _defaultText(target->text()) {}

    void setInitial() { _target->setText(_defaultText); }
    void replace(std::string value) { _target->setText(std::move(value)); }

private:
    Ref<Text> _target;
    std::string _defaultText;
};

} // namespace tw
