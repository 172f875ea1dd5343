/*
 * Runs the creature library against a scratch store. A test calls Open to choose the slot and its
 * best total, Store to save creatures, and LoadLibrary to read them; only then does it ask for
 * rows, details, copies or removals. Creatures stored after a load are picked up by loading again.
 * Messages to the player arrive as keys in toasts, which several tests compare whole. The tests
 * without the fixture check the static helpers for totals, byte arrays and picture sizes.
 */
#include "storage/library/library_creatures.h"

#include "creature/model/part_catalogue.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"

#include "platform/files/file_io.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <unistd.h>

#include <string>
#include <vector>

using namespace vantrel;

namespace {

/// A scratch store in one slot whose best total is `best`, and a library that records its toasts.
class Library : public storage_test::ScratchStore {
protected:
    void Open(int slot, std::int32_t best) {
        SavesManager::SetTypeGame(slot);
        SavesManager::mainData().SetNewTotal(best, slot);
        // The hook copies each key into a string, since a view need not outlive the call. It holds
        // this, so the library must not be used beyond the fixture.
        library = LibraryCreatures(LibraryHooks{.toast = [this](std::string_view key) { toasts.emplace_back(key); }});
    }
    /// Stores a creature worth `total` DNA, last saved at `lastTime`.
    void Store(std::int32_t planet, std::int32_t total, std::int32_t lastTime, const std::string& name = "Жук") {
        // The slot decides whether a multiplayer creature is made, so Open has to run before
        // Store.
        Creature creature = Creature::GetSimpleCreature(planet, SavesManager::IsMultiplayer());
        creature.statistic.totalDnk = total;
        creature.statistic.lastTime = lastTime;
        creature.SetName(name);
        SavesManager::SaveCreatue(creature, planet);
    }
    // Turns the rows into planet numbers, with 0 for a row that has no entry. That is the gap
    // between the groups, so tests must not store a creature on planet 0.
    std::vector<std::int32_t> RowPlanets() const {
        std::vector<std::int32_t> planets;
        for (const LibraryRow& row : library.Rows()) planets.push_back(row.entry == nullptr ? 0 : row.entry->planet());
        return planets;
    }
    LibraryCreatures library;
    std::vector<std::string> toasts;
};

TEST_F(Library, ListsPlanetCreaturesThenAGapThenLibraryCreaturesEachNewestFirst) {
    Open(SavesManager::SingleGameSave, 1000);
    Store(5, 100, 10);
    Store(-7, 100, 40);
    Store(6, 100, 30);
    Store(-8, 100, 20);
    library.LoadLibrary();
    // Planet 6 (time 30) comes before 5 (time 10), then the gap, then -7 (40) before -8 (20).
    // Although -7 is the newest of all, it stays in the second group.
    EXPECT_EQ(RowPlanets(), (std::vector<std::int32_t>{6, 5, 0, -7, -8}));
}

TEST_F(Library, TheMultiplayerSlotListsOneGroup) {
    Open(SavesManager::MultiplayerSave, 1000);
    Store(5, 100, 10);
    Store(9, 100, 40);
    library.LoadLibrary();
    // Newest first again, and no 0 in the list, so no gap row.
    EXPECT_EQ(RowPlanets(), (std::vector<std::int32_t>{9, 5}));
}

TEST_F(Library, TheLastPlayableCreatureStaysAndTheNewestPlayableOneTakesOverTheCurrent) {
    Open(SavesManager::SingleGameSave, 100);
    Store(5, 100, 10);
    Store(-7, 90'000, 50);  // far beyond the best total: not playable
    library.LoadLibrary();
    ASSERT_EQ(library.allCreatures().size(), 2u);
    // The best total is 100 and -7 is worth 90,000, so 5 is the only playable creature and its
    // removal is refused with a message.
    EXPECT_FALSE(library.CanDelete(library.EntryOf(5)->creatureContainer->creature));
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(LibraryCreatures::kCannotDeleteKey)});

    Store(-8, 100, 30);
    Store(6, 100, 20);
    library.LoadLibrary();
    // Planet 5 is made the current one, so removing it forces the library to choose another. The
    // playable ones left are -8 (time 30) and 6 (time 20).
    SavesManager::SetPlanet0101(5);
    const Creature& current = library.EntryOf(5)->creatureContainer->creature;
    ASSERT_TRUE(library.CanDelete(current));
    library.Remove(*library.EntryOf(5)->creatureContainer);
    EXPECT_EQ(library.EntryOf(5), nullptr);
    EXPECT_FALSE(SavesManager::HasCreature(5));
    EXPECT_EQ(SavesManager::GetPlanet(), -8);  // the newest playable, not the unplayable -7
}

TEST_F(Library, ACreatureBeyondTheMarginCannotPlayButMayJoinAMatchWithAWarning) {
    struct Case {
        int slot;
        bool playEnabled;
        std::string_view key;
    };
    // The same creature is not playable in either slot, but multiplayer leaves the button enabled
    // and shows a different key.
    for (const Case& c : {Case{SavesManager::SingleGameSave, false, LibraryCreatures::kCannotPlayKey},
                          Case{SavesManager::MultiplayerSave, true, LibraryCreatures::kCannotFullyPlayKey}}) {
        SCOPED_TRACE(c.slot);
        Open(c.slot, 1000);
        Store(3, 1000, 10, "Лучший");
        Store(4, 4500, 20);
        library.LoadLibrary();
        const LibraryDetail detail = library.Describe(*library.EntryOf(4)->creatureContainer);
        EXPECT_FALSE(detail.playable);
        EXPECT_EQ(detail.playEnabled, c.playEnabled);
        EXPECT_EQ(detail.errorKey, c.key);
        // The value is the distance to the best total, 4500 - 1000 = 3500, with its thousands set
        // apart.
        EXPECT_EQ(detail.errorValue, "3 500");
        ASSERT_TRUE(detail.bestPlanet.has_value());
        EXPECT_EQ(*detail.bestPlanet, 3);
        EXPECT_EQ(detail.bestName, "Лучший");
        EXPECT_TRUE(library.Describe(*library.EntryOf(3)->creatureContainer).playEnabled);
    }
}

TEST_F(Library, AStarterCreatureStandsInForAMissingBestOnlyWhileTheLibraryHasRoom) {
    Open(SavesManager::MultiplayerSave, 0);
    Store(4, 90'000, 20);
    library.LoadLibrary();
    // The only creature is worth 90,000 against a best total of 0, so none is playable. Describe
    // then creates a starter creature and stores it, which takes the list from one to two.
    LibraryDetail detail = library.Describe(*library.EntryOf(4)->creatureContainer);
    ASSERT_TRUE(detail.bestPlanet.has_value());
    EXPECT_EQ(library.allCreatures().size(), 2u);
    EXPECT_TRUE(SavesManager::HasCreature(*detail.bestPlanet));

    // Fills the slot to its limit with creatures that are all too strong to play.
    for (std::int32_t planet = 100; SavesManager::GetCountAllLibraryCreature(2) < SavesManager::maxCountCreature; ++planet) {
        Store(planet, 90'000, 1);
    }
    // Deleting the starter frees one place and planet 99 takes it, so the count is back at the
    // limit with nothing playable. The loop began at 100, so 99 is a new creature and overwrites
    // none.
    SavesManager::DeleteCreature(*detail.bestPlanet);
    Store(99, 90'000, 1);
    library.LoadLibrary();
    // Clears earlier messages so that the comparison below sees only those from Describe.
    toasts.clear();
    detail = library.Describe(*library.EntryOf(4)->creatureContainer);
    EXPECT_FALSE(detail.bestPlanet.has_value());
    EXPECT_EQ(SavesManager::GetCountAllLibraryCreature(2), SavesManager::maxCountCreature);
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(LibraryCreatures::kFullKey)});
    // A full library refuses a copy as well, and the caller must expect null.
    EXPECT_EQ(library.CopyCreature(*library.EntryOf(4)->creatureContainer), nullptr);
}

TEST_F(Library, ACopyIsANewLibraryCreatureAndARenameIsStored) {
    Open(SavesManager::SingleGameSave, 1000);
    Store(5, 100, 10, "Жук");
    library.LoadLibrary();
    // The copy is in the list straight away, without another LoadLibrary, and gets a library
    // planet number although its source sits on planet 5.
    const auto copy = library.CopyCreature(*library.EntryOf(5)->creatureContainer);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(SavesManager::IsLibrary(copy->creature.planet));
    EXPECT_EQ(SavesManager::GetNameCreature(copy->creature.planet), "Жук");
    EXPECT_EQ(library.allCreatures().size(), 2u);
    EXPECT_EQ(toasts.back(), LibraryCreatures::kAddedKey);

    const std::string renamed = library.RenameCreature("Краб", *copy);
    EXPECT_EQ(renamed, "Краб");
    EXPECT_EQ(SavesManager::GetNameCreature(copy->creature.planet), "Краб");
    // An empty name asks for a generated one. The return value is the name that was really stored,
    // so callers should show that and not their own input.
    const std::string generated = library.RenameCreature("", *library.EntryOf(5)->creatureContainer);
    EXPECT_FALSE(generated.empty());
    EXPECT_EQ(SavesManager::GetNameCreature(5), generated);
}

TEST(LibraryTotals, CountFreeDnaFromZeroAndStayBelowTheIntLimit) {
    // There is no fixture here, so the test names the tables folder itself before it asks for the
    // catalogue.
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    const Cube& first = ChastiTela::Current().objCube.at(0);
    ChastParameters part = ChastParameters();
    // Part ids start at 1 while the catalogue index starts at 0, so id 1 is priced by
    // objCube.at(0).
    part.id = 1;
    part.level = 1;
    EXPECT_EQ(LibraryCreatures::GetTotalDNK(-50, {}), 0);
    EXPECT_EQ(LibraryCreatures::GetTotalDNK(10, {part}), 10 + first.dnk);
    // The cap is one below the largest int, so even 2147483647 with no parts added would be
    // brought down.
    EXPECT_EQ(LibraryCreatures::GetTotalDNK(2147483647, {part}), 2147483646);
}

TEST(LibraryTotals, TheDnaSyncMeetsTheBestWorthFromBelowAndAboveButNotBelowZero) {
    struct Case {
        std::int32_t freeDnk, own, best, synced;
    };
    // The result is free + best - own, held between 0 and 2147483646. So 100 + 1500 - 1000 gives
    // 600, and 100 + 1000 - 1500 would be -400 and becomes 0. The last case adds up to more than
    // 32 bits can hold, so the sum needs a wider type before it is capped.
    for (const Case c : {Case{100, 1000, 1500, 600}, Case{700, 1500, 1000, 200}, Case{100, 1500, 1000, 0}, Case{40, 900, 900, 40},
                         Case{2147483000, 0, 2147483646, 2147483646}}) {
        EXPECT_EQ(LibraryCreatures::SyncedFreeDnk(c.freeDnk, c.own, c.best), c.synced)
            << c.freeDnk << " free, worth " << c.own << ", best " << c.best;
    }
}

TEST(LibraryBytes, EqualOnlyWhenBothArePresentAndMatch) {
    const std::vector<std::uint8_t> a{1, 2, 3}, b{1, 2, 3}, c{1, 2}, d{1, 2, 4};
    EXPECT_TRUE(LibraryCreatures::EqaulArray(&a, &b));
    EXPECT_FALSE(LibraryCreatures::EqaulArray(&a, &c));
    EXPECT_FALSE(LibraryCreatures::EqaulArray(&a, &d));
    // A missing array equals nothing that is present, and must not be read.
    EXPECT_FALSE(LibraryCreatures::EqaulArray(nullptr, &a));
}

TEST(LibraryPictures, TheWidthGrowsInStepsOfEightyWithTheRecord) {
    // The sizes 2157 and 2158, and 8635 and 8636, lie on either side of a step. 50000 shows that
    // the width stops at 1920 however long the record is.
    const std::pair<std::size_t, int> cases[] = {{0, 880},     {300, 880},   {2157, 880},  {2158, 960},
                                                 {8635, 1840}, {8636, 1920}, {50000, 1920}};
    for (const auto& [bytes, width] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(LibraryCreatures::GetImageWidth(std::vector<std::uint8_t>(bytes)), width);
    }
}

TEST(LibraryPictures, OnlySquarePicturesOfACreatureSizeOrOfNoReportedSizeAreTried) {
    const auto folder = std::filesystem::temp_directory_path() / ("library-sizes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // 840 is square but falls between the steps of 80, 2000 is above the largest width, and 800
    // passes although GetImageWidth starts at 880.
    const std::tuple<int, int, bool> cases[] = {{800, 800, true},   {880, 880, true},  {1920, 1920, true},
                                                {1000, 800, false}, {840, 840, false}, {2000, 2000, false}};
    for (const auto& [w, h, accepted] : cases) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto path = folder / "p.png";
        ASSERT_TRUE(platform::WriteFileAtomically(path, platform::EncodePng(platform::Image(w, h))));
        EXPECT_EQ(LibraryCreatures::IsCreature(path), accepted);
    }
    // A file whose size cannot be read is still accepted for a try, so true does not promise a
    // creature inside; a missing file is refused.
    const auto unreported = folder / "q.png";
    ASSERT_TRUE(platform::WriteFileAtomically(unreported, std::string_view("no header here")));
    EXPECT_TRUE(LibraryCreatures::IsCreature(unreported));
    EXPECT_FALSE(LibraryCreatures::IsCreature(folder / "missing.png"));
    std::filesystem::remove_all(folder);
}

}  // namespace
