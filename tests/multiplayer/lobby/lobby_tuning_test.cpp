#include "multiplayer/lobby/lobby_tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/session/ping_to_servers.h"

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

}  // namespace
}  // namespace vantrel::multiplayer
