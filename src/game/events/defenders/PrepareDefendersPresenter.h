#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class IDefendersScreenModel;
class IGUIManager;
class PrepareDefendersWindow;

/// One change of the defence team: composing starts when the window opens and ends when it closes.
class PrepareDefendersPresenter : public virtual Object {
public:
    explicit PrepareDefendersPresenter(Ptr<IGUIManager> guiManager);

    void init();
    void Dispose();

private:
    /// The weight counts to its new value, or jumps there when `instant`.
    void refresh(bool instant = false);
    void accept();

    Ptr<IGUIManager> _guiManager;
    LazyInjection<IDefendersScreenModel> _model;
    Ref<PrepareDefendersWindow> _view;
    bool _isInited = false;
};

} // namespace tw
