// The catalogue preview: pressing it creates a placeable part.

#include "editor/parts/catalogue_preview.h"

namespace vantrel::editor {

engine::Ref<engine::ui::Text> Spawn::no0;
engine::Ref<engine::ui::Image> Spawn::noi1;

void Spawn::Nedost(const std::string& st) {
    if (no0) {
        no0->SetText(st);
        no0->colour.a = 1.0f;
    }
    if (noi1) noi1->colour.a = 1.0f;
}

}  // namespace vantrel::editor
