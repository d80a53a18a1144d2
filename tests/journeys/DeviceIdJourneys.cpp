// The id by which the servers know the player, damaged in its file: the copy that start-up keeps brings the player
// back.
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/core/platform/DeviceIdentity.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/server/IServer.h"
#include "support/game/Journey.h"

#include <filesystem>

namespace tw {
namespace {

// The order matters: PrintToString uses the value as an index into its table of names, so a new
// kind needs its name at the same position there.
enum class Damage { Emptied, Garbled, Removed };

struct DeviceIdCase {
    Damage damage;
    bool copyIsSound;
};

std::string PrintToString(const DeviceIdCase& test) {
    const char* damages[] = {"Emptied", "Garbled", "Removed"};
    return std::string(damages[static_cast<int>(test.damage)]) + (test.copyIsSound ? "WithACopy" : "WithoutACopy");
}

class DamagedDeviceId : public Journey, public testing::WithParamInterface<DeviceIdCase> {
protected:
    static std::string idFile() { return Device::dataFolder() + "/device_id"; }

    void damageTheId() {
        switch (GetParam().damage) {
        case Damage::Emptied:
            Files::write(idFile(), "");
            break;
        case Damage::Garbled:
            // The length is given by hand and counts the fourteen characters plus the literal's
            // closing zero, so the garbled content ends in a zero byte as well.
            Files::write(idFile(), std::string("\x9c\x01 not an id \xff", 15));
            break;
        case Damage::Removed:
            std::filesystem::remove(idFile());
            break;
        }
    }

    std::string loggedInAs() const { return service<IServer>()->userId(); }

    /// The ids that went to the lobby.
    std::vector<std::string> sentIds() {
        std::vector<std::string> ids;
        for (const standin::Request& login : standin().requests("/social/application")) {
            ids.push_back(login.body.value("md_id", ""));
        }
        return ids;
    }
};

TEST_P(DamagedDeviceId, BringsThePlayerBackWheneverTheCopyIsSound) {
    start();
    const std::string player = loggedInAs();
    const std::string id = Device::id();
    // The files are changed while no client runs, so the next start is the first to meet the
    // damage.
    closeClient();
    damageTheId();
    if (!GetParam().copyIsSound) {
        const std::string copy = Device::dataFolder() + "/data/" + DeviceIdentity::CopyFile;
        // An unsound copy takes two forms: beside a garbled id it is overwritten with other text,
        // beside an emptied or removed id it is deleted.
        if (GetParam().damage == Damage::Garbled) {
            Files::write(copy, "bm90IGVuY2lwaGVyZWQ=");
        } else {
            std::filesystem::remove(copy);
        }
    }
    // Without this, sentIds() would also return the login of the first start, whose id differs
    // from Device::id() once a new one is made.
    standin().clearTraffic();
    start();

    // The comparison with the flag works both ways: a sound copy must give the same player, and
    // without one the login must end at somebody else.
    EXPECT_EQ(loggedInAs() == player, GetParam().copyIsSound);
    EXPECT_EQ(Device::id() == id, GetParam().copyIsSound);
    for (const std::string& sent : sentIds()) {
        EXPECT_TRUE(Device::isWellFormedId(sent)) << sent;
        EXPECT_EQ(sent, Device::id());
    }
    EXPECT_THAT(logText(), testing::HasSubstr(GetParam().copyIsSound ? "restored from" : "a new id is made"));

    // A further launch with the files left alone shows that the id was stored and not just held in
    // memory.
    relaunch();
    EXPECT_EQ(Device::id() == id, GetParam().copyIsSound) << "the id that was made or restored stays";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedDeviceId,
                         testing::Values(DeviceIdCase{Damage::Emptied, true}, DeviceIdCase{Damage::Garbled, true},
                                         DeviceIdCase{Damage::Removed, true}, DeviceIdCase{Damage::Emptied, false},
                                         DeviceIdCase{Damage::Garbled, false}, DeviceIdCase{Damage::Removed, false}),
                         [](const auto& info) { return PrintToString(info.param); });

} // namespace
} // namespace tw
