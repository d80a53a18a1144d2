#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Animator;
class IGUIScreen;
class Text;

// Apart from the bus parameter of the same name.
namespace widgets {

/// Counts the player's rating from its old to its new value, and removes itself. It goes at once when a window, another
/// screen or a list of the navigation bar comes over it, as a toast does: it would stand over what the player opened.
class RatingChange : public GUIView {
    TW_CLASS(RatingChange, GUIView);

    void init(int currentRating, int newRating);

private:
    void frameUpdate() override;
    void showApplied(int applied);
    bool covered() const;

    // Its animation calls these.
    void applyComplete();
    void hideComplete();

    Ref<Text> currentRatingText;
    Ref<Text> ratingChangeText;
    Ref<Animator> animator;
    /// The share of the change that is counted in; the animation drives it.
    float ApplyPercent = 0;
    int _currentRating = 0;
    int _ratingChange = 0;
    bool _isComplete = false;
    /// The screen it came on.
    Ref<IGUIScreen> _screen;
};

} // namespace widgets

} // namespace tw
