/*
 * A table of who the crew are: each row fixes one member's build, colours, clothing and gear, and
 * no row depends on another. `looks` hands the whole table over as a list of `Look`, whose `id`
 * tells the rows apart. The two groups of constants hold colours that several members share, while
 * a colour written out in a row changes that row only. Nothing here checks a row, so its stance
 * name has to be kept equal to one that `stances` lists. There is no shared state, and calls need
 * no order.
 */
#include "models/crew/Looks.h"

#include "models/Palette.h"

namespace tw::models {
namespace {

// Skin tones for the living; the skeleton rows use `kBone` or a value of their own. Changing one
// repaints every row that names it: `kDark` is shared by marlow and ruaka, `kBrown` by nalu, teko,
// lookout, reef_hunter and captain.
constexpr std::uint32_t kFair = 0xF4C6A0;
constexpr std::uint32_t kTan = 0xE0A575;
constexpr std::uint32_t kBrown = 0xB97C50;
constexpr std::uint32_t kDark = 0x8A563A;

// Backdrops, so that portraits of one faction share a colour. Each row names its own, and nothing
// ties the choice to the id or the clothes: captain stands before `kReefborn` and deckhand before
// `kAdmiralty`. A new faction needs a constant here and rows that name it.
constexpr std::uint32_t kFreeCrews = 0xD99A55;
constexpr std::uint32_t kReefborn = 0x5CC7A8;
constexpr std::uint32_t kAdmiralty = 0x6C9BD0;
constexpr std::uint32_t kArmada = 0xE8A23A;
constexpr std::uint32_t kDrowned = 0x4F9A88;
constexpr std::uint32_t kDrifters = 0x9C9CDC;

} // namespace

// Rows are filled by position, in the order of the fields of `Look`, so a value left out in the
// middle shifts the rest. That is why tomas has a hat colour beside `Hat::None`. The compiler
// cannot catch a swap of neighbours of one type: stature and girth, cloth, trim and trousers, or
// the two weapons. Stature runs from 0.86 to 1.45 and girth from 0.8 to 1.55; in `restingBones` a
// girth of 1.55 puts each shoulder 0.1 + 0.16 * 1.55 = 0.348 from the middle. Each call builds a
// new list, so keep it while using references into it.
List<Look> looks() {
    // clang-format off
    return {
        {"bram", Frame::Man, 0.96f, 1.25f, kTan, Hair::Short, Beard::Full, 0xC8642A, Hat::Bandana, kRed,
         Dress::Striped, 0x2F5C8A, kRed, 0x6B5138, {}, kFreeCrews, "blade", "cutlass", ""},
        {"pip", Frame::Woman, 0.88f, 0.85f, kFair, Hair::Braid, Beard::None, 0xF0C862, Hat::Tricorn, 0x5C3B25,
         Dress::Vest, 0xC0885A, kRed, 0x3E5A6B, {Extra::Freckles}, kFreeCrews, "pistol", "pistol", ""},
        {"marlow", Frame::Woman, 1.08f, 0.95f, kDark, Hair::Long, Beard::None, 0x241C22, Hat::Plumed, 0x8E2230,
         Dress::Coat, 0xA5283A, kBrass, 0x2E2A36, {Extra::Epaulettes}, kFreeCrews, "twin", "sabre", "sabre"},
        {"nalu", Frame::Woman, 0.95f, 0.85f, kBrown, Hair::Long, Beard::None, 0x221D26, Hat::Flower, kCoral,
         Dress::Wrap, 0x4FA64A, kTurquoise, 0x3B8A52, {Extra::Necklace}, kReefborn, "pole", "coral_staff", ""},
        {"teko", Frame::Man, 0.97f, 0.8f, kBrown, Hair::None, Beard::None, 0x221D26, Hat::Hood, kLeaf,
         Dress::Wrap, 0x7B9A36, kThatch, 0x7B6236, {Extra::FacePaint}, kReefborn, "musket", "blowpipe", ""},
        {"ruaka", Frame::Woman, 1.16f, 1.1f, kDark, Hair::Braids, Beard::None, 0x1E2833, Hat::Crest, kTurquoise,
         Dress::Wrap, 0x1F8F8A, kCoral, 0x1F6468, {Extra::FacePaint, Extra::Necklace}, kReefborn, "pole", "spear", ""},
        {"hobb", Frame::Man, 1.04f, 0.82f, kFair, Hair::Short, Beard::None, 0x8A5A30, Hat::TallCap, kInk,
         Dress::Uniform, 0xCC3A2C, kLinen, 0xE4DCC8, {Extra::Freckles}, kAdmiralty, "musket", "musket", ""},
        {"greaves", Frame::Man, 1.02f, 1.35f, kFair, Hair::Short, Beard::Chops, 0xB9B8B4, Hat::Tricorn, kInk,
         Dress::Uniform, 0xB83226, kLinen, 0xE4DCC8, {}, kAdmiralty, "shield", "sword", "shield"},
        {"ashby", Frame::Woman, 1.04f, 0.92f, kFair, Hair::Braid, Beard::None, 0xF1F0EC, Hat::Bicorne, 0x1D2740,
         Dress::Coat, 0xC22F2A, kBrass, 0xEDE6D4, {Extra::Epaulettes}, kAdmiralty, "pistols", "pistol", "pistol"},
        {"tomas", Frame::Man, 1.04f, 1.4f, kTan, Hair::None, Beard::Moustache, 0x221D20, Hat::None, kInk,
         Dress::Apron, 0x3A3438, 0x8A5630, 0x3A3438, {}, kArmada, "heavy", "hammer", ""},
        {"lucia", Frame::Woman, 1, 0.85f, kTan, Hair::Long, Beard::None, 0x3A2018, Hat::Plumed, kInk,
         Dress::Vest, 0x2C2830, 0xF2BE2E, 0x2C2830, {Extra::Cape}, kArmada, "blade", "rapier", ""},
        {"baltasar", Frame::Man, 1.06f, 1.15f, kTan, Hair::Short, Beard::Pointed, 0xEDEBE4, Hat::Helmet, kBrass,
         Dress::Armour, kBrass, kRed, 0x2C2830, {Extra::Cape}, kArmada, "heavy", "greatsword", ""},
        {"rattle", Frame::Skeleton, 0.86f, 0.85f, kBone, Hair::None, Beard::None, kInk, Hat::Cap, 0x7A4A46,
         Dress::Rags, 0x5D6772, 0x7A4A46, 0x4A535E, {Extra::Keg}, kDrowned, "blade", "hatchet", ""},
        {"morwen", Frame::Skeleton, 1, 0.8f, kBone, Hair::Long, Beard::None, 0x2F6B4E, Hat::Veil, 0xDDE6E0,
         Dress::Coat, 0xC5D2CE, 0x6FAF92, 0x8D9B9A, {}, kDrowned, "bow", "", "bow"},
        {"grimkeel", Frame::Skeleton, 1.22f, 1.4f, kBone, Hair::None, Beard::Full, 0x3E7460, Hat::Crown, kCoral,
         Dress::Coat, 0x33465A, 0x7FA59A, 0x2B333D, {Extra::Barnacles, Extra::Epaulettes}, kDrowned, "heavy", "great_axe", ""},
        {"odo", Frame::Man, 0.98f, 1.55f, kFair, Hair::Short, Beard::Moustache, 0x7A4B2A, Hat::CookCap, kLinen,
         Dress::Apron, 0x7E8CCB, kLinen, 0x55507A, {}, kDrifters, "fists", "", ""},
        {"sable", Frame::Woman, 0.94f, 0.8f, kTan, Hair::Short, Beard::None, 0x221D26, Hat::Hood, 0x6A48A0,
         Dress::Vest, 0x4A3674, 0x9A8AD8, 0x2E2840, {Extra::Scarf, Extra::Cape}, kDrifters, "blade", "dagger", ""},
        {"yrsa", Frame::Woman, 1.05f, 1.1f, kFair, Hair::Braids, Beard::None, 0xF2E3B0, Hat::None, kInk,
         Dress::Coat, 0x4C74B8, 0xE9E4DA, 0x4A4038, {Extra::FurCollar}, kDrifters, "blade", "boarding_axe", ""},
        {"smuggler", Frame::Man, 1, 1.05f, kTan, Hair::Short, Beard::Stubble, 0x4A3828, Hat::Cap, 0x777C82,
         Dress::Vest, 0x5E6448, 0x8A5A3A, 0x4A4038, {}, kFreeCrews, "blade", "cutlass", ""},
        {"lookout", Frame::Woman, 0.97f, 0.88f, kBrown, Hair::Braid, Beard::None, 0x6A2A1C, Hat::Bandana, 0x3A6A72,
         Dress::Striped, 0x8A3A30, 0x3A6A72, 0x4A4038, {Extra::EyePatch}, kFreeCrews, "pistol", "pistol", ""},
        {"reef_hunter", Frame::Man, 1.02f, 1, kBrown, Hair::Long, Beard::None, 0x221D26, Hat::None, kInk,
         Dress::Wrap, 0xA8762E, kLeaf, 0x7B6236, {Extra::Mask, Extra::Necklace}, kReefborn, "pole", "spear", ""},
        {"marine", Frame::Man, 1, 1, kTan, Hair::Short, Beard::None, 0x4A3828, Hat::Tricorn, kInk,
         Dress::Uniform, 0xC23A2C, kLinen, 0xD8D0BC, {}, kAdmiralty, "musket", "musket", ""},
        {"pikeman", Frame::Man, 1, 1.05f, kTan, Hair::Short, Beard::Moustache, 0x2A2020, Hat::Helmet, kSteel,
         Dress::Armour, 0xAEB8C2, 0xE8B030, 0x7A2A26, {}, kArmada, "pole", "spear", ""},
        {"drowned_sailor", Frame::Skeleton, 1, 1, 0xC9D0B8, Hair::None, Beard::None, kInk, Hat::Bandana, 0x4E6A66,
         Dress::Rags, 0x55636B, 0x4E6A66, 0x424B55, {Extra::Barnacles}, kDrowned, "blade", "hatchet", ""},
        {"bell_warden", Frame::Skeleton, 1.45f, 1.5f, 0xC9D0B8, Hair::None, Beard::None, kInk, Hat::Bell, 0xA88A44,
         Dress::Rags, 0x3C4A52, 0x5E8A78, 0x2E3840, {Extra::Barnacles, Extra::Cape}, kDrowned, "heavy", "hammer", ""},
        // Faces for players only.
        {"captain", Frame::Man, 1, 1.1f, kBrown, Hair::Short, Beard::Full, 0x2A2020, Hat::Tricorn, 0x1D2740,
         Dress::Coat, 0x24507A, kBrass, 0x2E2A36, {Extra::Epaulettes}, kReefborn, "blade", "sabre", ""},
        {"deckhand", Frame::Man, 1, 0.9f, kTan, Hair::Short, Beard::None, 0x6A4226, Hat::Bandana, 0x2FA7A0,
         Dress::Striped, kRed, 0x2FA7A0, 0x4A4038, {}, kAdmiralty, "blade", "cutlass", ""},
    };
    // clang-format on
}

} // namespace tw::models
