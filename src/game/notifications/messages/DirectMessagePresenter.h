#pragma once

#include "game/core/ioc/TheGame.h"

#include <optional>

namespace tw {

class IDirectMessageWindow;
class ILocalization;
class IRecompenseAccruer;
class IServer;
struct DirectMessage;

/// Shows a message that the server has left for the player, and marks it read or claims its rewards.
class DirectMessagePresenter : public virtual Object {
public:
    /// Without an id, the server is told nothing.
    void show(const std::optional<std::string>& messageId, const Ptr<DirectMessage>& message);

private:
    void onContinueClick();
    void onClaimButtonClick();

    LazyInjection<IServer> _server;
    LazyInjection<ILocalization> _localization;
    LazyInjection<IRecompenseAccruer> _recompenseAccruer;
    Ref<IDirectMessageWindow> _view;
    std::string _messageId;
};

} // namespace tw
