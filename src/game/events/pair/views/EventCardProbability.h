#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;
struct EventCardProbabilityData;

/// One card that a pair may bring back: the hero's avatar with the mark of its rarity, the number of cards, and the
/// chance. It lies over the card's back, which shows through while the hero is not known.
class EventCardProbability : public Component {
    TW_CLASS(EventCardProbability, Component);

public:
    static constexpr char HighProbability[] = "#309a04";
    static constexpr char MediumProbability[] = "#ffb70c";
    /// The marks of the rarities, named after them, and of an unknown card.
    static constexpr char IconsSheet[] = "GUI/Sprites/rarity_icons";
    static constexpr char UnknownIcon[] = "unknown";
    static constexpr char MissingAvatar[] = "ava_missing_1";

    /// A card not known yet.
    void initDefault();
    void init(const Ptr<EventCardProbabilityData>& data);

    /// The chance as the player reads it, and its colour.
    static std::string chanceText(float chance);
    static Color chanceColor(float chance);

private:
    void showUnknown();

    Ref<Image> _frame;
    Ref<Image> _portrait;
    Ref<Image> _rarity;
    Ref<Text> _cardsNum;
    Ref<Text> _probability;
};

} // namespace tw
