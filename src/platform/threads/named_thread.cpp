#include "platform/threads/named_thread.h"

#include "platform/log/log_sink.h"

#include <pthread.h>

#include <stdexcept>

namespace platform {

namespace {
constexpr std::size_t kSystemNameBytes = 15;
}

void SetCurrentThreadName(const std::string& name) {
    const std::string shortName = name.substr(0, kSystemNameBytes);
    pthread_setname_np(pthread_self(), shortName.c_str());
}

NamedThread::NamedThread(std::string name, std::function<void()> body) : name_(std::move(name)), body_(std::move(body)) {}

NamedThread::~NamedThread() { Join(); }

void NamedThread::Start() {
    if (started_) throw std::logic_error("thread " + name_ + " started twice");
    thread_ = std::thread([name = name_, body = body_, finished = finished_] {
        SetCurrentThreadName(name);
        // A body that lets an exception out would end the process; report it and let the thread end.
        try {
            if (body) body();
        } catch (const std::exception& error) {
            LogError("threads", name + " ended by an exception: " + error.what());
        } catch (...) {
            LogError("threads", name + " ended by an unknown exception");
        }
        finished->store(true);
    });
    started_ = true;
}

void NamedThread::Join() {
    if (!thread_.joinable()) return;
    // A thread cannot wait for itself; when its own body drops it, it simply runs to its end.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
        return;
    }
    thread_.join();
}

}  // namespace platform
