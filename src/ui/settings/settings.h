#pragma once
/// Settings: the applier of the player's settings in a game scene. When it is made it turns the
/// saved record (graphics level, difficulty, volume, energy saving, control scheme) into scene
/// state: the damage factors, the particle switch, the background ground, the water layer, every
/// sound's volume, the frame cap and the steering mode; the option buttons of the settings rings
/// re-apply one value each through the live applier (`settings`). Its statics are what creatures,
/// input and the pause screen read. It applies before the scene's first frame, once the scene has
/// set its fields; a scene that holds an object named "ServerPing" applies nothing. Main thread.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "storage/saves/settings_record.h"

#include <cstdint>

namespace engine {
class Object;
namespace ui {
class Slider;
}
}  // namespace engine

namespace vantrel {

class Settings : public engine::Component {
public:
    /// The live applier of the running scene; empty while none is enabled.
    static inline engine::Ref<Settings> settings;
    static inline vantrel::Difficulty difficulty = vantrel::Difficulty::Medium;
    /// The graphics level applied last (0 lowest .. 3 highest).
    static inline int graficLevel = 2;
    /// Particle effects on (tails, accelerators and the other effects follow it).
    static inline bool partOn = true;
    /// 0..1, the volume scale of ability sounds.
    static inline float soundLevel = 0.5f;
    /// The main camera's culling mask once the water setting was applied; `layerMaskSet` tells
    /// whether an applier has set it (the pause screen restores the camera's own mask otherwise).
    static inline std::uint32_t layerMask = 0;
    static inline bool layerMaskSet = false;
    /// The scene's water plane that grows with the player's creature (28 wide and deep, 1 high,
    /// times the world scale); the scene sets it when it has one.
    static inline engine::Ref<engine::Object> waterObj;
    /// The display's refresh rate in frames a second, 0 when unknown; the window sets it.
    static inline double refreshRate = 0.0;
    /// Frames a second the game draws at most with energy saving, and when the display's rate
    /// is unknown.
    static constexpr double kEnergySavingFps = 30.0;
    static constexpr double kUnknownRateFps = 60.0;
    /// The share of the volume the background music plays at (the object named "Music").
    static constexpr float kMusicShare = 0.5f;

    // ---- Set up in the scene (all optional)
    /// The background ground and its foreground layer: shown from graphics level 1, following
    /// the main camera.
    engine::Ref<engine::Object> fonGround, fonGroundPered;
    /// The water layer over the world (graphics level 3 only).
    engine::Ref<engine::Object> waterLayer;
    /// The pause screen's volume slider.
    engine::Ref<engine::ui::Slider> soundLevelSlider;
    /// False until the slider's first event (the one that showing the stored volume causes).
    bool change = false;
    /// Applies the saved control scheme when it starts; a scene that sets its own leaves it off.
    bool applyControl = true;
    /// Applies the energy-saving frame cap when it starts; off where the game camera sets the
    /// scene's own cap (the energy-saving button still applies it when pressed).
    bool applyFrameCap = true;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Applies everything from the record, in order: difficulty, graphics, volume, frame cap,
    /// control scheme.
    void ApplyAll();
    /// The record's difficulty and its damage factors.
    void Difficulty();
    /// The record's graphics level: particles, water layer and background ground.
    void GraficaLevel(bool ignored = false);
    /// The record's volume on every sound of the scene (the music at half); with `showOnSlider`
    /// the slider is moved to it without notification.
    void SoundLevel(bool showOnSlider);
    /// The volume slider moved: stores the new volume and applies it.
    void SetSound(float level);
    /// The record's control scheme; the tap cursor "Cursor" is put away.
    void Controll();
    void PartOn(bool on);
    void Water(bool on);
    void GraundSw(bool on);

    /// Takes the difficulty, the particle switch and the sound level from `saved`.
    static void Apply(const SettingsParam& saved);
    /// Sets the damage factors of the player's creature for `level`.
    static void Difficulty(vantrel::Difficulty level);
    /// Caps the frame rate: 30 with energy saving, else the display's refresh rate (60 when
    /// unknown). Vsync or not, the game never draws faster than that.
    static void Eko();
    /// The cap `Eko` sets for an energy-saving choice and a refresh rate.
    static double FrameCapFor(bool energySaving, double displayRate);
    /// The main camera's mask with the water layer on or off. With the water on it still draws
    /// the world's layers when it is the scene's only world camera: the water layer alone would
    /// hide every creature.
    static std::uint32_t WaterMask(bool on, bool onlyWorldCamera);
};

/// The applier's class, where the settings record's `Settings()` hides the class name.
using SettingsApplier = class Settings;

}  // namespace vantrel
