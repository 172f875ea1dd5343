#pragma once
/// Holds the game still while an advert is on screen, as the ads service asks: the time scale
/// drops to 0 when the ad comes up and goes back to what it was when the ad leaves. A second
/// "paused" before the ad left changes nothing, so the saved scale is never lost. Main thread
/// only; without a running engine it does nothing.

namespace MyFramework {

class AdsPause {
public:
    static void Set(bool paused);
    static bool Active();

private:
    static inline bool active = false;
    static inline double saved = 1.0;
};

}  // namespace MyFramework
