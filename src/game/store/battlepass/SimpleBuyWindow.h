#pragma once

#include "base/Format.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class Text;

/// Asks the player to confirm the purchase of one store product.
class SimpleBuyWindow : public GUIDialog {
    TW_CLASS(SimpleBuyWindow, GUIDialog);

    Event<const ProductWrapper&> onBuyClick;

    bool hidePrevious() const override { return false; }
    void init(const ProductWrapper& product);
    /// Fills the "{0}" of the description.
    void formateDescription(const FormatArg& injection);

protected:
    void whenStarted() override;

private:
    Ref<Button> _backClose;
    Ref<Button> _buy;
    Ref<Text> _priceTxt;
    Ref<Text> _descriptionTxt;
    ProductWrapper _product;
};

} // namespace tw
