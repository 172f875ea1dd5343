#pragma once
/// The editor's new-parts notice: when the creature has reached levels that unlock parts since
/// its last visit to the editor, a panel over the water lists them, one tile each with the part's
/// slowly moving model and its name. The editor's catalogue fills it (`editor::NewPartOpen`) or
/// removes it when nothing is new; "OK" fades it out and marks the creature's level as seen, so
/// each part is announced once. It stands alone: the editor's screen widgets are hidden while it
/// shows. Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content {

/// The notice "NewPart", hidden: a canvas in front of `camera` (an object with an
/// `engine::Camera`), so the tiles' models are drawn in front of their cards; `covered` (the
/// editor's screen canvas) is hidden while it shows.
engine::Object& BuildNewPartNotice(engine::Object& camera, engine::Object& covered);

}  // namespace vantrel::content
