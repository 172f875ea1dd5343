#pragma once
/// `GameLandTouchControl`: hands the walking prototype's pointers to the stick and the camera.
/// A finger (or the left mouse button) that goes down right of the screen's middle takes the
/// camera while it is free, any other the stick while it is free; it feeds its role while it is
/// held and frees it when it ends. While the first pointer of the frame lies on the UI nothing
/// changes hands. Main thread; a scene component.

#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "world/prototype/land_camera.h"
#include "world/prototype/land_stick.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace vantrel {

class GameLandTouchControl : public engine::Component {
public:
    /// The id the left mouse button goes by (as in the framework's input).
    static constexpr int kMousePointer = -2;

    struct LandTouch {
        int fingerId = 0;
        glm::vec2 position{0.0f};
        engine::TouchPhase phase = engine::TouchPhase::Began;
    };

    int touchJoy = -1;     ///< the pointer on the stick, -1 when free
    int touchCamera = -1;  ///< the pointer on the camera, -1 when free
    engine::Ref<JoyLandGame> joy;
    engine::Ref<CameraControlGameLand> cameraControl;
    std::vector<LandTouch> touchs;  ///< this frame's pointers

    /// Whether the UI covers a pointer, by its id.
    using OverUi = std::function<bool(int fingerId)>;

    void OnFrame() override;
    /// Routes one frame's pointers (what `OnFrame` does with the input's): nothing at all while
    /// the first of them lies on the UI.
    void Route(const std::vector<LandTouch>& touches, float screenWidth, const OverUi& overUi);

private:
    void Began(const LandTouch& touch, float screenWidth);
    void Ended(const LandTouch& touch);
    void Fed(const LandTouch& touch);
};

}  // namespace vantrel
