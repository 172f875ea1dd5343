#include "content/scenes/editor_scene.h"
#include "content/ui/file_browser.h"
#include "content/ui/library_window.h"
#include "creature/model/part_catalogue.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "platform/files/data_folder.h"
#include "platform/services/device_gallery.h"
#include "storage/saves/creature_store.h"

#include <filesystem>
#include <tuple>

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::SavesManager;
using vantrel::content::LibraryWindow;

constexpr std::int32_t kPlanet = 14;

/// A creature of the starting body with a tail, a jaw and a pair of eyes, named and stamped.
vantrel::Creature Designed(std::int32_t planet, const std::string& name, std::int32_t lastTime) {
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(planet, false);
    creature.SetName(name);
    creature.statistic.lastTime = lastTime;
    creature.statistic.totalDnk = 10;
    return creature;
}

/// The editor of planet 14 with two more library creatures stored, as a player who has built
/// a few.
class LibraryJourney : public testing::Test {
protected:
    explicit LibraryJourney(ScreenSize size = {}, std::string language = "en") : player(size, std::move(language)) {}
    void SetUp() override {
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        SavesManager::SetPlanet0101(kPlanet);
        for (auto [planet, name, lastTime] : {std::tuple{kPlanet, "Planeteer", 300}, {-1, "Crabby", 200}, {-2, "Wiggle", 100}}) {
            vantrel::Creature creature = Designed(planet, name, lastTime);
            SavesManager::SaveCreatue(creature, planet);
        }
        player.DrawEveryFrame(true);
        player.Start(int(Scene::Redactor));
        player.Frames(10);
    }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    LibraryWindow* Window() {
        engine::Object* holder = player.Find(LibraryWindow::kObjectName);
        return holder ? holder->GetComponent<LibraryWindow>().TryGet() : nullptr;
    }
    bool Pictured(std::int32_t planet) {
        LibraryWindow* window = Window();
        const auto* card = window ? window->CardOf(planet) : nullptr;
        return card && card->icon && card->icon->texture;
    }
    /// Opens the library from the editor's button and waits for every card with its picture.
    void OpenLibrary(std::size_t cards) {
        ASSERT_TRUE(player.Tap("LibraryButton"));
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
    ASSERT_TRUE(player.Until([&] { return player.VisibleCount("CreaturePanel") > 0; }));
    EXPECT_EQ(player.Text("CreaturePanel/Box/Name/Text"), "Crabby");
    player.Frames(6);
    player.Screenshot("library-detail");
    ASSERT_TRUE(player.Tap("В галерею"));
    ASSERT_TRUE(player.Until([&] { return player.Find("ScreenMessage") != nullptr; }));
    player.Frames(10);
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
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
    ASSERT_TRUE(player.Until([&] { return Window()->CardCount() == 4; }));
    EXPECT_EQ(SavesManager::GetCountAllLibraryCreature(SavesManager::SingleGameSave), 3);
    int crabs = 0;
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
    EXPECT_EQ(player.Text("ViewImagePanel/Box/Info"), "pond");
    ASSERT_TRUE(player.Tap("ViewImagePanel/Box/Back"));
    ASSERT_TRUE(player.Tap("FileManager/Box/Close"));
    ASSERT_TRUE(player.Tap("Window/Box/Close"));
    EXPECT_EQ(player.VisibleCount("Window"), 0);
}

}  // namespace
}  // namespace journeys
