#include "game/store/AutobattleBuyHelper.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/shop/StoreScreenModel.h"

#include <memory>

namespace tw::AutobattleBuyHelper {

void showDialog() {
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    model->getStoreItems(
        ProductCategory::auto_battle,
        [model](const StoreScreenModel::Products& products) {
            if (products.empty() || !products[0].pack || !products[0].pack->price) {
                model->Dispose();
                return; // nothing to offer
            }
            const ProductWrapper product = products[0];
            MessageBoxWindow::Params parameters;
            parameters.buttonType = MessageBoxWindow::ButtonsType::OkClose;
            parameters.price = product.pack->price;
            parameters.descriptionLocale = "dialog/message/description/buy_autobattle_tickets";
            parameters.payButtonLocale = "dialog/general/button/buy";
            const Ref<SimpleWarningWindow> window =
                SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::NoAutoBattlePoints, parameters);
            if (!window) {
                model->Dispose();
                return;
            }
            const int tickets = product.pack->items ? product.pack->items->autobattle_points : 0;
            const std::string description = window->descriptionLabel->text();
            window->descriptionLabel->setText(text::replace(description, "{0}", std::to_string(tickets)));
            // A purchase keeps its model, and with it the input block, until the server has answered: a box that
            // closes at once would otherwise let the player buy the tickets again before the first ones came.
            const auto buying = std::make_shared<bool>(false);
            // A refused purchase lets the model go as a paid one does.
            window->onOk += bind(model, [model, product, buying] {
                *buying = true;
                model->purchase(product, bind(model, [model](const Ptr<RecompenseHelper>&) { model->Dispose(); }), {},
                                bind(model, [model] { model->Dispose(); }));
            });
            window->onClosed += bind(model, [model, buying] {
                if (!*buying) {
                    model->Dispose();
                }
            });
        },
        {}, true);
}

} // namespace tw::AutobattleBuyHelper
