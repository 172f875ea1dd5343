#pragma once
/// TipsForGame ("tips for the game"): the gameplay tip line. When it starts it reads the tips
/// of the current language (node "tips", item "Одиночная игра", elements "tip0" to "tip9"; the
/// list ends at the first missing one) and shows one at random. The pause screen asks for a
/// fresh tip each time it opens (`NewTipsStr`); the line's own button does the same with a click.
/// The tip line and the list are shared: the last one made is the one in use. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace vantrel {

class TipsForGame : public engine::Component {
public:
    /// The table item the tips are read from, and how many there can be.
    static constexpr const char* kTipsItem = "Одиночная игра";
    static constexpr int kMaxTips = 10;

    /// This line's text, set up by the scene.
    engine::Ref<engine::ui::Text> textTips0;

    /// The tip line in use and the tips read by the last line made.
    static inline engine::Ref<engine::ui::Text> textTips;
    static inline std::vector<std::string> tips;

    /// Shows another tip, drawn uniformly from the list; nothing without tips or a line.
    static void NewTipsStr();
    /// The tip line's button: the click, then a new tip.
    void NewTips();

    /// Reads the tips of the current language, in order, up to the first one missing.
    static std::vector<std::string> ReadTips();

    void OnStart() override;
};

}  // namespace vantrel
