#pragma once
/// The food behaviours of match food, each beside a `NewObjectNetworkControl` on its object:
/// - `TravaNetwork` ("grass, networked"): fades in from transparent over its own copy of the
///   shared grass material, then goes back to the shared material;
/// - `MyasoNet` ("meat, networked"): fades in over its renderer's own material and keeps it;
/// - `VirusNet` ("virus, networked"): comes back turned at random about the view axis, no fade.
/// Unlike pond food they never go back to a pool: a deleted piece fades out (at once when out of
/// view) and stays in the room, hidden, until the server respawns it; one that a late joiner
/// receives already eaten stays hidden through its start. On the room server a mouth's bite reaches the
/// networked half (`EatenInMatch`), which tells every client. Main thread.

#include <memory>

#include "engine/tasks/task.h"
#include "world/food/food.h"

namespace engine {
class Material;
}

namespace vantrel::multiplayer {

/// Alpha gained per second while a piece fades in.
inline constexpr float kFoodFadeInPerSecond = 3.5f;

class TravaNetwork : public Eda {
public:
    /// The shared grass material (set on the template).
    std::shared_ptr<engine::Material> grassMaterial;

    void OnStart() override;
    void ResetObject() override;
    void DeleteEda() override;
    void EatenInMatch() override;
    void OnDestroyed() override;

    bool FadingIn() const { return viewTrava.Running(); }

private:
    engine::Task ViewTrava();

    engine::TaskHandle viewTrava;
    std::shared_ptr<engine::Material> fadeMaterial;  ///< its own copy of `grassMaterial`
};

class MyasoNet : public Eda {
public:
    void OnStart() override;
    void ResetObject() override;
    void DeleteEda() override;
    void EatenInMatch() override;
    void OnDestroyed() override;

    bool FadingIn() const { return viewTrava.Running(); }

private:
    engine::Task ViewTrava();

    engine::TaskHandle viewTrava;
    std::shared_ptr<engine::Material> fadeMaterial;  ///< the renderer's own instance
};

class VirusNet : public Eda {
public:
    void OnStart() override;
    void ResetObject() override;
    void DeleteEda() override;
    void EatenInMatch() override;
};

}  // namespace vantrel::multiplayer
