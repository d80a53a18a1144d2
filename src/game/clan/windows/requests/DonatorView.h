#pragma once

#include "game/gui/controls/players/UserView.h"

namespace tw {

class Image;
struct GODonatorsInfo;

/// One captain who gave cards to a request, and how many.
class DonatorsElement : public ClanPersonElement, public ICarouselItem<Ptr<GODonatorsInfo>> {
    TW_CLASS(DonatorsElement, ClanPersonElement);

    void Init(const Ptr<GODonatorsInfo>& data) override;

private:
    Ref<Text> count;
    Ref<Image> heroPortrait;
};

/// Those who gave cards to a request, the most generous first. Their rows open no menu.
class DonatorView : public UserListView<DonatorsElement, Ptr<GODonatorsInfo>> {
    TW_CLASS(DonatorView, UserView);

    Ref<ICarouselItem<Ptr<GODonatorsInfo>>> Create(const Ref<RectTransform>& parent) override;

protected:
    const Ref<DonatorsElement>& rowTemplate() const override { return _row; }

private:
    Ref<DonatorsElement> _row;
};

} // namespace tw
