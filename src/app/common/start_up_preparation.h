#pragma once
/// What the first scene needs that takes long to make, the creature skins and the music tracks,
/// made on a worker thread from the start of the run while the settings load and the window
/// opens. The makers keep what they made for the whole run, so a scene that asks for a piece
/// before the worker is done waits for that piece alone. Made and ended on the main thread;
/// the end joins the worker.

#include <thread>

namespace app {

class StartUpPreparation {
public:
    StartUpPreparation();
    ~StartUpPreparation();
    StartUpPreparation(const StartUpPreparation&) = delete;
    StartUpPreparation& operator=(const StartUpPreparation&) = delete;

private:
    std::thread worker_;
};

}  // namespace app
