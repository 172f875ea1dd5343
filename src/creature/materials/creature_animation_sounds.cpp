/*
 * Plays one-shot sounds when both source and clip exist; clips passed to `Play` are scaled by the
 * shared `soundLevel`, while `eda` and `damage` are played without it.
 */
#include "creature/materials/creature_animation_sounds.h"

namespace vantrel {

float AudioManager::soundLevel = 1.0f;

void AudioManager::SetVolume(float f) {
    if (audioSource) audioSource->SetVolume(f);
}

void AudioManager::PlayEda() {
    if (audioSource && eda) audioSource->PlayOneShot(eda);
}

void AudioManager::PlayDamage() {
    if (audioSource && damage) audioSource->PlayOneShot(damage);
}

void AudioManager::Play(std::shared_ptr<const engine::AudioClip> clip) {
    if (audioSource && clip) audioSource->PlayOneShot(std::move(clip), soundLevel);
}

}  // namespace vantrel
