#pragma once
/// Makes the editor panels' texts fit in every language: a label whose text is wider (one line)
/// or taller (wrapped) than its box is drawn smaller, down to a readable least size; a box too
/// low for one line of its own size is made tall enough. Only fixed-size boxes are looked at.
/// Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content::editor {

/// Fits every text under `root`.
void FitTexts(engine::Object& root);

}  // namespace vantrel::content::editor
