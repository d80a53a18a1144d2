#pragma once

#include "base/Format.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ButtonExtended;
class PayElement;
class RewardPanel;
class Sprite;
class Text;
struct RecompenseHelper;

/// The modal message of the whole game. Texts are given by key; a known error code of the server stands for its key.
class MessageBoxWindow : public GUIDialog {
    TW_CLASS(MessageBoxWindow, GUIDialog);

    static constexpr char OkButtonLocale[] = "dialog/button/ok";
    static constexpr char CancelButtonLocale[] = "dialog/button/cancel";
    static constexpr char RequestRefusedLocale[] = "error/request/general";

    enum class ButtonsType { Ok, OkCancel, OkClose, OkCancelClose };
    /// `none` shows the box without a title.
    enum class TitleType { message, error, none };

    /// An empty key leaves the label as it is.
    struct Params {
        /// Empty takes the title of `titleType`, or none for `TitleType::none`.
        std::string titleLocale;
        std::string descriptionLocale;
        /// Paragraphs, used when `descriptionLocale` is empty.
        List<std::string> descriptionLocales;
        std::string okButtonLocale = OkButtonLocale;
        std::string payButtonLocale = OkButtonLocale;
        std::string cancelButtonLocale = CancelButtonLocale;
        ButtonsType buttonType = ButtonsType::Ok;
        TitleType titleType = TitleType::message;
        /// The message's tags are not obeyed.
        bool isSimpleText = false;
        bool closeOnOk = true;
        /// Puts the pay button in the place of OK.
        Ptr<RecompenseHelper> price;
        Ptr<RecompenseHelper> recompense;
        Action<> onOK;
        Action<> onCancel;

        // Only `SimpleWarningWindow` reads these.
        FormatArgs pathinjections;
        bool singleShow = false;
        int modalWidth = 0;
        /// The title and the description come from outside, so it is no error that they are not text keys.
        bool mayBeLiteral = false;
    };

    using Shown = Ref<MessageBoxWindow>;

    static Shown showMessage(const std::string& messageLocale, Action<> onOK = {}, ButtonsType type = ButtonsType::Ok);
    static Shown showMessage(const std::string& messageLocale, Action<> onOK, Action<> onCancel);
    static Shown showMessage(const std::string& messageLocale, const std::string& okButtonLocale, Action<> onOK,
                             Action<> onCancel, bool showCancel);
    static Shown showError(const std::string& errorLocale, const std::string& okButtonLocale = OkButtonLocale,
                           Action<> onOK = {}, bool closeOnOk = true);
    static Shown showError(const List<std::string>& errorLocales, const std::string& okButtonLocale = OkButtonLocale,
                           Action<> onOK = {}, bool closeOnOk = true);
    static Shown showWith(Params parameters);
    /// Tells the player that the server refused a request of theirs: a known code of the server by its own text, any
    /// other by `otherwiseLocale`. A lost connection shows nothing here: it has its own dialog, with the way back; and
    /// so has a fatal error (its type begins with "@"), whose dialog starts the game again.
    static void showRefusal(const std::string& errorType, const std::string& otherwiseLocale = RequestRefusedLocale);
    /// `showRefusal` as the error callback of a request that the player made.
    static Action<const std::string&> refusalNotice();
    static void tryReplaceWithKnownMessage(std::string& message);

    using GUIDialog::show;
    virtual void show(const Params& parameters);
    /// A locked OK button does not close the box.
    void setLockedOkBtn(bool locked);
    void customOkCancelBtn(const Ptr<Sprite>& okSprite, const Ptr<Sprite>& cancelSprite);
    void okHandle() override;
    void onBackButton() override;
    /// After a button is added to the row: the frame grows to hold every button, and its text again.
    void fitFrame();

    /// For the extra button that a standard warning can have.
    Action<> OnAdditionalButtonAction;

    Ref<Text> titleLabel;
    Ref<Text> descriptionLabel;
    Ref<RectTransform> modalRect;
    Ref<ButtonExtended> okButton;
    Ref<Text> okButtonLabel;
    Ref<ButtonExtended> cancelButton;
    Ref<Text> cancelButtonLabel;
    Ref<PayElement> payButton;
    Ref<RewardPanel> rewardPanel;

protected:
    void whenCreated() override;

private:
    void showButtons(const Params& parameters);
    void showTexts(const Params& parameters);
    void fitWidth();
    void fitHeight();

    bool _closeOnOk = true;
    bool _lockedOkBtn = false;
};

} // namespace tw
