#pragma once
/// SphereTest (planet sphere): gives a sphere its planet look from a seed. On the planets of a
/// star system it picks the material of the climate (normal, hot or frosty rock, gas giant) and
/// the seeded colours; on the rocks of the asteroid belt it dents the mesh; on the game camera it
/// is the planet palette from which the game draws its world colours, the same draws that
/// coloured the planet's sea, lowlands and shores on the map. Turns its object about y at
/// `speedVr` degrees a second, and its cloud layer slowly about every axis. Degrees, seconds,
/// RGBA. Main thread only.

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/camera/game_camera.h"
#include "world/universe/planet_look.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

class SphereTest : public PlanetColourSource {
public:
    /// The palette (at least three colours serve one planet).
    std::vector<glm::vec4> groundColor;
    /// The palette's working copy: each colour draw takes its entry out; none until the first.
    std::optional<std::vector<glm::vec4>> cols;
    bool frost = false, hot = false, gaz = false;
    /// Templates of the three looks; a planet gets a fresh copy of one.
    std::shared_ptr<engine::Material> planetM, rockM, gazM;
    /// The planet's surface, given the chosen material and a random turn.
    engine::Ref<engine::MeshRenderer> rend;
    /// The renderer whose sphere mesh is dented (a belt rock's own).
    engine::Ref<engine::MeshRenderer> meshF;
    /// An extra layer shown only on a normal planet (its air's glow).
    engine::Ref<engine::MeshRenderer> meshRend;
    /// The cloud layer, or none; its renderer's material takes the cloud colour.
    engine::Ref<engine::Object> cloud;
    std::int32_t seed = 0;

    float r = 0.35f;               ///< dent radius, in the mesh's units
    int maxDef = 24;               ///< dents per rock
    float a0 = 0.02f, a1 = 0.06f;  ///< dent height range
    std::vector<glm::vec3> vec0;   ///< the undeformed vertices
    std::vector<glm::vec3> vec;    ///< the dented vertices
    std::vector<float> high;       ///< dent height so far, per vertex
    /// Pairs of vertices that share a place on the mesh seam: their normals are made one.
    std::vector<int> dup;
    std::vector<glm::vec2> uvs;

    glm::vec3 ugl{0.0f};
    float speedVr = 4.0f;
    float napr = 1.0f;
    glm::vec3 cloudEuler{0.0f}, cloudSpeed{0.0f};
    glm::vec4 water{1.0f}, ground{1.0f}, trava{1.0f};
    bool init = false;

    /// What the component does when it starts; the belt calls it on its rock shapes directly.
    void Init();
    void OnStart() override { Init(); }
    void OnFrame() override;

    /// A palette colour, one draw; see `DrawPaletteColour`.
    glm::vec4 GetColor();
    /// A palette colour scaled per channel, four draws: the world colours of a game.
    glm::vec4 GetColorNow() override;
    void ReloadAllColors();

    /// The look of star-system planet `planet` for the climate set on this sphere; no mesh change.
    void GenPlanet(std::int32_t planet);
    /// Shows a look drawn before: material, colours, clouds, the air layer, a random turn.
    void ApplyLook(const PlanetLook& look);
    /// A random hot rock: the mesh dented from a seed the unseeded source gives.
    void GenRock();
    /// Dents the mesh from `planet`'s seed for the climate set on this sphere.
    void Gen(std::int32_t planet);
    /// One dent or bump of height `h` and radius about `r0` around vertex `num0`.
    void Vidavl(int num0, float r0, float h);

    static void SetColorRock(engine::Material& material, glm::vec4 colour);
    void SetColorPlanet(engine::Material& material, glm::vec4 colWater, glm::vec4 colSend, glm::vec4 colTrava);
    static void SetColorGaz(engine::Material& material, glm::vec4 colour);

private:
    void ReadMesh();
    void TakeVertices();
};

}  // namespace vantrel
