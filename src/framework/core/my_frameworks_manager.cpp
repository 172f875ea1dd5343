#include "framework/core/my_frameworks_manager.h"

#include "engine/runtime/runtime.h"
#include "framework/core/engine_time_source.h"
#include "framework/core/file_paths.h"
#include "framework/core/main_thread.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_debug.h"
#include "framework/core/my_screen.h"
#include "framework/core/my_time.h"

#include <memory>

namespace MyFramework {
namespace {

MyFrameworksManager::Services& TheServices() {
    static MyFrameworksManager::Services services;
    return services;
}

void RunService(const std::function<void()>& service, const char* what) {
    if (!service) return;
    try {
        service();
    } catch (const std::exception& error) {
        MyDebug::Log(error);
    } catch (...) {
        MyDebug::Log(std::string("unknown failure in ") + what, MyDebug::LogViewType::Full);
    }
}

/// The engine clock source a manager put in place last. Held, not just compared by address, so
/// that a test's own source can never be taken for it.
std::shared_ptr<const TimeSource>& InstalledEngineSource() {
    static std::shared_ptr<const TimeSource> installed;
    return installed;
}

/// The framework clock follows the running engine's clock unless a test or tool put its own in
/// place. Each manager points it at its own runtime: a runtime that follows another one in the
/// process replaces the source that reads the clock of the one that has gone.
void UseEngineClock(engine::Runtime& runtime) {
    std::shared_ptr<const TimeSource>& installed = InstalledEngineSource();
    if (MyTime::HasCustomSource() && MyTime::Source() != installed) return;
    installed = std::make_shared<EngineTimeSource>(runtime.Time().GetClock(), runtime.Time());
    MyTime::SetSource(installed);
}

void SetAspect() {
    if (!TheServices().setShaderGlobal || MyScreen::height == 0) return;
    TheServices().setShaderGlobal("_AspectK", static_cast<float>(MyScreen::width) / static_cast<float>(MyScreen::height));
}

void StartProcessServices() {
    MainThread::Record();
    MyDebug::InstallAsPlatformLogSink();
    MyScreen::Update();
    MyTime::Init();
    FilePaths::Init();
    MyDebug::Init();
    MyFrameworksManager::lastFreeGoldTime = MyTime::GetNow();
    SetAspect();
    if (TheServices().cloudSaveProcess) MyFrameworksManager::StartThread(TheServices().cloudSaveProcess, "CloudSave");
}

}  // namespace

bool MyFrameworksManager::firstInit = true;
engine::Ref<MyFrameworksManager> MyFrameworksManager::myFrameworksManager;
std::chrono::system_clock::time_point MyFrameworksManager::lastFreeGoldTime;

void MyFrameworksManager::SetServices(Services services) { TheServices() = std::move(services); }

void MyFrameworksManager::OnCreated() {
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.Time().SetFixedStep(kPhysicsStepSeconds);
    myFrameworksManager = engine::Ref<MyFrameworksManager>(this);
    UseEngineClock(runtime);
    if (firstInit) StartProcessServices();
    MyCorutine::Init();
    firstInit = false;
}

void MyFrameworksManager::OnFrame() {
    MyScreen::Update();
    MyTime::Update();
    MyDebug::Update();
}

void MyFrameworksManager::OnQuit() {
    // Quit reaches every manager that runs; the sequence runs once per process.
    static bool quitDone = false;
    if (quitDone) return;
    quitDone = true;
    ClearActive();
    RunService(TheServices().saveNowCreature, "saving the creature");
    RunService(TheServices().forceSaveOut, "writing the preferences");
    engine::Clock& clock = GetWorld().Time().GetClock();
    clock.WaitUntil(clock.Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(kQuitWait).count());
    JoinThreads();
    RunService(TheServices().closeCloudSave, "closing the cloud-save client");
}

}  // namespace MyFramework
