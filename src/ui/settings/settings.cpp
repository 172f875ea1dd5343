#include "ui/settings/settings.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "engine/runtime/runtime.h"

namespace vantrel {
namespace {

/// The factors of the damage the player's creature deals and takes at one difficulty.
struct DamageFactors {
    float toBots;
    float toMonstr;
};

DamageFactors FactorsOf(vantrel::Difficulty level) {
    switch (level) {
        case vantrel::Difficulty::Easiest: return {1.44f, 0.6944444f};
        case vantrel::Difficulty::Easy: return {1.2f, 0.8333333f};
        case vantrel::Difficulty::Medium: return {1.0f, 1.0f};
        case vantrel::Difficulty::Hard: return {0.8333333f, 1.2f};
        case vantrel::Difficulty::Hardest: return {0.6944444f, 1.44f};
    }
    return {1.0f, 1.0f};
}

}  // namespace

void Settings::Apply(const SettingsParam& saved) {
    Difficulty(saved.difficulty());
    soundLevel = saved.soundLevel();
    AudioManager::soundLevel = soundLevel;
}

void Settings::Difficulty(vantrel::Difficulty level) {
    difficulty = level;
    DamageFactors factors = FactorsOf(level);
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
