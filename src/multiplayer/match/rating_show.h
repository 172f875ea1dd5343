#pragma once
/// `SetupRaiting` ("set up the rating"): shows and hides the match scoreboard with the number of
/// players in the room. With two players or more the board shows (`On`); when fewer remain it
/// stays 10 s of game time (`Off`) and then hides, with the notice "Комната пуста" ("the room is
/// empty") and the local player's damage and resistance factors back at 1; a player joining
/// within those 10 s cancels the hide.
///
/// Shown, the objects of `activeObjects` and the board's root (`ratingScale`) have scale 1, the
/// room's name is hidden and `tr1`, `tr2` stand at `tr1_0`, `tr2_0`; hidden, the objects have
/// scale 0, the board 0.01, the room's name shows and `tr1`, `tr2` stand at `tr1_1`, `tr2_1`.
/// `onBool` says whether the board shows; a creature's award pop-up adds its score only then.
/// Main thread only.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace vantrel::multiplayer {

class SetupRaiting : public engine::Component {
public:
    /// Seconds of game time the board stays after the room empties.
    static constexpr double kHideSeconds = 10.0;
    /// The key of the notice at the hide.
    static constexpr const char* kEmptyRoomKey = "Комната пуста";

    /// The instance of the scene, set when it is enabled.
    static inline engine::Ref<SetupRaiting> rs;
    /// The board shows.
    static inline bool onBool = false;

    engine::Ref<engine::Object> nameRoom;
    std::vector<engine::Ref<engine::Object>> activeObjects;
    engine::Ref<engine::Object> tr1, tr2, tr1_0, tr1_1, tr2_0, tr2_1;
    engine::Ref<engine::Object> ratingScale;
    /// The board is wanted.
    bool on = false;

    void OnEnable() override;
    void OnDestroyed() override;

    /// Shows the board and cancels a pending hide.
    static void On();
    /// Shows the board now and hides it after `kHideSeconds`, unless `On` comes first.
    static void Off();
    /// Whether a hide is pending.
    bool HidePending() const { return en.Running(); }

    /// Applies `on` to the scene's objects.
    void Set();

private:
    engine::Task HideLater();

    engine::TaskHandle en;
};

}  // namespace vantrel::multiplayer
