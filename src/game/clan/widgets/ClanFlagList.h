#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class FlagItem;
class IClanHelper;

/// A picker of country flags, one copy of its hidden `flag` for each country. One flag is always selected once it is
/// filled.
class ClanFlagList : public Component {
    TW_CLASS(ClanFlagList, Component);

    Event<const std::string&> onFlagSelected;

    void updateFlagList(const List<std::string>& ids);
    /// An id that is not listed selects the first flag.
    void selectFlag(const std::string& flagId);
    /// Empty while none is selected.
    std::string selectedFlag() const;

private:
    Ref<FlagItem> flag;
    Ref<FlagItem> _currentSelectedFlag;
    OrderedMap<std::string, Ref<FlagItem>> _flags;
    LazyInjection<IClanHelper> _clanHelper;
};

} // namespace tw
