/*
 * Keeps one thread id in an atomic; the compare-and-swap against the empty id lets only the first
 * Record store anything.
 */
#include "framework/core/main_thread.h"

#include <atomic>

namespace MyFramework {
namespace {
std::atomic<std::thread::id> mainThreadId{};
}

void MainThread::Record() {
    std::thread::id nobody{};
    mainThreadId.compare_exchange_strong(nobody, std::this_thread::get_id());
}

bool MainThread::IsCurrent() { return Recorded() && mainThreadId.load() == std::this_thread::get_id(); }

bool MainThread::Recorded() { return mainThreadId.load() != std::thread::id{}; }

}  // namespace MyFramework
