#pragma once
/// The object of the first scene that loads the operating system's fonts into the game's main
/// font (see `FontLoad`): when it starts, it keeps itself across scene loads and steps the loader
/// once a frame until the loading ends, so the menu takes taps while the fonts come in. A runner
/// in a later scene (the first scene built again) finds the loading started and does nothing.
/// Main thread only.

#include "engine/scene/component.h"
#include "framework/text/languages_fallback_fonts.h"

namespace MyFramework {

class FontLoadRunner : public engine::Component {
public:
    /// Set up before the object starts: `main` (the UI's font stack when left empty), the lists.
    FontLoad loader;

    void OnStart() override;

private:
    engine::Task Load();
};

}  // namespace MyFramework
