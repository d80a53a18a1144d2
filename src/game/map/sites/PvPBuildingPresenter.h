#pragma once

#include "base/Ptr.h"

namespace tw {

class IPvPBuildingModel;

/// Runs the window of one site.
class PvPBuildingPresenter : public virtual Object {
public:
    /// Once the preview of the model has been answered.
    static void open(const Ptr<IPvPBuildingModel>& model);
    /// What a site pays, and the level that unlocks it.
    static void openLocked(const std::string& buildingId);
};

} // namespace tw
