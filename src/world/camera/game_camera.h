#pragma once
/// CamContrl (camera control): the game camera of the single-player and multiplayer scenes.
/// It caps the frame rate at 30, follows the player's creature smoothly in x and y, and owns the
/// planet palette: four colours drawn once per planet from the planet's seeded generator and read
/// by the world's decoration, food, tails and room materials. Colours are RGBA in 0..1.
/// Main thread only.

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace engine { struct Image; }

namespace vantrel {

/// Draws a planet's colours from the shared generator; the planet's sphere generator on the
/// camera object implements it.
class PlanetColourSource : public engine::Component {
public:
    /// One colour, taking draws from the shared generator as the planet's generation does.
    virtual glm::vec4 GetColorNow() = 0;
};

class CamContrl : public engine::Component {
public:
    /// The game's answers the camera needs; the app fills them in.
    struct Services {
        std::function<int()> getPlanet;  ///< the current planet id
    };
    static void SetServices(Services services);

    static constexpr double kFrameRate = 30.0;
    static constexpr float kFollowRate = 3.0f;
    static constexpr float kOverlayAlpha = 0.15f;

    engine::Ref<engine::Object> obj;
    float pos = 0.0f;
    glm::vec3 q{0.0f};
    engine::Ref<engine::Camera> cam1;
    engine::Ref<engine::Camera> cam2;
    /// Tints the optional full-screen overlay; set by the scene.
    std::function<void(glm::vec4)> cam3;
    engine::Ref<engine::RendererComponent> ground;
    engine::Ref<engine::ParticleSystem> bubblePlart;
    bool multi = false;
    bool multi2 = false;
    glm::vec4 color{1.0f};
    int planet = 0;
    glm::vec4 mainColor0L{1.0f}, travaColorL{1.0f}, groungColorL{1.0f};

    static inline glm::vec4 mainColor{1.0f};
    static inline glm::vec4 mainColor0{1.0f};
    static inline glm::vec4 travaColor{1.0f};
    static inline glm::vec4 groungColor{1.0f};
    static inline engine::Ref<CamContrl> camContrl;

    /// Each of r, g, b becomes min(channel x k, 1); alpha unchanged.
    static glm::vec4 mulColor(glm::vec4 col0, float k);

    /// Draws or sets the palette and jumps to the followed object; also called again by the
    /// local player's control in a match.
    void Start();
    /// Jumps to the followed object's x and y, keeping the camera's own z.
    void SetPosition();
    void SetPosition(glm::vec3 posV);

    void OnCreated() override;
    void OnStart() override { Start(); }
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void DrawPlanetPalette();
    void PaintWorld(glm::vec4 colour);
};

}  // namespace vantrel
