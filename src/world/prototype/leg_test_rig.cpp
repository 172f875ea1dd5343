/*
 * Solves a two-bone reach anew in each frame from a fixed rest pose. The start stores that pose
 * and the bone lengths; a frame returns to it, measures the target and poses the arm again only if
 * both angles exist.
 */
#include "world/prototype/leg_test_rig.h"

#include "engine/scene/object.h"
#include "world/prototype/leg_ik.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vantrel {
namespace {

constexpr float kDepthTurn = 50.0f;  ///< degrees of the upper bone per unit of target depth

float Distance(const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) {
    return glm::distance(a->transform.Position(), b->transform.Position());
}

}  // namespace

void TestScript::Pose(glm::vec3 upper, glm::vec3 lower) {
    tran1->transform.SetEulerAngles(upper);
    tran2->transform.SetLocalEulerAngles(lower);
}

void TestScript::OnStart() {
    if (!tran1 || !tran2 || !t1 || !t2 || !t3) return;
    Pose(ugl1, ugl2);
    ugl01 = tran1->transform.EulerAngles();
    ugl02 = tran2->transform.LocalEulerAngles();
    l12 = Distance(t1, t2);
    l23 = Distance(t2, t3);
}

void TestScript::OnFrame() {
    if (!tran1 || !tran2 || !t1 || !cell) return;
    // The rest pose comes first, so the early return below leaves it in place and no frame builds
    // on the bend of the last one.
    Pose(ugl01, ugl02);
    l31 = Distance(cell, t1);
    const float elbow = CosTeor(l12, l23, l31);
    k = t1->transform.Position().z - cell->transform.Position().z;
    const float shoulder = CosTeor(l31, l23, l12);
    if (std::isnan(elbow) || std::isnan(shoulder)) return;  // out of reach: the rest pose stays
    ugl2.z = elbow + 180.0f;
    // With k at 0.1 the depth term takes 5 degrees off.
    ugl1.z = shoulder + 90.0f - kDepthTurn * k;
    Pose(ugl1, ugl2);
}

}  // namespace vantrel
