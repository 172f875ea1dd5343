#pragma once
/// The state of a background scene change, as `Runtime::LoadSceneAsync` hands it out. Scenes
/// are built by code, so the loading itself is quick; the change still passes through the same
/// states a loading screen relies on: requested (progress 0), loaded (progress 0.9, the next
/// frame), held there while `allowSceneActivation` is false, then activated at the end of a
/// frame (progress 1, done). Main thread only.

namespace engine {

class SceneLoad {
public:
    explicit SceneLoad(int buildIndex) : buildIndex_(buildIndex) {}

    /// While false, a loaded scene waits at progress 0.9 without replacing the current one.
    bool allowSceneActivation = true;

    int BuildIndex() const { return buildIndex_; }
    /// 0 when requested, 0.9 when loaded, 1 when the scene is active.
    float Progress() const { return progress_; }
    bool Done() const { return done_; }

private:
    friend class Runtime;
    int buildIndex_;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
