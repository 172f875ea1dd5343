/*
 * Plays the creature library that opens from the editor: cards and pictures, the gallery round
 * trip, loading a creature into the open editor, the tutorial and a full list. Creatures are
 * written to the save store before the editor scene starts, the planet's own under its number and
 * the library's under negative numbers, and those numbers name the cards. Since windows, pictures
 * and message boxes appear over several frames, the tests wait on conditions instead of expecting
 * them at once. Helpers look the library window up afresh on each use. The tutorial mark, the
 * saves and the scenes are static state that has to be set before opening.
 */
#include "content/scenes/editor_scene.h"
#include "content/ui/file_browser.h"
#include "content/ui/library_window.h"
#include "creature/model/part_catalogue.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "journeys/designed_creatures.h"
#include "journeys/player.h"
#include "platform/files/data_folder.h"
#include "platform/services/device_gallery.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"

#include <filesystem>
#include <tuple>

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::SavesManager;
using vantrel::content::LibraryWindow;

constexpr std::int32_t kPlanet = 14;

/// A designed creature under another name and save time.
vantrel::Creature Designed(int n, std::int32_t planet, const std::string& name, std::int32_t lastTime) {
    // The number n picks the design, while planet, name and save time are set apart from it, so
    // tests can tell creatures by name and order them by time.
    vantrel::Creature creature = DesignedCreature(n, planet);
    creature.SetName(name);
    creature.statistic.lastTime = lastTime;
    return creature;
}

/// The library's tutorial counts as seen, as for a player who opened the library before.
void TutorialSeen() { MyFramework::MyPlayerPrefs::SetBool(LibraryWindow::kTrainingSave, true); }

/// Stores the editor's planet creature and two library creatures, and opens the editor.
void OpenEditorWithThree(Player& player, bool tutorialSeen = true) {
    if (tutorialSeen) TutorialSeen();
    player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
    SavesManager::SetTypeGame(SavesManager::SingleGameSave);
    SavesManager::SetPlanet0101(kPlanet);
    int n = 0;
    // The planet's own creature comes first, then two in the library under -1 and -2, with falling
    // save times. n runs 0, 1, 2, so the designs used are 0, 7 and 14.
    for (auto [planet, name, lastTime] : {std::tuple{kPlanet, "Planeteer", 300}, {-1, "Crabby", 200}, {-2, "Wiggle", 100}}) {
        vantrel::Creature creature = Designed(n++ * 7, planet, name, lastTime);
        SavesManager::SaveCreatue(creature, planet);
    }
    player.DrawEveryFrame(true);
    player.Start(int(Scene::Redactor));
    player.Frames(10);
}

/// The editor's library button; asked whether to save the edit first, the player keeps the stored
/// creature.
bool TapLibrary(Player& player) {
    // False means the button couldn't be tapped or the question didn't go away. If no message box
    // stands after 12 frames there was nothing to ask, and the library is on its way. Otherwise
    // the second button is tapped and the box must be gone before the caller goes on.
    if (!player.Tap("LibraryButton")) return false;
    player.Frames(12);
    if (player.Find("ScreenMessage") == nullptr) return true;
    player.Screenshot("library-save-changes");
    return player.Tap("ScreenMessage/Box/Button2") && player.Until([&] { return player.Find("ScreenMessage") == nullptr; });
}

// Null as long as the window's object or its component isn't there, so it can be called while
// waiting for the window to appear.
LibraryWindow* WindowOf(Player& player) {
    engine::Object* holder = player.Find(LibraryWindow::kObjectName);
    return holder ? holder->GetComponent<LibraryWindow>().TryGet() : nullptr;
}

// False at any missing link, from window and card to icon and texture, so it can be polled while
// the pictures are still being made.
bool Pictured(Player& player, std::int32_t planet) {
    LibraryWindow* window = WindowOf(player);
    const auto* card = window ? window->CardOf(planet) : nullptr;
    return card && card->icon && card->icon->texture;
}

/// The editor of planet 14 with two more library creatures stored, as a player who has built
/// a few.
class LibraryJourney : public testing::Test {
protected:
    void SetUp() override { OpenEditorWithThree(player); }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    LibraryWindow* Window() { return WindowOf(player); }
    // The member hides the free function of the same name, so the call has to name the namespace.
    bool Pictured(std::int32_t planet) { return journeys::Pictured(player, planet); }
    /// Opens the library from the editor's button and waits for every card with its picture.
    void OpenLibrary(std::size_t cards) {
        // Waits in two steps: first until the window reports EndView with the expected number of
        // cards, then until the three stored creatures have their pictures. The window is looked
        // up again at each poll, because it may not exist at the first one.
        ASSERT_TRUE(TapLibrary(player));
        ASSERT_TRUE(player.Until([&] { return Window() && Window()->EndView() && Window()->CardCount() == cards; }));
        ASSERT_TRUE(player.Until([&] { return Pictured(kPlanet) && Pictured(-1) && Pictured(-2); }));
        player.Frames(3);
    }

    Player player;
};

TEST_F(LibraryJourney, APictureSavedToTheGalleryComesBackAsANewLibraryCreature) {
    player.Screenshot("library-editor");
    OpenLibrary(3);
    player.Screenshot("library-window");
    // The detail of the first library creature, then a picture of it in the gallery.
    ASSERT_TRUE(player.Tap("Card -1"));
    // The card opens a detail panel, and the name shown there proves that card -1 belongs to the
    // creature stored under -1.
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("CreaturePanel") > 0; }));
    EXPECT_EQ(player.Text("CreaturePanel/Box/Name/Text"), "Crabby");
    player.Frames(6);
    player.Screenshot("library-detail");
    ASSERT_TRUE(player.Tap("В галерею"));
    ASSERT_TRUE(player.Until([&] { return player.Find("ScreenMessage") != nullptr; }));
    player.Frames(10);
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    // The picture is named after the creature. The test waits for the file itself, because the
    // browser steps further down need it on disk.
    const auto album = platform::DataFolder() / "Gallery" / "Vantrel";
    ASSERT_TRUE(player.Until([&] { return std::filesystem::exists(album / "Crabby.png"); }));
    ASSERT_TRUE(player.Until([&] { return player.Find("ScreenMessage") == nullptr; }));
    ASSERT_TRUE(player.Tap("CreaturePanel/Box/Назад"));

    // From the picture in the album, through the file browser, into the library.
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("AddButton") > 0; }));
    ASSERT_TRUE(player.Tap("AddButton"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("FileManager") > 0; }));
    player.Frames(3);
    player.Screenshot("library-browser-root");
    ASSERT_TRUE(player.Tap("Entry Gallery"));
    ASSERT_TRUE(player.Until([&] { return player.Find("Entry Crabby.png") != nullptr; }));
    player.Frames(6);
    player.Screenshot("library-browser-album");
    ASSERT_TRUE(player.Tap("Entry Crabby.png"));
    ASSERT_TRUE(player.Tap("FileManager/Box/Ok"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("LibraryAddCreaturePanel") > 0; }));
    player.Frames(8);
    player.Screenshot("library-preview");
    ASSERT_TRUE(player.Tap("LibraryAddCreaturePanel/Box/Добавить"));
    ASSERT_TRUE(player.Until([&] { return player.Find("ScreenMessage") != nullptr; }));
    player.Frames(10);
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    // Four cards are the planet's own creature and three from the library, while the count below
    // leaves out the planet's own and gives 3.
    ASSERT_TRUE(player.Until([&] { return Window()->CardCount() == 4; }));
    EXPECT_EQ(SavesManager::GetCountAllLibraryCreature(SavesManager::SingleGameSave), 3);
    int crabs = 0;
    // The added creature keeps its name but gets a planet number of its own, so two creatures
    // called Crabby must be found. Both must count as library creatures and have a card.
    for (vantrel::Creature& creature : SavesManager::GetAllCreature(SavesManager::SingleGameSave)) {
        if (creature.name() != "Crabby") continue;
        ++crabs;
        EXPECT_TRUE(SavesManager::IsLibrary(creature.planet));
        EXPECT_NE(Window()->CardOf(creature.planet), nullptr);
    }
    EXPECT_EQ(crabs, 2);
    player.Frames(30);
    player.Screenshot("library-added");
}

TEST_F(LibraryJourney, APictureWithoutACreatureShowsAsAPlainPictureWithItsName) {
    // A plain picture in the album.
    platform::Image plain(300, 200);
    // Paints a plain gradient. The picture goes straight to the gallery and not through a
    // creature's panel, so there is no creature in it to find.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) plain.Set(x, y, {0.2f, 0.5f + 0.002f * float(x), 0.8f, 1.0f});
    ASSERT_TRUE(platform::DeviceGallery::Current().Save(plain, "Vantrel", "pond.png"));
    OpenLibrary(3);
    ASSERT_TRUE(player.Tap("AddButton"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("FileManager") > 0; }));
    ASSERT_TRUE(player.Tap("Entry Gallery"));
    ASSERT_TRUE(player.Until([&] { return player.Find("Entry pond.png") != nullptr; }));
    ASSERT_TRUE(player.Tap("Entry pond.png"));
    ASSERT_TRUE(player.Tap("FileManager/Box/Ok"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("ViewImagePanel") > 0; }));
    player.Frames(4);
    player.Screenshot("library-plain-picture");
    // The file name without its ending serves as the caption.
    EXPECT_EQ(player.Text("ViewImagePanel/Box/Info"), "pond");
    // The picture view, the file browser and the library window lie over each other and are closed
    // from the top down.
    ASSERT_TRUE(player.Tap("ViewImagePanel/Box/Back"));
    ASSERT_TRUE(player.Tap("FileManager/Box/Close"));
    ASSERT_TRUE(player.Tap("Window/Box/Close"));
    EXPECT_EQ(player.VisibleCount("Window"), 0);
}

TEST_F(LibraryJourney, PlayInTheEditorLoadsTheChosenCreatureIntoTheOpenEditor) {
    OpenLibrary(3);
    // Remembered to compare later: a rebuilt scene would have a new object here, while loading
    // into the open editor keeps this one.
    engine::Object* libraryObject = player.Find(LibraryWindow::kObjectName);
    // Counted from the store before Play, as the number of main parts the body must have
    // afterwards.
    const std::size_t crabbyParts = SavesManager::LoadCreature(-1, false).chast.size();
    ASSERT_TRUE(player.Tap("Card -1"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("CreaturePanel") > 0; }));
    ASSERT_TRUE(player.Tap("Играть"));
    player.Frames(10);
    // The same editor, not a new scene: its library is the one it had, and it edits Crabby now.
    EXPECT_EQ(player.Find(LibraryWindow::kObjectName), libraryObject);
    EXPECT_EQ(SavesManager::GetPlanet(), -1);
    EXPECT_EQ(vantrel::editor::Spauwn::planet, -1);
    EXPECT_EQ(player.VisibleCount("Window"), 0);
    EXPECT_EQ(player.VisibleCount("CreaturePanel"), 0);
    // Parts of the earlier creature may still be in the registry while they are being destroyed,
    // so those are left out of the count.
    std::size_t mainParts = 0;
    for (const auto& part : vantrel::editor::AllObjects::objects)
        if (auto* cube = part.TryGet(); cube && cube->glav && !cube->GetObject().BeingDestroyed()) ++mainParts;
    EXPECT_EQ(mainParts, crabbyParts) << "only Crabby's parts are on the body";
    player.Screenshot("library-played-in-editor");
}

/// Waits for the one message box to stand open (not closing), then lets it settle.
bool BoxSettled(Player& player) {
    using MyFramework::ScreenMessage;
    // Polls for up to 240 frames. One box can still be closing while the next one opens, so
    // exactly one must be visible and it must not have begun to close. The 0.6 seconds after that
    // let it come to rest before its text is read or its button tapped.
    for (int i = 0; i < 240; ++i) {
        if (ScreenMessage::obj && player.VisibleCount("ScreenMessage") == 1 &&
            !ScreenMessage::obj->GetComponent<ScreenMessage>()->destroyStart) {
            player.Seconds(0.6);
            return true;
        }
        player.Frames(1);
    }
    return false;
}

TEST(LibraryTutorial, TheFirstOpeningShowsTheSlidesThenTheLibraryAndTheNextOneGoesStraightIn) {
    Player player;
    OpenEditorWithThree(player, false);
    // Tapped directly and not through TapLibrary, which would take the first slide for the
    // question about saving and press its second button.
    ASSERT_TRUE(player.Tap("LibraryButton"));
    constexpr int kSlides = 3;
    for (int slide = 0; slide < kSlides; ++slide) {
        SCOPED_TRACE(slide);
        ASSERT_TRUE(BoxSettled(player));
        // The slides are read under the keys slide0, slide1 and slide2, so the expected text
        // follows the language files and isn't written out here.
        EXPECT_EQ(player.Text("ScreenMessage/Box/Text"),
                  MyFramework::XmlIO::ReadString("trainings", LibraryWindow::kTrainingText, "slide" + std::to_string(slide)));
        EXPECT_EQ(player.VisibleCount("Window"), 0) << "the library waits for the slides";
        if (slide == 0) player.Screenshot("library-tutorial");
        ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    }
    // Past the last slide: the tutorial is marked seen, and the editor asks whether to keep the
    // edit before the library opens.
    ASSERT_TRUE(BoxSettled(player));
    EXPECT_TRUE(MyFramework::MyPlayerPrefs::GetBool(LibraryWindow::kTrainingSave));
    // The box standing now must no longer be a slide. It is the question about the edit, which the
    // next tap answers.
    EXPECT_NE(player.Text("ScreenMessage/Box/Text"),
              MyFramework::XmlIO::ReadString("trainings", LibraryWindow::kTrainingText, "slide0"));
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button2"));  // keeps the stored creature
    ASSERT_TRUE(player.Until([&] { return player.Find("ScreenMessage") == nullptr; }));
    ASSERT_TRUE(player.Until([&] { return WindowOf(player) && WindowOf(player)->EndView(); }));
    ASSERT_TRUE(player.Tap("Window/Box/Close"));
    EXPECT_EQ(player.VisibleCount("Window"), 0);

    // The second opening: no slide, the library at once.
    ASSERT_TRUE(TapLibrary(player));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("Window") > 0; }));
    MyFramework::Scenes::Reset();
}

TEST(LibraryOfAHundred, EveryCardShowsItsPictureAndTheListScrollsToTheLast) {
    Player player;
    player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
    SavesManager::SetTypeGame(SavesManager::SingleGameSave);
    SavesManager::SetPlanet0101(kPlanet);
    vantrel::Creature own = DesignedCreature(0, kPlanet);
    SavesManager::SaveCreatue(own, kPlanet);
    TutorialSeen();
    // Fills the library to its limit: n = 0 is stored under -1 and n = 99 under -100. The planet's
    // own creature was stored apart and doesn't use up a place.
    for (int n = 0; n < SavesManager::maxCountCreature; ++n) {
        vantrel::Creature creature = DesignedCreature(n, -(n + 1));
        SavesManager::SaveCreatue(creature, -(n + 1));
    }
    player.DrawEveryFrame(true);
    player.Start(int(Scene::Redactor));
    player.Frames(10);
    ASSERT_TRUE(TapLibrary(player));
    // A hundred cards take longer to build, so this wait is given a limit of its own.
    ASSERT_TRUE(player.Until([&] { return WindowOf(player) && WindowOf(player)->EndView(); }, 30.0));
    // The hundred library creatures and the planet's own; the title further down counts the
    // library alone and reads 100 / 100.
    EXPECT_EQ(WindowOf(player)->CardCount(), 101u);
    ASSERT_TRUE(player.Until(
        [&] {
            // Stops at the first card without a picture and starts over at the next poll, so it
            // succeeds only when all of them have one at the same time.
            for (int n = 1; n <= SavesManager::maxCountCreature; ++n)
                if (!Pictured(player, -n)) return false;
            return Pictured(player, kPlanet);
        },
        10.0));
    EXPECT_EQ(player.Text("Window/Box/Title/Count"), "100 / 100");
    player.Screenshot("library-hundred-top");
    // The oldest creature sits at the end: the player drags the list up until it shows.
    auto scrolled = [&] { return WindowOf(player)->list->NormalisedPosition().y; };
    // The scroll position falls to 0 at the end of the list. Each drag is followed by 30 frames
    // for the list to come to rest, and 20 drags are the limit, so a list that doesn't move fails
    // the check below instead of looping on.
    for (int i = 0; i < 20 && scrolled() > 0.001f; ++i) {
        ASSERT_TRUE(player.Drag("Window/Box/List", {0.0f, 420.0f}, false));
        player.Frames(30);
    }
    EXPECT_LE(scrolled(), 0.001f);
    EXPECT_TRUE(player.VisiblePoint("Card -1"));
    player.Screenshot("library-hundred-end");
    // Full: a copy is refused with the notice.
    ASSERT_TRUE(player.Tap("Card -1"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("CreaturePanel") > 0; }));
    ASSERT_TRUE(player.Tap("Копировать"));
    EXPECT_EQ(player.Find("ScreenMessage"), nullptr);
    // Still 100, so tapping copy has stored nothing in a full library.
    EXPECT_EQ(SavesManager::GetCountAllLibraryCreature(SavesManager::SingleGameSave), 100);
    MyFramework::Scenes::Reset();
}

/// The library's screens in every language, and in German on a squarer and a wider screen.
class LibraryLooks : public testing::TestWithParam<Look> {};

TEST_P(LibraryLooks, TheWindowTheDetailAndTheBrowserShowEveryControl) {
    const Look look = GetParam();
    Player player(look.size, look.language);
    OpenEditorWithThree(player);
    // Language and size go into the picture names, so the looks don't overwrite each other's
    // screenshots.
    const std::string suffix = std::string("-") + look.language + "-" + std::to_string(look.size.width) + "x" +
                               std::to_string(look.size.height);
    player.Screenshot("library-editor" + suffix);
    ASSERT_TRUE(TapLibrary(player));
    ASSERT_TRUE(player.Until([&] { return WindowOf(player) && WindowOf(player)->EndView(); }));
    // The pictures are awaited before the screenshot, which would otherwise catch cards that are
    // still empty.
    ASSERT_TRUE(player.Until([&] { return Pictured(player, kPlanet) && Pictured(player, -1) && Pictured(player, -2); }));
    player.Frames(3);
    player.Screenshot("library-window" + suffix);
    for (const char* name : {"Window/Box/Close", "AddButton", "Card 14", "Card -1", "Card -2"})
        EXPECT_TRUE(player.VisiblePoint(name)) << name;
    ASSERT_TRUE(player.Tap("Card -1"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("CreaturePanel") > 0; }));
    player.Frames(6);
    player.Screenshot("library-detail" + suffix);
    for (const char* name : {"Играть", "Копировать", "Поделиться", "В галерею", "Удалить", "CreaturePanel/Box/Назад", "Rename"})
        EXPECT_TRUE(player.VisiblePoint(name)) << name;
    // The detail panel is closed first, as the add button belongs to the window behind it.
    ASSERT_TRUE(player.Tap("CreaturePanel/Box/Назад"));
    ASSERT_TRUE(player.Tap("AddButton"));
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("FileManager") > 0; }));
    player.Frames(3);
    player.Screenshot("library-browser" + suffix);
    for (const char* name : {"FileManager/Box/Up", "FileManager/Box/Ok", "FileManager/Box/Close"})
        EXPECT_TRUE(player.VisiblePoint(name)) << name;
    MyFramework::Scenes::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, LibraryLooks, testing::ValuesIn(kEveryLook), LookName);

}  // namespace
}  // namespace journeys
