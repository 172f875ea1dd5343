#include "framework/text/font_load_runner.h"

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_fonts.h"

namespace MyFramework {

void FontLoadRunner::OnStart() {
    if (loader.main == nullptr) loader.main = &engine::ui::UiFonts::Stack();
    if (!loader.Start()) return;
    GetObject().DontDestroyOnLoad();
    StartTask(Load());
}

engine::Task FontLoadRunner::Load() {
    // The loader's refreshes mark the stack changed, and every text then lays itself out again
    // by it: no call of their own is needed.
    while (loader.Step()) co_await engine::NextFrame();
}

}  // namespace MyFramework
