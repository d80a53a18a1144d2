#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The sequence importer and its cache of documents.
class SequenceServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The players of sequences, and everything that a shot's template can hold.
void installSequences();

} // namespace tw
