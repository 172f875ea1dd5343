#pragma once
/// `Deformation`: sculpting the capsule body (`ProceduralBody::Capsula`) by touch. Each vertex
/// has a radial factor k: the deformed vertex is the undeformed one (`vert0`) with x and z times
/// 1 + k, so the body thickens or thins across its long axis, never along it. Pointers come from
/// the scene's `MultitouchControl`:
/// - sculpt mode (`newRegim` false): a finger dragged over the body thickens it around the
///   touched vertex, or smooths it (`smooth`), mirrored left and right; a short tap selects the
///   bone whose marker lies under it;
/// - bending mode (`newRegim` true): each finger bends the body from the ring it went down on,
///   by its own travel, ramping in from ring 30. Every finger keeps its own anchor, ring and last
///   position, and loses all three when it is lifted.
/// The brush settings are shared by every body (the scene's sliders set them). k stays within
/// `min`..`max` and follows the body through length and bend changes. Main thread only.

#include "engine/physics3d/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/input/multi_touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace vantrel {

class Deformation : public engine::Component, public MyFramework::IMultiTouch {
public:
    /// The ring every bend ramps in from.
    static constexpr int kBendAnchor = 30;
    /// A press shorter than this (game seconds) is a tap.
    static constexpr float kTapSeconds = 0.5f;
    /// How far the rays reach: to the body, and to a bone marker.
    static constexpr float kBrushRay = 10.0f, kBoneRay = 100.0f;

    static inline float radius = 0.5f;  ///< brush radius, mesh units
    static inline float force = 0.5f;   ///< brush strength a second
    static inline bool smooth = false;  ///< the brush smooths instead of thickening
    /// The undeformed vertices of the current body mesh (the body publishes them).
    static inline std::vector<glm::vec3> vert0;

    std::vector<float> deformKoef;  ///< k of each vertex
    float min = -0.5f, max = 2.0f;  ///< bounds of k
    bool game = false;              ///< in a play scene the body's collider stays off
    engine::Ref<engine::Collider> meshCollider;
    bool newRegim = true;       ///< bending mode; else sculpt mode
    float time = 0.0f;          ///< game time of the last press (sculpt mode)
    glm::vec2 cursorPos{0.0f};  ///< where the last press was (sculpt mode)
    /// Bending mode, per finger in the order they went down: the anchor ring and the touched ring
    /// (two entries a finger), and the last position (one a finger).
    std::vector<int> touchIndex;
    std::vector<glm::vec2> posTouch;

    void OnStart() override;

    void ClickDown(const std::vector<glm::vec2>& touch) override;
    void ClickMove(const std::vector<glm::vec2>& touch) override;
    void ClickUp(const std::vector<glm::vec2>& touch) override;

    /// Sets every vertex from `vert0` and k, then `Recalc()`; nothing without a mesh.
    void UpdateDeform();
    /// Normals and bounds anew, and the collider.
    void Recalc();
    /// Bakes the bent mesh into the collider, which is made if missing and is on unless `game`.
    void UpdateCollider();
    /// Thickens around vertex `index` and its mirror image in x, by frame time x `force`,
    /// falling off to 0 at `radius`.
    void Deform(int index);
    /// Pulls k around vertex `index` and its mirror image toward the brush's mean.
    void Smooth(int index);
    /// Every k 10 % toward the mean of all, then `UpdateDeform()`.
    void SmoothAll();
    void MinMaxCorrect();
    /// Flips `smooth`.
    void SetAction() { smooth = !smooth; }
    const std::vector<float>& GetDeformation() const { return deformKoef; }
    /// Takes the factors (none: zeros) and shapes the body by them.
    void SetDeformation(std::vector<float> floats);

private:
    bool Real(glm::vec2 position) const;
    void SculptMove(glm::vec2 position);
    void SelectBoneUnder(glm::vec2 position);
    /// The brush's sum of k and hit count around one centre, for `Smooth`.
    void Gather(glm::vec3 centre, float& sum, int& hits) const;
    void PullToward(glm::vec3 centre, float average);
};

}  // namespace vantrel
