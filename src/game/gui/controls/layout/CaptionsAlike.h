#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace tw {

class Text;

/// Sets the captions of a row of buttons at one size: the least of the sizes at which each fits its own button, so that
/// a long word shrunk to fit does not make its button read as a lesser one beside the others. A caption is the label
/// `_label` or `Text` of a shown button, as the kit's buttons and the pay buttons name theirs.
class CaptionsAlike : public Component {
    TW_CLASS(CaptionsAlike, Component);

protected:
    /// After the row's buttons were shown, hidden or given their words, and before they are drawn.
    void lateUpdate() override;

private:
    struct Sizes {
        float own = 0;     ///< its largest size, before the row's
        float applied = 0; ///< the row's, which it was given
    };

    List<Ref<Text>> shownCaptions() const;
    static std::string describe(const List<Ref<Text>>& captions);

    /// What the captions showed, and in what boxes, when their size was last set: nothing to do while it stays.
    std::string _settled;
    std::map<const Text*, Sizes> _sizes;
};

} // namespace tw
