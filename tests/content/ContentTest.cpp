#include "app/Components.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace tw {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryFileLoads) {
    installGameComponents();
    for (const std::string& fault : Assets::checkAll()) {
        ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace tw
