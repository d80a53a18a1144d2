#include "base/Fields.h"

namespace tw::detail {

template const Type& onlyInstance<Described<std::string>>();
template const Type& onlyInstance<Described<std::optional<std::string>>>();
template const Type& onlyInstance<Described<std::optional<int>>>();
template const Type& onlyInstance<Described<List<std::string>>>();
template const Type& onlyInstance<Described<List<int>>>();
template const Type& onlyInstance<Described<StringMap<std::string>>>();
template const Type& onlyInstance<Described<StringMap<int>>>();

} // namespace tw::detail
