/*
 * Turns a replaceable time source into counters measured from one start point. Init fixes that
 * point before it starts the worker thread, which then refreshes the real-time counter between
 * frames, while Update publishes the per-frame values. The source and the wall-clock time each
 * have their own mutex; the rest is atomic.
 */
#include "framework/core/my_time.h"

#include "framework/core/my_frameworks_manager.h"

namespace MyFramework {
namespace {

std::mutex sourceMutex;
std::shared_ptr<const TimeSource> source = std::make_shared<SystemTimeSource>();

std::atomic<bool> initialised{false};
std::atomic<bool> customSource{false};
std::atomic<std::int64_t> startNanoseconds{0};
std::atomic<std::int64_t> lastUpdateNanoseconds{0};

std::mutex nowMutex;
std::chrono::system_clock::time_point now;

// Returns an owning copy, so a source replaced meanwhile stays alive until the caller has finished
// reading it.
std::shared_ptr<const TimeSource> CurrentSource() {
    std::lock_guard lock(sourceMutex);
    return source;
}

std::uint32_t WholeMillisecondsSinceStart(std::int64_t nanoseconds) {
    const std::int64_t elapsed = nanoseconds - startNanoseconds.load();
    // Division drops the part millisecond (1,999,999 ns gives 1), and the narrowing cast wraps
    // modulo 2^32.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed / 1'000'000));
}

void RefreshRealtimeLoop() {
    while (MyFrameworksManager::SleepWhileActive(MyTime::kRealtimePeriod)) {
        MyTime::realtimeMilliseconds.store(MyTime::MillisecondsNow());
    }
}

}  // namespace

std::atomic<std::uint32_t> MyTime::milliseconds{0};
std::atomic<std::uint32_t> MyTime::realtimeMilliseconds{0};
std::atomic<float> MyTime::deltaTime{0.0f};
std::atomic<float> MyTime::time{0.0f};
std::atomic<std::uint32_t> MyTime::frame{0};

void MyTime::SetSource(std::shared_ptr<const TimeSource> newSource) {
    std::lock_guard lock(sourceMutex);
    // Passing null brings back the system clocks and clears the flag, so HasCustomSource answers
    // false again.
    customSource = newSource != nullptr;
    source = newSource ? std::move(newSource) : std::make_shared<SystemTimeSource>();
}

std::shared_ptr<const TimeSource> MyTime::Source() { return CurrentSource(); }

bool MyTime::HasCustomSource() { return customSource.load(); }

std::uint32_t MyTime::MillisecondsNow() {
    return WholeMillisecondsSinceStart(static_cast<std::int64_t>(CurrentSource()->Monotonic().count()));
}

void MyTime::Init() {
    if (initialised.exchange(true)) return;
    const auto clock = CurrentSource();
    startNanoseconds.store(static_cast<std::int64_t>(clock->Monotonic().count()));
    // Starting from the same instant keeps the first delta to the short time since this reading,
    // not the clock's whole value.
    lastUpdateNanoseconds.store(startNanoseconds.load());
    milliseconds.store(0);
    realtimeMilliseconds.store(0);
    {
        std::lock_guard lock(nowMutex);
        now = clock->WallClock();
    }
    Update();
    // The Update call above counted a frame, so the counter is set back to 0.
    frame.store(0);
    MyFrameworksManager::StartThread(RefreshRealtimeLoop, "MyTime");
}

void MyTime::Update() {
    const auto clock = CurrentSource();
    const auto nanoseconds = static_cast<std::int64_t>(clock->Monotonic().count());
    {
        std::lock_guard lock(nowMutex);
        now = clock->WallClock();
    }
    milliseconds.store(WholeMillisecondsSinceStart(nanoseconds));
    // The exchange stores this reading and returns the previous one, which makes the next delta
    // start here.
    const std::int64_t frameNanoseconds = nanoseconds - lastUpdateNanoseconds.exchange(nanoseconds);
    deltaTime.store(static_cast<float>(static_cast<double>(frameNanoseconds) / 1e9));
    time.store(clock->GameTime());
    frame.fetch_add(1);
}

std::chrono::system_clock::time_point MyTime::GetNow() {
    std::lock_guard lock(nowMutex);
    return now;
}

}  // namespace MyFramework
