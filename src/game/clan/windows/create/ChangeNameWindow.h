#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class InputField;
class PayElement;
class Text;
struct RecompenseHelper;

/// The paid rename of a clan or of a player: an input with the current name and a pay button. It only collects the
/// name; its host sends it. A host makes its own copy under itself on first use (`copyUnder`), and shows it again for
/// each rename; the interface manager never sees it.
class ChangeNameWindow : public GUIDialog {
    TW_CLASS(ChangeNameWindow, GUIDialog);

    /// The name as typed.
    Event<const std::string&> onNameChange;

    void setCurrentName(const std::string& name);
    void setPrice(const Ptr<RecompenseHelper>& price);
    /// "clan" or "profile": picks the title and the description.
    void setStateLoc(const std::string& state);
    /// A copy of the template, on top of the host's other children.
    static Ref<ChangeNameWindow> copyUnder(const Ref<ChangeNameWindow>& original, ObjectArg host);

    /// Starts without the loading sign of an earlier rename, with the name shown from its start.
    void show() override;
    using GUIDialog::show;
    void closeClick() { hide(); }

    /// Differs from the name it opened with and is not blank.
    bool isNameAcceptable() const;

protected:
    void whenCreated() override;

private:
    void frameUpdate() override;
    void confirm();

    Ref<InputField> _clanNameInput;
    Ref<Text> _titleText;
    Ref<Text> _descText;
    Ref<PayElement> _changeName;
    Ref<Button> _changeNameBtn;
    Ref<Image> _activeBtnImage;
    Ref<Button> _cancel;
    Ref<Button> _back;
    bool _isNameChange = false;
    std::string _startName;
};

} // namespace tw
