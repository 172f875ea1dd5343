// The tutorial's start check without any screen: the steering chooser is offered in the single
// game alone, and a tutorial whose table item has no slides starts, ends and is done at once.
#include "ui/screens/training.h"

#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <fstream>

namespace vantrel {
namespace {

// Loads small scenes that each hold one Training whose text item has no slides, and counts how
// often its start, its end and the steering chooser's offer run. The table is written to a scratch
// folder and read through XmlIO, and the preferences there remember a finished tutorial between
// scenes. SetUp installs these static sources before any scene loads, and TearDown takes them away
// again.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<language code="tt"><trainings><item name="None"><other>x</other></item></trainings></language>
)";

// The counters live outside the fixture because the callbacks capture nothing. SetUp has to zero
// them, or counts would carry over from one test to the next.
int offers = 0;
bool askChooser = false;
int started = 0;
int ended = 0;

class TrainingStart : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        offers = started = ended = 0;
        askChooser = false;
        folder = storage_test::ScratchFolder("training-start");
        std::filesystem::create_directories(folder / "tables");
        std::ofstream(folder / "tables" / "tt.xml") << kTable;
        // The table file is already on disk here, and ResetLanguage comes last so that the next
        // lookup goes by the new directory and source.
        MyFramework::XmlIO::SetTablesDirectory(folder / "tables");
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("tt"); });
        MyFramework::XmlIO::ResetLanguage();
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        // Returning nullptr means there is nothing to wait for; returning an object holds the
        // tutorial back for as long as that object exists.
        Training::SetControlOffer([](engine::World& world) -> engine::Object* {
            ++offers;
            return askChooser ? &world.CreateObject("Chooser") : nullptr;
        });
        // Both scenes get the same tutorial and the same save key, so the scene number is the only
        // difference between them.
        for (auto scene : {MyFramework::Scene::MainMenu, MyFramework::Scene::SingleGame})
            runtime.RegisterScene(int(scene), "Scene", [](engine::World& world) {
                auto& training = world.CreateObject("Training").AddComponent<Training>();
                training.trainingTextInFile = "None";
                training.trainingSave = "DoneNone";
                training.startTraining.emplace_back([] { ++started; });
                training.endTraining.emplace_back([] { ++ended; });
            });
    }
    void TearDown() override {
        Training::SetControlOffer({});
        // The preferences are closed before their folder is deleted.
        MyFramework::MyPlayerPrefs::Close();
        MyFramework::XmlIO::SetLanguageSource({});
        MyFramework::XmlIO::SetTablesDirectory({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(TrainingStart, TheChooserIsOfferedInTheSingleGameOnlyAndATutorialWithoutSlidesIsDoneAtOnce) {
    runtime.LoadScene(int(MyFramework::Scene::MainMenu));
    Frames(1);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    // This stored flag is what the second scene finds, so there started stays at 1 while ended
    // rises to 2.
    EXPECT_TRUE(MyFramework::MyPlayerPrefs::GetBool("DoneNone"));

    runtime.LoadScene(int(MyFramework::Scene::SingleGame));
    Frames(1);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(started, 1) << "done: it starts no more";
    EXPECT_EQ(ended, 2) << "but its end still runs, to reveal what it hides";
}

TEST_F(TrainingStart, TheFirstSlideWaitsUntilTheChooserIsAnswered) {
    askChooser = true;
    runtime.LoadScene(int(MyFramework::Scene::SingleGame));
    // Several frames, so that a start that is merely late does not pass for one that waits.
    Frames(5);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(started, 0) << "the chooser is up";
    // The answer is modelled by the chooser going away; nothing else tells the tutorial to go on.
    engine::Destroy(*world().Find("Chooser"));
    Frames(2);
    EXPECT_EQ(started, 1);
    // Having no slides, it ends as soon as it has started, even after the wait.
    EXPECT_EQ(ended, 1);
}

}  // namespace vantrel
