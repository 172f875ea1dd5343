// The moderator's console without a network: its three forms, the private names it keeps on
// this device, and how it reads and shows totals.
#include "content/scenes/moderator_console.h"

#include <filesystem>

#include "content/ui/widget_builders.h"
#include "framework/text/localization.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

using MyFramework::MyPlayerPrefs;

// The same bytes go into View and into StoredName, so a name kept by one console can be found
// again by another.
const std::vector<std::uint8_t> kTarget = {'e', 'e', 'l', '7'};

class ModeratorConsoleForms : public engine_test::RuntimeFixture {
protected:
    // Configure comes before Load, so the preferences are read from this test's own empty folder
    // and no private name exists at the start.
    ModeratorConsoleForms() {
        folder = storage_test::ScratchFolder("moderator-console");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyPlayerPrefs::Load();
        canvas = &ScreenCanvas(world()).Object();
    }
    ~ModeratorConsoleForms() override {
        MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    // A reference whose object is gone counts as not shown, because TryGet is tested before
    // ActiveSelf is asked.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object.TryGet() && object.TryGet()->ActiveSelf(); }

    std::filesystem::path folder;
    engine::Object* canvas = nullptr;
};

TEST_F(ModeratorConsoleForms, TheLobbyFormShowsTheReportedDaysAndTheReducedFormOnlyNickIdAndName) {
    ModeratorConsole& console = BuildModeratorConsole(*canvas, true);
    EXPECT_FALSE(console.Shown()) << "built hidden";
    // The days select an option in each list: 2 stays 2, while 9 lies past the end and is held at
    // 5, the last one.
    console.View(2, 9, "Eel", kTarget);
    ASSERT_TRUE(console.Shown());
    EXPECT_EQ(console.nick.TryGet()->GetText(), "Eel");
    EXPECT_EQ(console.dayBanSet.TryGet()->Value(), 2);
    EXPECT_EQ(console.dayMuteSet.TryGet()->Value(), 5) << "days past the last option show as the last";
    EXPECT_EQ(console.userIDName.TryGet()->GetText(), MyFramework::LocalizedText("Not named"));

    // The shorter overload is called while the fuller form is still open, so it has to hide
    // whatever rows that form left visible.
    console.View("Kit", kTarget);
    for (const auto* row : {&console.banRow, &console.muteRow, &console.totalRow, &console.creatureRow, &console.kickButton,
                            &console.aplButton, &console.analysisButton})
        EXPECT_FALSE(Shown(*row)) << (*row).TryGet()->Name();
    EXPECT_EQ(console.nick.TryGet()->GetText(), "Kit");
    EXPECT_FALSE(console.userID.TryGet()->GetText().empty());
    console.Close();
    EXPECT_FALSE(console.Shown());
}

TEST_F(ModeratorConsoleForms, APrivateNameOutlivesTheProgramAndAnEmptyOneIsForgotten) {
    {
        ModeratorConsole& console = BuildModeratorConsole(*canvas, false);
        console.View(0, 0, "Eel", kTarget);
        // Setting the text without notifying keeps the field's change handler out of it, so the
        // name can reach the store only through Close.
        console.userIDName.TryGet()->SetTextWithoutNotify("Old friend");
        console.Close();  // closing keeps what was typed, as Return would
    }
    // Closing and loading again stands in for a restart: the name must now come back from the
    // files, not from memory.
    MyPlayerPrefs::Close();
    MyPlayerPrefs::Load();
    EXPECT_EQ(ModeratorConsole::StoredName(kTarget), "Old friend");
    ModeratorConsole& again = BuildModeratorConsole(*canvas, false);
    again.View(0, 0, "Eel", kTarget);
    EXPECT_EQ(again.userIDName.TryGet()->GetText(), "Old friend");

    // An empty name clears the entry, and the field falls back to the placeholder instead of
    // staying blank.
    again.ChangeUserIDSave("");
    EXPECT_EQ(ModeratorConsole::StoredName(kTarget), "");
    EXPECT_EQ(again.userIDName.TryGet()->GetText(), MyFramework::LocalizedText("Not named"));
    MyPlayerPrefs::Close();
    MyPlayerPrefs::Load();
    EXPECT_EQ(ModeratorConsole::StoredName(kTarget), "") << "the forgetting was stored too";
}

TEST(ModeratorConsoleNumbers, TotalsShowInGroupsOfThreeAndReadWithTheirBlanks) {
    // Groups are counted from the right and the minus sign belongs to none of them: 1234567 splits
    // into 1, 234 and 567, and the sign is put in front.
    const struct {
        std::int64_t value;
        const char* shown;
    } shown[] = {{0, "0"}, {999, "999"}, {1000, "1 000"}, {1000000, "1 000 000"}, {-1234567, "-1 234 567"}};
    for (const auto& c : shown) EXPECT_EQ(ModeratorConsole::FormatNumber(c.value), c.shown);

    // Blanks between digits are accepted, commas and letters are not, and empty text is refused
    // instead of read as zero. 2147483647 is the largest 32-bit value, so one more must be refused
    // and not wrap to a negative total.
    const struct {
        const char* typed;
        bool reads;
        std::int32_t value;
    } typed[] = {{"1 000 001", true, 1000001}, {"2147483647", true, 2147483647},
                 {"1,000,001", false, 0},      {"", false, 0},
                 {"2147483648", false, 0},     {"12a", false, 0}};
    for (const auto& c : typed) {
        std::int32_t value = 0;
        EXPECT_EQ(ModeratorConsole::ParseTotal(c.typed, value), c.reads) << c.typed;
        // The output is compared only after a successful read; what a refused text leaves in it is
        // not part of the check.
        if (c.reads) {
            EXPECT_EQ(value, c.value) << c.typed;
        }
    }
}

}  // namespace
}  // namespace vantrel::content
