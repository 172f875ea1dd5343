#pragma once
/// Adds fonts of the operating system to the fallback list of the game's main font while the game
/// runs, so that every language's glyphs show. Runs once per process, spread over frames: the
/// stick of fonts shipped with the game first, then every installed family whose name contains
/// "Noto Sans" or a text of `whiteList`, contains no text of `blackList` and is not yet in the
/// list. At most two fonts are made a frame; the texts on screen are rebuilt after every third
/// font and at the end. Main thread only; the owner calls `Step` once a frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_stack.h"

namespace MyFramework {

class FontLoad {
public:
    engine::FontStack* main = nullptr;        ///< the main font; must outlive the loader
    std::vector<std::string> fonts;           ///< font files shipped with the game, added first
    std::vector<std::string> whiteList;       ///< besides "Noto Sans", family-name parts that qualify
    std::vector<std::string> blackList;       ///< family-name parts that exclude
    std::vector<std::shared_ptr<engine::Font>> loadedFontAssets;  ///< the fonts made here
    std::function<void()> updateTextData;     ///< rebuilds every text on screen

    /// Set once a loader has started in this process.
    static inline bool loaded = false;

    /// Starts the loading, unless a loader already started in this process; false then.
    bool Start();
    /// One frame of loading; false once the loading has ended (or never started).
    bool Step();
    bool Running() const { return phase != Phase::Idle && phase != Phase::Done; }

    /// Whether an installed family qualifies by its name (the list check aside).
    bool Qualifies(const std::string& family) const;

private:
    enum class Phase { Idle, FirstFrame, Shipped, Installed, Done };

    void ReadInstalled();
    bool StepShipped();
    bool StepInstalled();
    void Add(std::shared_ptr<engine::Font> font);
    void Refresh() const;

    Phase phase = Phase::Idle;
    size_t index = 0;
    /// Fonts tried in this phase: every second one ends the frame, so a frame makes at most two
    /// whatever the share of families that qualify.
    size_t made = 0;
    std::vector<std::string> families;
};

}  // namespace MyFramework
