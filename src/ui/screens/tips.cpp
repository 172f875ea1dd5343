/*
 * Fills a shared tip list from the text table when a line starts, then writes a random entry into
 * the text that line registered. A button press repeats only the draw, without reading the table
 * again.
 */
#include "ui/screens/tips.h"

#include "framework/core/game_constants.h"
#include "framework/core/platform_random.h"
#include "framework/text/xml_io.h"

namespace vantrel {

std::vector<std::string> TipsForGame::ReadTips() {
    std::vector<std::string> read;
    // The reader reports a missing entry through its returned string, so the loop compares against
    // that: with tip0 to tip3 present, n = 4 ends it and four tips remain.
    const std::string missing = MyFramework::XmlIO::NotFound(kTipsItem);
    for (int n = 0; n < kMaxTips; ++n) {
        std::string tip = MyFramework::XmlIO::ReadString("tips", kTipsItem, "tip" + std::to_string(n));
        if (tip == missing) break;
        read.push_back(std::move(tip));
    }
    return read;
}

void TipsForGame::OnStart() {
    textTips = textTips0;
    tips = ReadTips();
    NewTipsStr();
}

void TipsForGame::NewTipsStr() {
    engine::ui::Text* line = textTips.TryGet();
    if (tips.empty() || line == nullptr) return;
    const auto count = static_cast<std::int32_t>(tips.size());
    line->SetText(tips[static_cast<std::size_t>(MyFramework::PlatformRandom::Range(0, count))]);
}

void TipsForGame::NewTips() {
    MyFramework::GameConstants::PlayPressButtonSound();
    NewTipsStr();
}

}  // namespace vantrel
