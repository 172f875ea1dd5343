#pragma once
/// `MouseButton`: the editor's pick of the 3D object under a new touch. In the frame a touch or a
/// mouse button goes down outside the UI, it casts a ray from the main camera through the pointer
/// and records the object hit; the placed parts, the catalogue preview and the body shaper read
/// the result from the statics instead of casting rays of their own. The hits go nearest first,
/// the placed parts before everything else (a part half sunk in the body or among its handles is
/// still the one tapped). Pressing again on the same
/// spot walks through the objects stacked under the pointer, nearest first, so a part hidden
/// behind another can be picked by pressing again. One pointer is tracked at a time: others that
/// go down meanwhile are ignored until it is released. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vantrel::editor {

class MouseButton : public engine::Component {
public:
    // ---- Process-wide (read by the other editor parts)
    /// A pointer went down this frame and hit something.
    static inline bool push = false;
    /// The tracked pointer was released this frame.
    static inline bool up = false;
    /// A tracked pointer is held and its press hit something.
    static inline bool touch = false;
    /// The object picked by the last press; empty when the last press hit nothing.
    static inline engine::Ref<engine::Object> obj;
    /// The same as `obj`: where the next walk through a stack starts.
    static inline engine::Ref<engine::Object> lastObj;
    /// The object picked by the first press of a walk.
    static inline engine::Ref<engine::Object> firstObj;

    // ---- The instance's
    /// The tracked pointer (ids as the input facade gives them); -1 when none.
    int touchId = -1;
    /// The pointer's screen position at the press, pixels, y up.
    glm::vec2 pos{0, 0};
    /// The ray of the last press, world units.
    glm::vec3 rayOrigin{0, 0, 0};
    glm::vec3 rayDirection{0, 0, 1};
    /// Every object hit by the last press, nearest first.
    std::vector<engine::Ref<engine::Object>> hits;

    void OnStart() override;
    void OnFrame() override;

    /// Which of `hits` the next press picks after `last`: the one after it, or the first when it
    /// is the last or not among them. `hits` must not be empty.
    static std::size_t NextInStack(const std::vector<engine::Ref<engine::Object>>& hits, const engine::Ref<engine::Object>& last);

private:
    void Press();
};

}  // namespace vantrel::editor
