#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "game/server/models/IServerModel.h"

#include <optional>
#include <string>

namespace tw {

struct RecompenseHelper;

/// The tournament requests, and the places at which the player was last seen.
class ITournamentModel : public virtual IServerModel {
public:
    Event<> onTournamentChange;

    /// Takes the refusal's type, so that the preview can say why the player is not in; a success shows in the document.
    virtual void enter(const std::string& id, Action<const std::string&> onRefused) = 0;
    /// A refusal calls nothing.
    virtual void claim(const std::string& id, Action<const Ptr<RecompenseHelper>&> onDone) = 0;

    virtual std::optional<int> place(const std::string& id) = 0;
    /// In memory only, until `save`.
    virtual void place(const std::string& id, int place) = 0;
    /// Writes the places of these tournaments to the device, and forgets the others.
    virtual void save(const List<std::string>& active) = 0;
};

} // namespace tw
