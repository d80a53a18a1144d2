#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

/// A notice of the clan shop. The shop itself is the store's window on the clan category, which the clan shop
/// presenter opens; a window made of this template counts the clan shop's badges as seen.
class ClanShopWindow : public GUIDialog {
    TW_CLASS(ClanShopWindow, GUIDialog);

protected:
    void whenCreated() override;
};

} // namespace tw
