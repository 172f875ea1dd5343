#pragma once
/// The short-balance notice of the editor: a small panel under the part panel in which
/// `Spawn::Nedost` shows why a part cannot be bought or upgraded; it fades out by itself a moment
/// later. Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content::editor {

/// Builds the notice on `canvas` and hands its text and image to `Spawn::no0` and `Spawn::noi1`.
void BuildShortBalanceNotice(engine::Object& canvas);

}  // namespace vantrel::content::editor
