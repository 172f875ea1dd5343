#pragma once
/// The new-parts notice: when the player's creature has reached the level that unlocks parts it
/// could not have before, a panel over the menu shows each new part's picture (the part on a plain
/// body) and name. Closing it marks the creature's level as seen, so the notice shows each part
/// once. Built on the scene object "NewPart"; the part catalogue calls `View` when it finds new
/// parts and removes the object when there are none. Main thread only.

#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/world.h"
#include "platform/picture/image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel::content {

/// NewPartOpen ("new part open"): the new parts of the notice being shown.
struct NewPartOpen {
    /// Catalogue indices (part id - 1) of the parts the notice shows.
    static std::vector<std::int32_t> NewParts;
};

/// ViewImages ("view images"): the notice's panel.
class ViewImages : public NewPartsView {
public:
    /// Pictures are square, this many pixels a side.
    static constexpr int kPictureSize = 288;

    /// The panel waits at most this many frames for its pictures before it shows.
    static constexpr int kMaxWaitFrames = 6;

    /// Builds the panel for `catalogueIndices` and takes the pictures; the panel shows once they
    /// are in (they are taken with the panel hidden, so it is not in them).
    void View(std::span<const std::int32_t> catalogueIndices) override;
    /// Hides the panel, marks the creature's level as seen and removes the notice.
    void Close();

    void OnFrame() override;

private:
    void Picture(engine::Object& cell, std::int32_t index);
    engine::Ref<engine::Object> canvas;
    int picturesWaiting = 0;
    int framesWaited = -1;
};

/// The square of `picture` round what is drawn in it (pixels more than faintly opaque), with
/// `margin` pixels of room on each side of the longer way, centred on it; room beyond the
/// picture's edges is transparent. A picture with nothing drawn comes back as it is. Gives every
/// part's picture the same fill of its card, however long or wide the part is.
platform::Image FramedOnContent(const platform::Image& picture, int margin);

/// The scene object "NewPart" with its panel, still hidden.
engine::Object& BuildNewPartNotice(engine::World& world);

/// The editor's new-parts notice on `canvas` (the editor's camera-space canvas): the hidden
/// fade panel "NewPart" with `editor::NewPartOpen`, the list "ScrollViewNewPart" and its hidden
/// tile template "PrefabNewParts" (an `editor::NewPartView` each). The editor's catalogue shows
/// it when the creature has new parts and removes it when it has none.
engine::Object& BuildNewPartNotice(engine::Object& canvas);

}  // namespace vantrel::content
