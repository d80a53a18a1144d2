/*
 * Keeps the product given to init and hands it back through onBuyClick; both buttons close the
 * window.
 */
#include "game/store/battlepass/SimpleBuyWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_TABLE(SimpleBuyWindow) {
    TW_MEMBERS(_backClose, _buy, _priceTxt);
    TW_OPTIONAL(_descriptionTxt);
}

void SimpleBuyWindow::whenStarted() {
    GUIDialog::whenStarted();
    _backClose->onClick.clear();
    _backClose->onClick += bind(this, [this] { close(true, true); });
    _buy->onClick.clear();
    _buy->onClick += bind(this, [this] {
        // The event comes before the closing, because closing makes the presenter unsubscribe from
        // it.
        onBuyClick(_product);
        close(true, true);
    });
}

void SimpleBuyWindow::init(const ProductWrapper& product) {
    _product = product;
    _priceTxt->setText(product.product.formatedPrice);
}

void SimpleBuyWindow::formateDescription(const FormatArg& injection) {
    if (_descriptionTxt) {
        // The label's own text is the pattern: "{0} days" with 30 becomes "30 days".
        _descriptionTxt->setText(format(_descriptionTxt->text(), injection));
    }
}

} // namespace tw
