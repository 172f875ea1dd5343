#include "platform/services/games_service.h"

namespace platform {

LocalGamesService::LocalGamesService(bool isAvailable)
    : available(isAvailable), thread(std::make_unique<NamedThread>("GamesService", [this] { Loop(); })) {
    thread->Start();
}

LocalGamesService::~LocalGamesService() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread->Join();
}

void LocalGamesService::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        if (job) job();
    }
}

bool LocalGamesService::IsSignedIn() const {
    std::lock_guard guard(lock);
    return signedIn;
}

void LocalGamesService::SignIn(bool interactive, std::function<void(bool)> done) {
    bool result = false;
    {
        std::lock_guard guard(lock);
        if (available && (signedIn || interactive)) signedIn = true;
        result = signedIn;
        jobs.push_back([done = std::move(done), result] {
            if (done) done(result);
        });
    }
    wake.notify_all();
}

void LocalGamesService::AddScore(int board, std::int64_t delta) {
    std::lock_guard guard(lock);
    scores[board] += delta;
}

std::map<int, std::int64_t> LocalGamesService::Scores() const {
    std::lock_guard guard(lock);
    return scores;
}

}  // namespace platform
