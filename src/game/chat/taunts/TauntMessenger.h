#pragma once

#include "engine/scene/Component.h"

namespace tw {

enum class MessageSource;

/// Shows the taunts of one source in a bubble beside its view.
class TauntMessenger : public Component {
public:
    static Ref<TauntMessenger> append(ObjectArg target, MessageSource type, const std::string& sourceId);

    void changeSourceId(const std::string& sourceId);
    void setCanShow(bool canShow);
};

} // namespace tw
