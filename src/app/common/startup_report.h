#pragma once
// How long the game takes to start, told to whoever starts it: with VANTREL_STARTUP_REPORT set in
// its environment, the window's frame loop prints "vantrel: first frame" to standard output once
// the first frame is on the screen, and "vantrel: menu ready" once the main menu has run a whole
// frame with no scene change pending (its bubbles then take taps). The timing is the starter's: it
// notes when each line arrives. Without the variable nothing is printed. Main thread only.

namespace app {

class StartupReport {
public:
    /// Reads the environment; call once before the frame loop.
    StartupReport();
    /// After each presented frame.
    void FramePresented();

private:
    bool enabled_ = false;
    bool firstFrame_ = false;
    bool menu_ = false;
};

}  // namespace app
