#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The badges, the toasts and the news feed.
class NotificationServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The toasts and their containers.
void installNotificationComponents();

} // namespace tw
