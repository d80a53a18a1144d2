/*
 * Hands an address to the device and picks the message by whether that worked, or only names a
 * contact address; both ways end in one helper that puts the address into the text and shows the
 * box.
 */
#include "game/gui/controls/messages/OutsidePage.h"

#include "base/Format.h"
#include "engine/device/Device.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"

namespace tw::OutsidePage {
namespace {

constexpr char kOpenedKey[] = "message/outside_page/opened";
constexpr char kUnopenedKey[] = "message/outside_page/unopened";
constexpr char kContactKey[] = "message/outside_page/support";

void tell(const char* key, const std::string& url) {
    MessageBoxWindow::Params parameters;
    parameters.descriptionLocale = format(service<ILocalization>()->localizedOrKey(key), url);
    parameters.isSimpleText = true; // an address is no markup
    // The description is finished text by now, not a key to look up.
    parameters.mayBeLiteral = true;
    MessageBoxWindow::showWith(std::move(parameters));
}

} // namespace

void open(const std::string& url) {
    tell(Device::openUrl(url) ? kOpenedKey : kUnopenedKey, url);
}

void tellContact(const std::string& contactUrl) {
    tell(kContactKey, contactUrl);
}

} // namespace tw::OutsidePage
