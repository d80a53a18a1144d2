#pragma once

namespace tw {

/// Offers auto-battle tickets to a player who has run out.
namespace AutobattleBuyHelper {

void showDialog();

} // namespace AutobattleBuyHelper

} // namespace tw
