/*
 * Runs the game loop at a capped frame rate; the cap is set first because RunUntilStopped keeps
 * control until the runtime ends, after which Run returns 0.
 */
#include "app/common/game_host.h"

namespace app {
namespace {

class HeadlessHost final : public GameHost {
public:
    explicit HeadlessHost(double framesPerSecond) : framesPerSecond_(framesPerSecond) {}

    int Run(engine::Runtime& runtime, const std::atomic<bool>& stop) override {
        runtime.Time().SetFrameCap(framesPerSecond_);
        runtime.RunUntilStopped(stop);
        return 0;
    }

private:
    double framesPerSecond_;
};

}  // namespace

std::unique_ptr<GameHost> MakeHeadlessHost(double framesPerSecond) {
    return std::make_unique<HeadlessHost>(framesPerSecond);
}

}  // namespace app
