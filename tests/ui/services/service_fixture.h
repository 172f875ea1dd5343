#pragma once
// A running scene with the framework manager (threads, the main-thread dispatcher, the local
// clock) over a preference store in a scratch folder, for the small services. `FramesUntil`
// gives worker threads a moment between frames.

#include "engine/scene/world.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/ui-effects/screen_templates.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <chrono>
#include <thread>

namespace vantrel::services_test {

class ServiceScene : public engine_test::RuntimeFixture {
protected:
    ServiceScene() {
        folder = storage_test::ScratchFolder("services");
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        // English texts, straight from the shipped tables.
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        world().CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
        Frames(1);
    }
    ~ServiceScene() override {
        runtime.Quit();
        MyFramework::ScreenTemplates::Clear();
        MyFramework::MyPlayerPrefs::Close();
        MyFramework::XmlIO::SetLanguageSource(nullptr);
        std::filesystem::remove_all(folder);
    }

    /// Frames until `done` holds; false after ten seconds of waiting.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Live objects of that name anywhere in the scene.
    int Count(std::string_view name) {
        int count = 0;
        for (engine::Object* root : world().Roots())
            if (root->Name() == name && !root->BeingDestroyed() && root->ActiveInHierarchy()) ++count;
        return count;
    }

    std::filesystem::path folder;
};

}  // namespace vantrel::services_test
