#include "framework/core/my_frameworks_manager.h"

#include "engine/runtime/runtime.h"
#include "framework/core/engine_time_source.h"
#include "framework/core/file_paths.h"
#include "framework/core/main_thread.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_debug.h"
#include "framework/core/my_screen.h"
#include "framework/core/my_time.h"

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

/// The framework clock follows the engine's clock unless a test or tool put its own in place.
void UseEngineClock(engine::Runtime& runtime) {
    if (MyTime::HasCustomSource()) return;
    MyTime::SetSource(std::make_shared<EngineTimeSource>(runtime.Time().GetClock(), runtime.Time()));
}

void SetAspect() {
    if (!TheServices().setShaderGlobal || MyScreen::height == 0) return;
    TheServices().setShaderGlobal("_AspectK", static_cast<float>(MyScreen::width) / static_cast<float>(MyScreen::height));
}

void StartProcessServices(engine::Runtime& runtime) {
    MainThread::Record();
    MyDebug::InstallAsPlatformLogSink();
    MyScreen::Update();
    UseEngineClock(runtime);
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
    if (firstInit) StartProcessServices(runtime);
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
