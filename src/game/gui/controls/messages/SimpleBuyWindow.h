#pragma once

#include "base/Format.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ProductWrapper;
class Text;

/// Asks the player to confirm the purchase of one store product.
class SimpleBuyWindow : public GUIDialog {
    TW_CLASS(SimpleBuyWindow, GUIDialog);

    Event<const Ptr<ProductWrapper>&> onBuyClick;

    bool hidePrevious() const override { return false; }
    void init(const Ptr<ProductWrapper>& product);
    /// Fills the "{0}" of the description.
    void formateDescription(const FormatArg& injection);

protected:
    void whenStarted() override;

private:
    Ref<Button> _backClose;
    Ref<Button> _buy;
    Ref<Text> _priceTxt;
    Ref<Text> _descriptionTxt;
    Ptr<ProductWrapper> _product;
};

} // namespace tw
