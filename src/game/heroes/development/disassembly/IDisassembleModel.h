#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

#include <string>

namespace tw {

struct GODevouredPrepareInfo;
struct PlayerHero;

/// Disassembly consumes one hero, the victim, into another. The server, which calls it "devour", sets its terms.
class IDisassembleModel : public virtual IServerModel {
public:
    /// The terms of the pair that was last asked about.
    Event<const Ptr<GODevouredPrepareInfo>&> OnDevourcePrepare;
    /// (before, after), as the hero collection raises it.
    Event<const Ptr<PlayerHero>&, const Ptr<PlayerHero>&> onHeroUpdated;

    virtual void getPrepareCard(const std::string& receiverId, const std::string& victimId) = 0;
    /// `onDone` tells whether the server carried it out.
    virtual void setDevour(const std::string& receiverId, const std::string& victimId, Action<bool> onDone = {}) = 0;

    /// The possible receivers and victims, by rarity, faction and id.
    virtual List<Ptr<PlayerHero>> taketoDisassebleCard() const = 0;
    virtual List<Ptr<PlayerHero>> takefromDisassebleCard() const = 0;

    /// Whether the player owns more heroes than `minCountDisassemble`.
    virtual bool canDisassemble() const = 0;
    virtual int minCountDisassemble() const = 0;
    /// How many times the warning before a disassembly is shown.
    virtual int minWarningCount() const = 0;
};

} // namespace tw
