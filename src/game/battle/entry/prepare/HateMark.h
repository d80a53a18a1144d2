#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Image;
class Sprite;
struct GOHero;

/// How another hero stands towards a hero: it hates that hero, is hated by it, or neither. Several may do both.
enum class HateStatus { Hates, HatedBy, Neutral, Both };

/// Neutral whenever `hero` is missing or has no faction ability. Mutual hate counts as `HatedBy`.
HateStatus getHateStatus(const Ptr<GOHero>& other, const Ptr<GOHero>& hero);
/// The summary of a whole party.
HateStatus getHateStatus(const List<Ptr<GOHero>>& others, const Ptr<GOHero>& hero);

/// The pulsing frame around a hero card that is at an advantage, in danger, or both.
class HateMark : public Component {
    TW_CLASS(HateMark, Component);

    static constexpr char HateImage[] = "Hate";

    /// `status` is that of the others towards the card's hero; with `invert`, that of the card's hero towards another.
    /// The pulse follows that of `reference`.
    void toggleHateHighlight(HateStatus status, float speed, bool invert, const Ref<Animator>& reference);

private:
    Ref<Image> _image;
    Ref<Animator> _animator;
    Ptr<Sprite> _hatesSprite;
    Ptr<Sprite> _hatedSprite;
    Ptr<Sprite> _bothSprite;
};

} // namespace tw
