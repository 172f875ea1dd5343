#pragma once
/// Settings: what the settings screen decides for the running game, as the creatures read it:
/// the difficulty (which sets the damage factors of the player's creature), whether particle
/// effects are on, and the sound level of abilities. `Apply` takes them from the player's saved
/// settings at start and whenever they change. Main thread only.

#include "engine/scene/ref.h"
#include "storage/saves/settings_record.h"

namespace engine {
class Object;
}

namespace vantrel {

class Settings {
public:
    static inline vantrel::Difficulty difficulty = vantrel::Difficulty::Medium;
    /// Particle effects on (tails, accelerators and the other effects follow it).
    static inline bool partOn = true;
    /// 0..1, the volume scale of ability sounds.
    static inline float soundLevel = 0.5f;
    /// The scene's water plane that grows with the player's creature (28 wide and deep, 1 high,
    /// times the world scale); the scene sets it when it has one.
    static inline engine::Ref<engine::Object> waterObj;
    /// The display's refresh rate in frames a second, 0 when unknown; the window sets it.
    static inline double refreshRate = 0.0;
    /// Frames a second the game draws at most with energy saving, and when the display's rate
    /// is unknown.
    static constexpr double kEnergySavingFps = 30.0;
    static constexpr double kUnknownRateFps = 60.0;

    /// Takes the difficulty, the particle switch and the sound level from `saved`.
    static void Apply(const SettingsParam& saved);
    /// Sets the damage factors of the player's creature for `level`.
    static void Difficulty(vantrel::Difficulty level);
    /// Caps the frame rate: 30 with energy saving, else the display's refresh rate (60 when
    /// unknown). Vsync or not, the game never draws faster than that.
    static void Eko();
    /// The cap `Eko` sets for an energy-saving choice and a refresh rate.
    static double FrameCapFor(bool energySaving, double displayRate);
};

}  // namespace vantrel
