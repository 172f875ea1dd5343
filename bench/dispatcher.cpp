// How many actions a second the main-thread dispatcher carries from 8 worker threads to the
// main side: workers queue, the main thread runs the queue as its frames would.
#include "figures.h"
#include "framework/core/my_corutine.h"
#include "platform/threads/named_thread.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

VANTREL_FIGURE(dispatcher_actions_per_s) {
    using MyFramework::MyCorutine;
    constexpr int kThreads = 8;
    constexpr int kActionsPerThread = 100'000;
    constexpr std::int64_t kTotal = static_cast<std::int64_t>(kThreads) * kActionsPerThread;

    MyCorutine::Init();  // the bench's thread is the main thread
    std::atomic<std::int64_t> ran{0};
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::unique_ptr<platform::NamedThread>> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.push_back(std::make_unique<platform::NamedThread>("bench.worker", [&ran] {
                for (int i = 0; i < kActionsPerThread; ++i) {
                    MyCorutine::AddActionInMainThread([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
                }
            }));
            workers.back()->Start();
        }
        while (ran.load(std::memory_order_relaxed) < kTotal) MyCorutine::RunQueued();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(kTotal) / seconds;
}
