/*
 * Registers five calls with different signatures through the builder and compares the finished
 * table with the ids, parameter kinds and flags expected of it. A second test gives the builder
 * ids out of sequence and expects an exception. No session is involved, because the table is built
 * from member pointers alone.
 */
#include "net/objects/method_table.h"

#include <gtest/gtest.h>

#include "net/objects/network_object.h"

namespace MyFramework::Network {
namespace {

class FiveCalls : public NetworkObject {
public:
    void A() {}
    void B(std::int16_t) {}
    void C(const std::string&, bool) {}
    void D(const std::vector<float>&) {}
    void E(std::uint8_t, std::int32_t) {}
};

TEST(MethodTable, OwnCallsComeFirstAndTheTenBuiltInsFollow) {
    const MethodTable table = MethodTableBuilder<FiveCalls>()
                                  .Add(0, &FiveCalls::A, "A", SendPermission::All)
                                  .Add(1, &FiveCalls::B, "B", SendPermission::ServerOnly, 3)
                                  .Add(2, &FiveCalls::C, "C", SendPermission::ClientOnly, 0, true)
                                  .Add(3, &FiveCalls::D, "D", SendPermission::All)
                                  .Add(4, &FiveCalls::E, "E", SendPermission::All)
                                  .Build();
    // The five own calls take ids 0 to 4 and the ten built-in ones 5 to 14, so the first built-in
    // is 5, destroy is 13 and lastSend is 14.
    ASSERT_EQ(table.Size(), 15u);
    EXPECT_EQ(table.builtIns.lastSend, 14);
    EXPECT_EQ(table.builtIns.destroy, 13);
    EXPECT_EQ(table.builtIns.afterCreateInt, 5);
    // An id must equal its position in methods.
    for (std::size_t i = 0; i < table.Size(); ++i) EXPECT_EQ(table.methods[i].id, i);
    EXPECT_EQ(table.methods[2].parameterTypes, (std::vector<ParameterKind>{ParameterKind::String, ParameterKind::Bool}));
    EXPECT_EQ(table.methods[1].secondsToSkip, 3);
    EXPECT_TRUE(table.methods[2].newReplacesOld);
    EXPECT_TRUE(table.methods[13].isDestroy);
    EXPECT_EQ(table.methods[14].name, "LastUpdate");
    EXPECT_TRUE(table.methods[14].newReplacesOld);
    EXPECT_EQ(table.methods[13].sendPermission, SendPermission::ServerOnly);
}

TEST(MethodTable, GapsAndRepeatsAreRefusedAtRegistration) {
    // Ids have to start at 0 and rise by one. Add itself throws here, as Build is never called.
    EXPECT_THROW(MethodTableBuilder<FiveCalls>().Add(1, &FiveCalls::A, "A", SendPermission::All), std::logic_error);
    EXPECT_THROW(MethodTableBuilder<FiveCalls>().Add(0, &FiveCalls::A, "A", SendPermission::All).Add(0, &FiveCalls::B, "B", SendPermission::All),
                 std::logic_error);
}

}  // namespace
}  // namespace MyFramework::Network
