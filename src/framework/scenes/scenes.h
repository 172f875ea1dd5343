#pragma once
/// Scenes: the one place where the game changes scene. A change from a game screen goes through
/// `LoadSceneAsync`: it refuses a second change while one is pending, sets the time scale to 1,
/// saves the current creature and loads the new scene in the background behind the loading
/// screen, which fades in over the old scene and out over the new one. `LoadScene` is the plain
/// synchronous change, with neither loading screen nor pending check. All static, main thread.

#include "engine/runtime/scene_load.h"

#include <functional>
#include <memory>

namespace MyFramework {

/// The scenes, by build index.
enum class Scene { MainMenu = 0, Universe = 1, SingleGame = 2, Redactor = 3, Multiplayer = 4, None = 5 };

class Scenes {
public:
    using Action = std::function<void()>;

    /// What a scene change needs from the game; the app fills these in. Empty ones do nothing.
    struct Services {
        Action saveNowCreature;       ///< saves the creature being played or edited
        Action logPlayInSingleGame;   ///< analytics, once per process (the game counts)
        Action logPlayInOnline;
    };
    static void SetServices(Services services);

    /// A background change. Dropped while another is pending. With `callBack`, the screen stays
    /// opaque once the new scene is loaded, and the callback's owner must call
    /// `SetSceneAsyncActivate` to finish the change.
    static void LoadSceneAsync(Scene scene, bool viewAds, Action callBack = {});
    /// A synchronous change; `skipUpdate` skips saving the current creature.
    static void LoadScene(Scene scene, bool viewAds, bool skipUpdate);
    /// While a change is pending: starts the fade-out and lets the loaded scene become active.
    static void SetSceneAsyncActivate();
    /// Ends a pending change; the loading screen calls it when its fade-out has ended.
    static void SceneLoading();
    /// No background load, or its progress is above 0.89 (a held load counts as ready there).
    static bool SceneAsyncLoaded();
    /// No background load, or it has completed and the new scene is active.
    static bool SceneAsyncLoadedDone();
    static Scene SceneNow();
    /// A change is pending.
    static bool Loading() { return load; }

    /// Forgets the pending change and the last load (a new runtime, tests).
    static void Reset();

    static inline bool load = false;
    static inline std::shared_ptr<engine::SceneLoad> async;

private:
    static void RunLoadStep(Scene scene, bool viewAds, const Action& step);
};

}  // namespace MyFramework
