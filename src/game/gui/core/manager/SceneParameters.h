#pragma once

#include "base/List.h"

#include <string>

namespace tw {

/// Switches that a screen's entry in the scene map applies to its loaded scenes. Unknown ones do nothing.
namespace SceneParameters {

inline constexpr char LandmarkParam[] = "landmark";
inline constexpr char LandmarkObjectName[] = "Landmark";

void setParameters(const List<std::string>& parameters);
/// Parted by commas.
void setParameters(std::string_view parameters);
void setParameter(std::string_view parameter);

} // namespace SceneParameters

} // namespace tw
