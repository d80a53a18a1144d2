/*
 * Fills and runs the common dialog with a message, up to three ways to answer, and an optional
 * price and reward. The static helpers pack their arguments into Params and end in showWith, which
 * loads the window, swaps known error codes for text keys and calls show. That sets buttons,
 * handlers and texts first and the height last, since the height depends on what is visible.
 * Clicks on ok, cancel and the cross, as well as the back key, end in the same few handlers.
 */
#include "game/gui/controls/messages/MessageBoxWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/buttons/DefaultButton.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/ServerAnswer.h"

namespace tw {

namespace {

constexpr float kLeastHeight = 640;
constexpr float kMostHeight = 1360;
/// The widest frame that the kit's dialog takes.
constexpr float kMostWidth = 1920;

// Maps error codes to text keys. It also decides which refusals showRefusal can explain in their
// own words.
const StringMap<std::string> KnownMessage{
    {"tournament_is_finished", "pvp/tournament_is_finished"},
    {"tournament_is_full", "pvp/tournament_is_full"},
    {"duplicate_found", "error/duplicate_user_found"},
    {"already_in_game", "error/connection_error"},
    {"name_is_already_use", "dialog/message/description/clanname_is_busy"},
    {"user_is_already_on_clan", "dialog/message/description/user_in_clan"},
    {"user_is_banned", "dialog/message/description/user_is_banned"},
    {"not_in_game", "error/not_in_game"},
    {"connection_error", "error/connection_error"},
};

bool isEmpty(const Ptr<RecompenseHelper>& recompense) {
    return !recompense || RecompenseHelperInfo::getInfo(recompense).isEmpty;
}

void setBackground(const Ref<Button>& button, const Ptr<Sprite>& sprite) {
    button->targetGraphic().as<Image>()->setSprite(sprite);
}

} // namespace

TW_TABLE(MessageBoxWindow) {
    TW_MEMBERS(titleLabel, descriptionLabel, modalRect, okButton, okButtonLabel, cancelButton, cancelButtonLabel);
    TW_OPTIONAL(payButton, rewardPanel);
}

Ref<MessageBoxWindow> MessageBoxWindow::showMessage(const std::string& messageLocale, Action<> onOK, ButtonsType type) {
    Params parameters;
    parameters.descriptionLocale = messageLocale;
    parameters.onOK = std::move(onOK);
    parameters.buttonType = type;
    return showWith(std::move(parameters));
}

Ref<MessageBoxWindow> MessageBoxWindow::showMessage(const std::string& messageLocale, Action<> onOK,
                                                    Action<> onCancel) {
    return showMessage(messageLocale, OkButtonLocale, std::move(onOK), std::move(onCancel), true);
}

Ref<MessageBoxWindow> MessageBoxWindow::showMessage(const std::string& messageLocale, const std::string& okButtonLocale,
                                                    Action<> onOK, Action<> onCancel, bool showCancel) {
    Params parameters;
    parameters.descriptionLocale = messageLocale;
    parameters.okButtonLocale = okButtonLocale;
    // A cancel handler is enough to bring up the cancel button, even without showCancel. The test
    // must stay ahead of the move of onCancel below, which may leave it empty.
    parameters.buttonType = showCancel || onCancel ? ButtonsType::OkCancel : ButtonsType::Ok;
    parameters.onOK = std::move(onOK);
    parameters.onCancel = std::move(onCancel);
    return showWith(std::move(parameters));
}

Ref<MessageBoxWindow> MessageBoxWindow::showError(const std::string& errorLocale, const std::string& okButtonLocale,
                                                  Action<> onOK, bool closeOnOk) {
    return showError(List<std::string>{errorLocale}, okButtonLocale, std::move(onOK), closeOnOk);
}

Ref<MessageBoxWindow> MessageBoxWindow::showError(const List<std::string>& errorLocales,
                                                  const std::string& okButtonLocale, Action<> onOK, bool closeOnOk) {
    // One key goes the way of several: the join of one is that key's text. Empty keys are dropped rather than shown
    // as blank paragraphs.
    Params parameters;
    parameters.titleType = TitleType::error;
    parameters.descriptionLocales = errorLocales.filter([](const std::string& key) { return !key.empty(); });
    parameters.okButtonLocale = okButtonLocale;
    parameters.onOK = std::move(onOK);
    parameters.closeOnOk = closeOnOk;
    return showWith(std::move(parameters));
}

Ref<MessageBoxWindow> MessageBoxWindow::showWith(Params parameters) {
    const Ref<MessageBoxWindow> window = service<IGUIManager>()->loadWindow<MessageBoxWindow>();
    // Runs before show, which looks these strings up as text keys. Strings that are not known
    // codes pass through unchanged.
    tryReplaceWithKnownMessage(parameters.descriptionLocale);
    for (std::string& key : parameters.descriptionLocales) {
        tryReplaceWithKnownMessage(key);
    }
    window->show(parameters);
    return window;
}

void MessageBoxWindow::showRefusal(const std::string& errorType, const std::string& otherwiseLocale) {
    // These two kinds of refusal open no box at all.
    if (errorType == ServerErrorDisconnected || errorType.starts_with('@'))
        return;
    // A known code is passed on raw and turned into its key by showWith: "tournament_is_full" ends
    // as "pvp/tournament_is_full". An unknown code is replaced by the caller's fallback rather
    // than shown to the player.
    showError(KnownMessage.contains(errorType) ? errorType : otherwiseLocale);
}

Action<const std::string&> MessageBoxWindow::refusalNotice() {
    return [](const std::string& errorType) { showRefusal(errorType); };
}

void MessageBoxWindow::tryReplaceWithKnownMessage(std::string& message) {
    message = KnownMessage.get(message, message);
}

void MessageBoxWindow::whenCreated() {
    GUIDialog::whenCreated();
    okButton->onClick += bind(this, &MessageBoxWindow::okHandle);
    cancelButton->onClick += bind(this, &MessageBoxWindow::cancelHandle);
    if (payButton) {
        // Goes through the ok handler too, so a priced box runs the same onOK as a plain one.
        payButton->onClickedCheckSuccess = bind(this, &MessageBoxWindow::okHandle);
    }
    if (_closeButton) {
        // Cleared first so that cancelHandle is the only handler and the cross counts as a cancel.
        _closeButton->onClick.clear();
        _closeButton->onClick += bind(this, &MessageBoxWindow::cancelHandle);
    }
    okButton->setSafeTimer(safeTimer());
    cancelButton->setSafeTimer(safeTimer());
    GUIUtils::sort(getComponent<Canvas>(), GUIConstant::Sorting::MessageBoxWindow);
}

void MessageBoxWindow::show(const Params& parameters) {
    GUIDialog::show(true);
    showButtons(parameters);
    // Added to the handlers already on the window, not put in their place.
    onOk += parameters.onOK;
    onCancel += parameters.onCancel;
    _closeOnOk = parameters.closeOnOk;
    showTexts(parameters);
    if (rewardPanel) {
        rewardPanel->object()->setActive(!isEmpty(parameters.recompense));
        rewardPanel->setRewards(parameters.recompense);
    }
    // Comes last because the texts and the reward panel decide the height of the content.
    fitHeight();
}

void MessageBoxWindow::showButtons(const Params& parameters) {
    const ButtonsType type = parameters.buttonType;
    cancelButton->object()->setActive(type == ButtonsType::OkCancel || type == ButtonsType::OkCancelClose);
    if (_closeButton) {
        _closeButton->object()->setActive(type == ButtonsType::OkClose || type == ButtonsType::OkCancelClose);
    }
    // A price with something in it swaps the ok button for the pay button; a null or empty price
    // counts as free.
    const bool paid = !isEmpty(parameters.price);
    okButton->object()->setActive(!paid);
    if (payButton) {
        payButton->object()->setActive(paid);
    }
    if (paid) {
        payButton->setRequired(parameters.price);
    } else {
        okButton->object()->getOrAddComponent<DefaultButton>();
    }
}

// Plain and tagged labels are one component here, so each role has one label, and `isSimpleText` turns the tags of
// the message off rather than switching to a second label.
void MessageBoxWindow::showTexts(const Params& parameters) {
    // A string is taken literally only if the caller allows it and no text is filed under it, so a
    // real key is translated either way.
    const auto localized = [&](const std::string& key) {
        const bool literal = parameters.mayBeLiteral && !service<ILocalization>()->localesByPath(key).contains(key);
        return literal ? key : localization()->localized(key);
    };
    // An empty key or an absent label is skipped, so the label keeps the text it had.
    const auto write = [&](const Ref<Text>& label, const std::string& key) {
        if (label && !key.empty()) {
            label->setText(localized(key));
        }
    };
    write(okButtonLabel, parameters.okButtonLocale);
    write(cancelButtonLabel, parameters.cancelButtonLocale);
    write(payButton ? payButton->buyText() : nullptr, parameters.payButtonLocale);

    descriptionLabel->setRichText(!parameters.isSimpleText);
    // The single key wins over the list. Several texts are joined as paragraphs with a blank line
    // between them; with neither, the label is left as it is.
    if (!parameters.descriptionLocale.empty()) {
        write(descriptionLabel, parameters.descriptionLocale);
    } else if (!parameters.descriptionLocales.empty()) {
        descriptionLabel->setText(text::join(parameters.descriptionLocales.map(localized), "\n\n"));
    }

    // An untitled box shows no empty plate either: the title's parent is its plate.
    const bool untitled = parameters.titleLocale.empty() && parameters.titleType == TitleType::none;
    titleLabel->object()->parent()->setActive(!untitled);
    if (untitled) {
        titleLabel->setText("");
    } else if (parameters.titleLocale.empty()) {
        localization()->translate(titleLabel, parameters.titleType == TitleType::error ? "error" : "message");
    }
    // An explicit title wins over the title type. With an empty key this does nothing, so the
    // general heading chosen above remains.
    write(titleLabel, parameters.titleLocale);
}

void MessageBoxWindow::fitFrame() {
    // Width goes first: text wraps differently in a wider frame, so the height can only be
    // measured afterwards.
    fitWidth();
    fitHeight();
}

// Only ever wider: a box whose caller chose its width keeps it while its buttons fit.
void MessageBoxWindow::fitWidth() {
    const Ref<RectTransform> content = RectTransform::of(descriptionLabel->object()->parent());
    const Ref<RectTransform> buttons = RectTransform::of(okButton->object()->parent());
    // The layout is rebuilt now, as the texts may just have changed and the sizes read below would
    // otherwise be stale.
    LayoutRebuilder::forceRebuild(buttons);
    // The part of the frame outside the content is taken as fixed. With a frame of 900 and content
    // of 800 it is 100, so buttons that prefer 950 widen the frame to 1050, and ones that prefer
    // 1900 stop at 1920.
    const float margins = modalRect->size().x - content->size().x;
    const float wanted = LayoutRebuilder::sizesOf(buttons, 0).preferred + margins;
    if (wanted > modalRect->size().x) {
        GUIUtils::setWidth(modalRect, std::min(wanted, kMostWidth));
    }
}

// Unlike the width, the height may also shrink. With 200 of margins, content that prefers 300
// wants 500 and gets the least height, 640, while content that prefers 1300 wants 1500 and gets
// 1360.
void MessageBoxWindow::fitHeight() {
    const Ref<RectTransform> content = RectTransform::of(descriptionLabel->object()->parent());
    LayoutRebuilder::forceRebuild(content);
    const float margins = modalRect->size().y - content->size().y;
    const float wanted = LayoutRebuilder::sizesOf(content, 1).preferred + margins;
    GUIUtils::setHeight(modalRect, math::clamp(wanted, kLeastHeight, kMostHeight));
}

// Changes the look and a flag only. The button still takes clicks, and okHandle reads the flag
// when it would close the box.
void MessageBoxWindow::setLockedOkBtn(bool locked) {
    _lockedOkBtn = locked;
    setBackground(okButton, locked ? GUIConstant::ButtonLocked() : GUIConstant::ButtonAction());
}

void MessageBoxWindow::customOkCancelBtn(const Ptr<Sprite>& okSprite, const Ptr<Sprite>& cancelSprite) {
    setBackground(okButton, okSprite);
    setBackground(cancelButton, cancelSprite);
}

void MessageBoxWindow::okHandle() {
    // A box that stays open on ok runs its event without closing here, so whoever turned closeOnOk
    // off has to close it.
    if (!_closeOnOk) {
        executeOkEvent();
    } else if (!_lockedOkBtn) {
        GUIDialog::okHandle();
    }
}

void MessageBoxWindow::onBackButton() {
    // The mildest visible answer is taken: cancel, then the cross, then ok. The pay button is not
    // among them, so the back key does not start a payment.
    if (cancelButton->object()->activeInHierarchy()) {
        cancelButton->onClick();
    } else if (_closeButton && _closeButton->object()->activeInHierarchy()) {
        GUIDialog::onBackButton();
    } else if (okButton->object()->activeInHierarchy()) {
        okButton->onClick(); // a box with one answer takes it, or the back key would be a dead end
    }
}

} // namespace tw
