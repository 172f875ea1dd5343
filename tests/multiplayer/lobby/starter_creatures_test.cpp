/*
 * Builds both built-in starter creatures for either kind of slot and checks that their records
 * still decode. The shipped tables and the part catalogue are shared state and must be in place
 * before a creature is made.
 */
#include "multiplayer/lobby/starter_creatures.h"

#include <gtest/gtest.h>

#include "creature/model/part_catalogue.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

namespace vantrel::multiplayer {
namespace {

TEST(StarterCreatures, BothRecordsReadAsCreaturesWithTheirPartsAndTheSlotsDna) {
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    ChastiTela::SetCurrent(ChastiTela::FromTemplates());
    // The exact sizes reveal a record that was shortened or edited by accident.
    EXPECT_EQ(StarterRecord(0).size(), 159u);
    EXPECT_EQ(StarterRecord(1).size(), 160u);
    for (int index : {0, 1}) {
        for (bool multiplayer : {true, false}) {
            const Creature creature = NewStarterCreature(index, multiplayer);
            // The DNA depends on the slot and not on the record: 20 in multiplayer, 10 otherwise.
            EXPECT_EQ(creature.statistic.dnk, multiplayer ? 20 : 10);
            ASSERT_FALSE(creature.chast.empty()) << "a starter creature has its parts";
            for (const auto& part : creature.chast) EXPECT_EQ(part.hasMirror, ChastParameters::Mirror::Mirror_tempOff);
            EXPECT_FALSE(creature.name().empty());
        }
    }
}

}  // namespace
}  // namespace vantrel::multiplayer
