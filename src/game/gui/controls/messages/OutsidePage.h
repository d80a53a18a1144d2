#pragma once

#include <string>

namespace tw {

/// Pages and desks that live outside the game: the legal texts, the community's sites, the support desk. The game
/// shows nothing of them itself, so each tap says where the page went, and its address, rather than seeming dead.
namespace OutsidePage {

/// Hands the address to the device's browser, and tells the player so, or that no browser took it.
void open(const std::string& url);
/// The support desk had nothing to show on this device: the player learns where to write instead.
void tellContact(const std::string& contactUrl);

} // namespace OutsidePage

} // namespace tw
