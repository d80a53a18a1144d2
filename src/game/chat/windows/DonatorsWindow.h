#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class DonatorView;
struct GODonatorsInfo;

/// Who gave cards to one of the clan's requests for hero cards, the most generous first.
class DonatorsWindow : public GUIDialog {
    TW_CLASS(DonatorsWindow, GUIDialog);

    void setDonatorsDataSource(const List<Ptr<GODonatorsInfo>>& requestDataSource);

private:
    Ref<DonatorView> _donatorView;
};

} // namespace tw
