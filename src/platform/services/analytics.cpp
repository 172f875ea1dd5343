/*
 * Hands each event to the installed receiver, or to the log while none is set, with one mutex
 * guarding the receiver.
 */
#include "platform/services/analytics.h"

#include <mutex>

#include "platform/log/log_sink.h"

namespace platform::analytics {
namespace {

std::mutex receiverLock;
EventReceiver receiver;

}  // namespace

void SetEventReceiver(EventReceiver r) {
    std::lock_guard guard(receiverLock);
    receiver = std::move(r);
}

void LogEvent(std::string_view event) {
    EventReceiver current;
    {
        std::lock_guard guard(receiverLock);
        // Copied so that the call happens outside the lock; a receiver may then itself log an
        // event or replace the receiver without deadlock.
        current = receiver;
    }
    if (current) {
        current(event);
    } else {
        LogInfo("Analytics", event);
    }
}

}  // namespace platform::analytics
