#pragma once

#include "models/Shape.h"

#include <string>

namespace tw::models {

enum class Frame { Man, Woman, Skeleton };
enum class Hair { None, Short, Long, Braid, Braids };
enum class Beard { None, Full, Pointed, Moustache, Chops, Stubble };
enum class Hat {
    None,
    Bandana,
    Tricorn,
    Bicorne,
    Plumed,
    TallCap,
    Cap,
    CookCap,
    Helmet,
    Hood,
    Veil,
    Crown,
    Crest,
    Flower,
    Bell
};
enum class Dress { Striped, Vest, Coat, Uniform, Armour, Wrap, Apron, Rags };
enum class Extra { EyePatch, Freckles, FacePaint, Mask, Scarf, Necklace, Cape, FurCollar, Epaulettes, Keg, Barnacles };

/// Everything that tells one crew member from another; docs/world.md describes them in words.
struct Look {
    std::string id;
    Frame frame = Frame::Man;
    float stature = 1;
    float girth = 1;
    Paint skin;
    Hair hair = Hair::None;
    Beard beard = Beard::None;
    Paint hairColor;
    Hat hat = Hat::None;
    Paint hatColor;
    Dress dress = Dress::Vest;
    Paint cloth;
    Paint trim;
    Paint trousers;
    List<Extra> extras;
    /// Behind the portrait: the faction's colour.
    Paint backdrop;
    /// For the full-length picture; in the game the hero's data names the weapons.
    std::string stance;
    std::string rightWeapon;
    std::string leftWeapon;

    bool has(Extra extra) const { return extras.contains(extra); }
};

List<Look> looks();

} // namespace tw::models
