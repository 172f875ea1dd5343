#pragma once
/// AudioManager: the sound player of a creature, reached through its statistics. It plays the
/// eating sound `eda`, the hurt sound `damage`, and the clips that abilities pass in. Every
/// operation does nothing while there is no audio source. Main thread only.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace vantrel {

class AudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> eda;     ///< eating
    std::shared_ptr<const engine::AudioClip> damage;  ///< hurt

    /// The settings' sound level (0..1), a volume scale on top of the source's volume for the
    /// clips of abilities. The settings keep it up to date.
    static float soundLevel;

    /// The source's volume; set to the settings' sound level when a creature starts.
    void SetVolume(float f);
    void PlayEda();
    void PlayDamage();
    /// Plays an ability's clip once at the sound level, on top of the source's volume.
    void Play(std::shared_ptr<const engine::AudioClip> clip);
};

}  // namespace vantrel
