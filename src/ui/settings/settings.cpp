#include "ui/settings/settings.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_particles.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/tail.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "framework/core/layer_masks.h"
#include "framework/input/control_settings.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The factors of the damage the player's creature deals and takes at one difficulty.
struct DamageFactors {
    float toBots;
    float toMonstr;
};

bool FactorsOf(vantrel::Difficulty level, DamageFactors& factors) {
    switch (level) {
        case vantrel::Difficulty::Easiest: factors = {1.44f, 0.6944444f}; return true;
        case vantrel::Difficulty::Easy: factors = {1.2f, 0.8333333f}; return true;
        case vantrel::Difficulty::Medium: factors = {1.0f, 1.0f}; return true;
        case vantrel::Difficulty::Hard: factors = {0.8333333f, 1.2f}; return true;
        case vantrel::Difficulty::Hardest: factors = {0.6944444f, 1.44f}; return true;
    }
    return false;  // a stored value outside the table leaves the factors as they are
}

/// What each graphics level switches on: particles, the water layer, the background ground.
struct GraphicsLevel {
    bool particles, water, ground;
};
constexpr GraphicsLevel kLevels[] = {{false, false, false}, {false, false, true}, {true, false, true}, {true, true, true}};

/// Where the tap cursor waits while the stick steers.
constexpr glm::vec3 kCursorAway{0.0f, 0.0f, -100.0f};

/// Every component of type T on a running object of the scene: templates and pooled copies,
/// which are inactive, keep their own state until they are used.
template <class T>
void ForEachInScene(engine::World& world, auto&& action) {
    for (engine::Object* root : world.Roots())
        for (const engine::Ref<T>& found : root->GetComponentsInChildren<T>(false))
            if (T* component = found.TryGet()) action(*component);
}

/// Whether a camera other than `main` draws the world's default layer.
bool AnotherWorldCamera(engine::World& world, const engine::Camera& main) {
    bool found = false;
    ForEachInScene<engine::Camera>(world, [&](engine::Camera& camera) {
        if (&camera != &main && camera.Enabled() && camera.GetObject().ActiveInHierarchy() && !camera.renderOnRequest &&
            (camera.cullingMask & (1u << MyFramework::LayerMasks::kDefault)))
            found = true;
    });
    return found;
}

}  // namespace

// ---- The applier ---------------------------------------------------------------------------------

void Settings::OnStart() {
    if (GetWorld().Find("ServerPing")) return;  // the server's ping scene keeps its own state
    ApplyAll();
}

void Settings::OnEnable() { settings = engine::Ref<Settings>(*this); }

void Settings::OnDisable() {
    if (settings.TryGet() != this) return;
    settings = {};
    layerMaskSet = false;  // the mask belonged to this scene's camera
}

void Settings::ApplyAll() {
    Difficulty();
    GraficaLevel();
    SoundLevel(true);
    if (applyFrameCap) Eko();
    if (applyControl) Controll();
}

void Settings::Difficulty() { Difficulty(vantrel::Settings().difficulty()); }

void Settings::GraficaLevel(bool /*ignored*/) {
    graficLevel = vantrel::Settings().grafica();
    if (graficLevel < 0 || graficLevel > 3) return;
    const GraphicsLevel& level = kLevels[graficLevel];
    PartOn(level.particles);
    Water(level.water);
    GraundSw(level.ground);
}

void Settings::PartOn(bool on) {
    partOn = on;
    ForEachInScene<Hvost>(GetWorld(), [on](Hvost& tail) { tail.ParticleSet(on); });
    ForEachInScene<uskoritel>(GetWorld(), [on](uskoritel& accelerator) { accelerator.ParticleSet(on); });
    ForEachInScene<ParticleInterface>(GetWorld(), [on](ParticleInterface& effect) { effect.ParticleSet(on); });
}

std::uint32_t Settings::WaterMask(bool on, bool onlyWorldCamera) {
    if (!on) return MyFramework::LayerMasks::Default;
    return onlyWorldCamera ? (MyFramework::LayerMasks::Default | MyFramework::LayerMasks::Water) : MyFramework::LayerMasks::Water;
}

void Settings::Water(bool on) {
    engine::Camera* camera = engine::Camera::Main();
    engine::Object* water = waterLayer.TryGet();
    if (water && camera) {
        camera->cullingMask = WaterMask(on, !AnotherWorldCamera(GetWorld(), *camera));
        if (auto renderer = water->GetComponent<engine::RendererComponent>()) renderer->SetEnabled(on);
        water->SetActive(on);
    }
    if (camera) {
        layerMask = camera->cullingMask;
        layerMaskSet = true;
    }
}

void Settings::GraundSw(bool on) {
    engine::Object* ground = fonGround.TryGet();
    if (!ground) return;
    engine::Camera* camera = engine::Camera::Main();
    for (engine::Object* layer : {ground, fonGroundPered.TryGet()}) {
        if (!layer) continue;
        layer->SetActive(on);
        layer->SetParent(on && camera ? &camera->GetObject() : nullptr);
    }
}

void Settings::SoundLevel(bool showOnSlider) {
    soundLevel = vantrel::Settings().soundLevel();
    AudioManager::soundLevel = soundLevel;
    ForEachInScene<engine::AudioSource>(GetWorld(), [](engine::AudioSource& source) {
        source.SetEnabled(true);
        source.SetVolume(source.GetObject().Name() == "Music" ? soundLevel * kMusicShare : soundLevel);
    });
    if (!showOnSlider) return;
    if (engine::ui::Slider* slider = soundLevelSlider.TryGet()) slider->SetValueWithoutNotify(soundLevel);
}

void Settings::SetSound(float level) {
    // Every move is stored: the slider is set without notification when the volume is shown, so
    // no event here comes from showing it.
    vantrel::Settings().soundLevel(std::clamp(level, 0.0f, 1.0f));
    change = true;
    SoundLevel(false);
}

void Settings::Controll() {
    MyFramework::ControlSettings::JoyContrl = !vantrel::Settings().controll();
    if (auto cursor = GetWorld().Find("Cursor")) cursor->transform.SetPosition(kCursorAway);
}

// ---- Statics -------------------------------------------------------------------------------------

void Settings::Apply(const SettingsParam& saved) {
    Difficulty(saved.difficulty());
    soundLevel = saved.soundLevel();
    AudioManager::soundLevel = soundLevel;
}

void Settings::Difficulty(vantrel::Difficulty level) {
    difficulty = level;
    DamageFactors factors{};
    if (!FactorsOf(level, factors)) return;
    Specifications::koefDamageToBots = factors.toBots;
    Specifications::koefDamageToMonstr = factors.toMonstr;
}

double Settings::FrameCapFor(bool energySaving, double displayRate) {
    if (energySaving) return kEnergySavingFps;
    return displayRate > 0.0 ? displayRate : kUnknownRateFps;
}

void Settings::Eko() {
    if (!engine::Runtime::Exists()) return;
    engine::Runtime::Current().Time().SetFrameCap(FrameCapFor(vantrel::Settings().ekonom(), refreshRate));
}

}  // namespace vantrel
