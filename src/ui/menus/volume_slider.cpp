/*
 * Carries one level from the slider to the stored settings, the applied settings and the music
 * that is playing.
 */
#include "ui/menus/volume_slider.h"

#include "storage/saves/settings_record.h"
#include "ui/services/background_music.h"
#include "ui/settings/settings.h"

#include <algorithm>

namespace vantrel::menus {

void VolumeSlider::OnStart() {
    if (engine::ui::Slider* shown = slider.TryGet()) shown->SetValueWithoutNotify(vantrel::Settings().soundLevel());
}

void VolumeSlider::Changed(float level) {
    // Clamped before anything uses it, so the record, the sounds and the music all get the same
    // level within 0 to 1.
    level = std::clamp(level, 0.0f, 1.0f);
    SettingsParam& saved = vantrel::Settings();
    saved.soundLevel(level);
    vantrel::Settings::Apply(saved);
    if (FonMusic* music = FonMusic::fonMusic.TryGet())
        if (engine::AudioSource* speaker = music->source.TryGet()) speaker->SetVolume(level * FonMusic::kMusicShare);
}

}  // namespace vantrel::menus
