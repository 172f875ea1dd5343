#include "multiplayer/lobby/lobby_tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "creature/parts/poison_controller.h"
#include "multiplayer/match/new_monstr_control.h"
#include "net/session/ping_to_servers.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

namespace vantrel::multiplayer {
namespace {

std::vector<float> Package() { return LobbyTuning::Write(ServerTunedValues{}, 10, 255, 255, "10.0.0.7", 3); }

TEST(LobbyTuning, APackageReadsBackWithItsAddressAndHalvesRoundToEven) {
    auto data = Package();
    ASSERT_EQ(data.size(), LobbyTuning::kValues);
    data[13] = 2.5f;   // discharge recharge
    data[14] = 3.5f;   // dart recharge
    data[2] = 900.0f;  // stacked tail parts: clamped to a byte's range
    data[16] = 1e20f;  // clamped before the conversion
    const auto t = LobbyTuning::Read(data);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->values.dischargeRecharge, 2);
    EXPECT_EQ(t->values.dartRecharge, 4);
    EXPECT_EQ(t->values.targetCountPartHvost, 255);
    EXPECT_EQ(t->values.poisonRecharge, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(t->address, "10.0.0.7");
    EXPECT_EQ(t->slot, 3);
    EXPECT_EQ(t->poisonEffects, 10);
}

TEST(LobbyTuning, BadPackagesAndAddressesAreDropped) {
    auto shortPackage = Package();
    shortPackage.pop_back();
    EXPECT_FALSE(LobbyTuning::Read(shortPackage));
    auto notFinite = Package();
    notFinite[8] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(LobbyTuning::Read(notFinite));
    // No address (all octets 0) and octets out of range read as none, the values still count.
    EXPECT_TRUE(LobbyTuning::Read(LobbyTuning::Write(ServerTunedValues{}, 1, 1, 1, "", 0))->address.empty());
    auto wide = Package();
    wide[19] = 300.0f;
    EXPECT_TRUE(LobbyTuning::Read(wide)->address.empty());
}

class LobbyTuningApplied : public storage_test::ScratchStore {};

// A package reaches the owners and is stored once; the same package again writes nothing, and an
// address the client already lists is not appended again.
TEST_F(LobbyTuningApplied, APackageReachesItsOwnersAndANewAddressIsAppendedOnce) {
    using MyFramework::MyPlayerPrefs;
    using MyFramework::Network::PingToServers;
    ServerTunedValues values;
    values.poisonMaxDamage = 123.0f;
    values.maxDamageRoActive = 456.0f;
    values.poisonRecharge = 3;
    const auto read = [&](const std::string& address, std::int32_t slot) {
        return *LobbyTuning::Read(LobbyTuning::Write(values, 4, 5, 6, address, slot));
    };
    EXPECT_TRUE(LobbyTuning::Apply(read("127.0.0.7", 2)));
    EXPECT_EQ(PoisonController::maxDamage, 123.0f);
    EXPECT_EQ(PoisonController::recharge, 3);
    EXPECT_EQ(NewMonstrControl::maxDamageRoActive, 456.0f);
    EXPECT_EQ(PoisonController::maxCountActiveOnClient, 4);
    EXPECT_EQ(PingToServers::advIp, (std::vector<std::string>{"127.0.0.7"}));
    EXPECT_EQ(MyPlayerPrefs::GetString("PingToServers.advIp2", ""), "127.0.0.7");
    EXPECT_EQ(MyPlayerPrefs::GetFloat("maxDamageRoActive", 0.0f), 456.0f);

    MyPlayerPrefs::SetFloat("maxDamageRoActive", 1.0f);  // a store would put 456 back
    EXPECT_FALSE(LobbyTuning::Apply(read("127.0.0.7", 2)));
    EXPECT_FALSE(LobbyTuning::Apply(read("", 0)));
    EXPECT_EQ(MyPlayerPrefs::GetFloat("maxDamageRoActive", 0.0f), 1.0f);

    EXPECT_TRUE(LobbyTuning::Apply(read("127.0.0.8", 3)));
    EXPECT_FALSE(LobbyTuning::Apply(read("127.0.0.8", 4)));
    EXPECT_EQ(PingToServers::advIp, (std::vector<std::string>{"127.0.0.7", "127.0.0.8"}));
    EXPECT_FALSE(MyPlayerPrefs::HasKey("PingToServers.advIp4"));
}

}  // namespace
}  // namespace vantrel::multiplayer
