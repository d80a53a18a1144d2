#pragma once

#include "base/OrderedMap.h"

#include <any>
#include <optional>

namespace tw {

enum class GlobalBufferType {
    LastEnemyParty = 0,
    IsUserInChat = 1,
    LastTimeTalkSkipClick = 2,
    SkipAllTalkActionsInSequience = 3,
};

/// A few process-wide values that features leave for each other.
class IGlobalBuffer : public virtual Object {
public:
    virtual void setDataOfType(GlobalBufferType type, std::any value) = 0;
    virtual void removeFromBuffer(GlobalBufferType type) = 0;

    /// Absent when nothing is stored or the value is not exactly a `T`.
    template <class T>
    std::optional<T> getDataOfType(GlobalBufferType type) const {
        const T* value = std::any_cast<T>(find(type));
        return value ? std::optional<T>(*value) : std::nullopt;
    }

protected:
    virtual const std::any* find(GlobalBufferType type) const = 0;
};

class GlobalBuffer final : public IGlobalBuffer {
public:
    void setDataOfType(GlobalBufferType type, std::any value) override { _data.set(type, std::move(value)); }
    void removeFromBuffer(GlobalBufferType type) override { _data.erase(type); }

private:
    const std::any* find(GlobalBufferType type) const override { return _data.find(type); }

    OrderedMap<GlobalBufferType, std::any> _data;
};

} // namespace tw
