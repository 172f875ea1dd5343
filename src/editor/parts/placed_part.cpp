// The placed part in the editor: its frame cycle, drag, snap onto the body, mirrored twin,
// overlaps, shrinking, the mirror toggle, the placement hint and loading.
//
// Sections: start and lifecycle; frame cycle; press and release; snapping; twin; overlaps;
// mirror toggle; hint; loading; idle animation.

#include "editor/parts/placed_part.h"

#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_animation_controller.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/relaxed_mode.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/core/platform_random.h"
#include "framework/input/input_manager.h"

#include <algorithm>
#include <cmath>

namespace vantrel::editor {

// OnFrame ignores presses until kPressDelay has passed since this moment, so a touch that began
// before the scene appeared does not pick up a part.
double Cube::sceneLoadTime = 0;

namespace {

// Values of hasMirror: 0 is a single part on the left (x below 0), 1 a pair mirrored across x = 0,
// and 2 a single part on the right.
constexpr std::uint8_t kLeft = 0;
constexpr std::uint8_t kMirror = 1;
constexpr std::uint8_t kRigth = 2;

/// Dead zone of a drag, world units.
constexpr float kDeadZone = 0.2f;
/// Depth of a part without a decal group (in front of the body) and of one with it (on its side).
constexpr float kFrontZ = -0.5f;
constexpr float kSideZ = -0.05f;
/// Snapping rays: the first from 4 units outside, 7 long; the second (top or bottom) 70 long.
constexpr float kRayStart = 4.0f;
constexpr float kFirstRayLength = 7.0f;
constexpr float kSecondRayLength = 70.0f;
/// A side hit this close to the midline puts the part on the top or bottom instead.
constexpr float kMidline = 0.185f;
/// A mirrored front part this close to the midline (in units of its scale) sits alone on it.
constexpr float kTwinDistance = 0.25f / 0.55f;
/// Shrinking while overlapping: factor a frame, and the least y scale in units of `iconScale`.
constexpr float kShrink = 0.99f;
constexpr float kLeastScale = 0.2f;
/// Physics steps a loaded part collects overlaps silently.
constexpr int kLoadSteps = 4;

glm::vec2 ScreenSize() { return {float(MyFramework::MyScreen::width), float(MyFramework::MyScreen::height)}; }

/// The world point under a screen point on the plane z = `z` (the camera may be orthographic or
/// perspective).
glm::vec3 ScreenToPlane(const engine::Camera& camera, glm::vec2 screen, float z) {
    // Two points under the same screen point, one unit of depth apart, give the view ray for
    // either kind of camera. From z = -9 with a direction z of 1, the plane z = -0.5 is reached at
    // t = 8.5.
    const glm::vec3 near = camera.ScreenToWorld(screen, camera.nearClip, ScreenSize());
    const glm::vec3 far = camera.ScreenToWorld(screen, camera.nearClip + 1.0f, ScreenSize());
    const glm::vec3 direction = far - near;
    // A ray running along the plane never meets it; the division below would blow up, so x and y
    // are kept as they are.
    if (std::fabs(direction.z) < 1e-6f) return {near.x, near.y, z};
    const float t = (z - near.z) / direction.z;
    return near + direction * t;
}

// Removes one entry only, because the lists hold one per contact and the remaining contacts still
// count.
void RemoveLast(std::vector<engine::Ref<Cube>>& list, const Cube* part) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->TryGet() == part) {
            // A reverse iterator's base() lies one element further on, so it is advanced first to
            // erase the very element that matched.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void DropDead(std::vector<engine::Ref<Cube>>& list) {
    std::erase_if(list, [](const engine::Ref<Cube>& part) { return !part.Alive(); });
}

}  // namespace

// ---- Start and lifecycle -------------------------------------------------------------------

void Cube::OnCreated() {
    // Level 0 means the level was never set. It is raised to 1 here and again in OnEnable and
    // OnStart, since prices and values are worked out from the level.
    if (level == 0) level = 1;
    planet = EditorLinks::Planet();
    InitialColours();
    if (!blinking) blinking = GetObject().GetComponentInChildren<Blinking>(true);
}

void Cube::OnEnable() {
    if (level == 0) level = 1;
    if (box) box->isTrigger = true;
}

void Cube::OnDisable() {
    // Only when the box goes too: a part switched off on its own still overlaps what it did.
    const engine::Object& self = GetObject();
    if (!box || !(self.BeingDestroyed() || !self.ActiveInHierarchy())) return;
    // A twin removed near the midline while it touched a part would otherwise leave that part
    // in its main's list, and the main would count as overlapping for good.
    for (const engine::Ref<engine::Collider>& other : box->TriggerContacts())
        if (other) OnTriggerExit(*other);
}

void Cube::OnStart() {
    // ForceUpdate may call this ahead of the engine, and the flag turns the later call into
    // nothing. CreateTwin clears it on the copy, which then looks up its own child object.
    if (started) return;
    started = true;
    const auto children = GetObject().Children();
    if (!children.empty()) child = children.front()->SelfRef();
    if (!svo) svo = EditorLinks::FindPanel(GetWorld());
    if (engine::Camera* main = engine::Camera::Main()) cam = engine::Ref<engine::Camera>(main);
    if (level == 0) level = 1;
    // With a pause set, the part plays slowly between waits; without one it starts at a random
    // point, so that equal parts do not move in step.
    if (pauseAnimation > 0.01f) {
        speedAnimation = 0.25f;
    } else if (animationController) {
        animationController->AnimationTime(MyFramework::PlatformRandom::Value());
    }
    ScheduleAnimation();
}

void Cube::OnDestroyed() {
    materialCache.Clear(false);
    // Only the newest spawned part clears the reference; an older one going away must not wipe its
    // successor.
    if (lastSpawn.TryGet() == this) lastSpawn.Reset();
}

// childCube links both ways: on the main part it is the twin, on the twin it is the main. A twin
// that has lost its main returns itself.
Cube& Cube::Main() {
    if (glav || !childCube) return *this;
    return *childCube;
}

bool Cube::DecalLess() const { return !renderers || renderers->decal < 0; }

// changeScale stands for an overlap that is still going on, which the relaxed mode accepts.
bool Cube::IsPositionCorrect() const { return !changeScale || UltimateRedactor::IsUltimate(); }

void Cube::DestroyPair() {
    // The partner goes first, while this part's reference to it can still be used.
    if (childCube) engine::Destroy(childCube->GetObject());
    engine::Destroy(GetObject());
}

// ---- Frame cycle ---------------------------------------------------------------------------

void Cube::OnFrame() {
    engine::Object& self = GetObject();
    const bool pickedHere = EditorLinks::PickedObject() == &self;
    const bool pressesCount = GetWorld().Time().Time() - sceneLoadTime > kPressDelay;
    if (EditorLinks::PointerPushed() && pickedHere && pressesCount) {
        if (!nagatie && !EditorLinks::HelperActive()) SetHelper(false);
        if (glav) {
            PressOnCube(true);
        } else if (childCube) {
            // Pressing the twin drags the main part; false tells it that it was grabbed at the
            // twin's side.
            childCube->PressOnCube(false);
        }
    } else if (EditorLinks::PointerUp()) {
        if (pickedHere) SetHelper(true);
        // Runs for any lifted pointer, wherever it was; ReleaseCheck returns at once for a part
        // that is not being dragged.
        if (glav) ReleaseCheck();
    } else if (glav && needUpdatePosition) {
        ReleaseCheck();
    }
    // The twin has no cycle of its own, its main moves it. The destruction test is needed because
    // ReleaseCheck may just have removed this part.
    if (!glav || self.BeingDestroyed()) return;
    Buy();
    RefreshFrame();
}

void Cube::RefreshFrame() {
    if (!nagatie && changeScale && !UltimateRedactor::IsUltimate()) ChangeScale();
    // A part at rest casts no rays. It is worked on only while dragged, while the body under it
    // changes shape, or once after chastUpdate was set.
    if (!nagatie && !EditorLinks::BodyReshaping() && !chastUpdate) return;
    chastUpdate = false;
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 before = transform.Position();
    if (nagatie && cam) {
        // Taking off the offset stored at the press keeps the grabbed point under the finger
        // instead of making the part's origin jump there.
        const glm::vec2 screen = MyFramework::InputManager::GetTouchPosition() - startSdvigPositionCursor;
        transform.SetPosition(ScreenToPlane(*cam, screen, DecalLess() ? kFrontZ : 0.0f));
    }
    // The first refresh of a loaded part takes its saved pose as it is and does not snap it; later
    // refreshes go through Povorot.
    if (startChast) {
        installed = true;
        startChast = false;
    } else {
        Povorot();
    }
    // Povorot sets firstMove once the drag leaves the dead zone. Until then the part goes back to
    // where it was, so a plain tap does not shift it.
    if (nagatie && !firstMove) transform.SetPosition(before);
    MirrorTwin();
}

void Cube::Nudge(glm::vec2 offset) {
    if (!glav) {
        // The twin passes the step on with x turned round: 0.05 to the right on the twin is 0.05
        // to the left on the main, and the twin then follows to the right.
        if (childCube) childCube->Nudge({-offset.x, offset.y});
        return;
    }
    if (nagatie) return;  // a finger has it
    nudged = true;
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 at = transform.Position();
    transform.SetPosition({at.x + offset.x, at.y + offset.y, at.z});
    // Snaps directly instead of through Povorot, whose dead zone of 0.2 applies to drags and is
    // wider than one key step.
    SetOnTelo();
    MirrorTwin();
}

void Cube::EndNudge() {
    if (!glav) {
        if (childCube) childCube->EndNudge();
        return;
    }
    if (!nudged) return;
    nudged = false;
    // ReleaseCheck does nothing unless nagatie is set, so the end of a key move passes itself off
    // as the end of a drag.
    nagatie = true;
    ReleaseCheck();
}

// ---- Press and release ---------------------------------------------------------------------

void Cube::PressOnCube(bool touch) {
    Svoistva();
    Butt();
    firstMove = false;
    EditorLinks::OpenParameterTab();
    nagatie = true;
    const glm::vec3 at = GetObject().transform.Position();
    startPosition = {at.x, at.y};
    // Grabbed by the twin, the drag is measured from the twin's side: with the main at x = 1 the
    // start is x = -1. The main then moves under the finger and the twin takes the opposite side.
    if (!touch && childCube) startPosition.x = childCube->GetObject().transform.Position().x;
    if (cam) {
        const glm::vec3 screen = cam->WorldToScreen({startPosition, 0.0f}, ScreenSize());
        startSdvigPositionCursor = MyFramework::InputManager::GetTouchPosition() - glm::vec2(screen);
    }
}

// Three outcomes: a valid place is stored as the one to return to, an invalid one sends the part
// back to the last stored place, and a part that never had a valid place is removed.
void Cube::ReleaseCheck() {
    if (!nagatie) return;
    needUpdatePosition = false;
    const bool valid = installed && IsPositionCorrect();
    engine::Transform& transform = GetObject().transform;
    if (!valid && firstInstall) {
        transform.SetPosition(correctPosition);
        poworot = correctRotation;
        transform.SetLocalEulerAngles(poworot);
        // The stored pose is snapped again on the next refresh, which also brings the twin along.
        chastUpdate = true;
    } else if (valid) {
        correctPosition = transform.Position();
        correctRotation = poworot;
        firstInstall = true;
    } else {
        RemoveUnplaced();
        // The part is already marked for destruction and RemoveUnplaced has cleared nagatie, so
        // nothing more may be done with it here.
        return;
    }
    nagatie = false;
}

void Cube::RemoveUnplaced() {
    nagatie = false;
    // The parts it overlaps let go of it now, not when the engine notices it is gone.
    if (box) {
        for (const auto& other : triggerCount) {
            if (other) other->OnTriggerExit(*box);
        }
    }
    if (buying) {
        // Comes before the refund and the destruction, while level and value are still those the
        // part was counted with.
        Velichin(false);
        EditorLinks::AddBalance(ChastiTela::CalculateDnk(*this));
    }
    // Its diet counts went up when it was made; a part that never made it onto the body takes
    // them back.
    DietCounts(false);
    EditorLinks::ShowBalance(GetWorld());
    // Noted before the pair is destroyed. Pressing the catalogue button has to wait until after
    // it, so that the failed part is gone first.
    const bool reopen = butt.Alive();
    DestroyPair();
    if (reopen) EditorLinks::PressCatalogueButton(butt);
}

// ---- Snapping ------------------------------------------------------------------------------

void Cube::Povorot() {
    if (!glav) return;
    engine::Transform& transform = GetObject().transform;
    if (nagatie) {
        const glm::vec2 at(transform.Position());
        // Without movement since the press there is nothing to snap, not even once the drag is
        // under way.
        if (at == startPosition) return;
        // The dead zone holds only until the first real move: 0.15 units away does nothing, 0.25
        // starts the drag, and coming back to 0.1 afterwards still moves the part.
        if (glm::distance(at, startPosition) < kDeadZone && !firstMove) return;
        firstMove = true;
    }
    SetOnTelo();
    // Outside a drag the snapped pose becomes the one to return to at once, so it keeps up with a
    // body being reshaped. During a drag only ReleaseCheck stores it.
    if (installed && !nagatie && IsPositionCorrect()) {
        correctPosition = transform.Position();
        correctRotation = poworot;
        if (childCube) {
            childCube->correctPosition = childCube->GetObject().transform.Position();
            childCube->correctRotation = childCube->poworot;
        }
    }
}

void Cube::SetOnTelo() {
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 at = transform.Position();
    float x = at.x;
    float y = at.y;
    const bool decalLess = DecalLess();
    const float z0 = decalLess ? kFrontZ : kSideZ;
    const bool wasInstalled = installed;
    installed = false;
    // one means the part stands alone with no twin needed. It holds unless a side ray below finds
    // a flank of the body.
    one = true;
    float angle = pow;
    const std::uint32_t mask = MyFramework::LayerMasks::Creature;
    engine::World& world = GetWorld();

    std::optional<engine::RaycastHit3D> hit;
    if (decalLess) {
        // A front part looks straight into the scene: with z0 = -0.5 the ray runs from z = -4.5 to
        // 2.5.
        hit = engine::Physics3D::Raycast(world, {x, y, z0 - kRayStart}, {0, 0, 1}, kFirstRayLength, mask);
    } else {
        // Picks the flank to search: a mirrored part, or one at x below 0, is sought from x = -4
        // rightwards to 3, any other from 4 leftwards to -3. The main part of a side pair
        // therefore sits on the left.
        const float b = (hasMirror == kMirror || x < 0) ? 1.0f : -1.0f;
        hit = engine::Physics3D::Raycast(world, {-kRayStart * b, y, z0}, {b, 0, 0}, kFirstRayLength, mask);
    }
    if (hit) {
        installed = true;
        x = hit->point.x;
        if (decalLess) {
            angle = pow;
            // A single part changes sides by being dragged across the midline; a mirrored pair
            // keeps its code.
            if (hasMirror != kMirror) hasMirror = x < 0 ? kLeft : kRigth;
        } else if (x < 0 || hasMirror == kMirror) {
            // The surface slope turns the part: a normal pointing sideways (y = 0) leaves pow, one
            // pointing up (y = 1) gives pow + 90. The right side gives pow + 180 and pow + 90, so
            // both sides agree at the top.
            angle = pow + 90.0f * hit->normal.y;
            if (hasMirror != kMirror) hasMirror = kLeft;
        } else {
            angle = pow + 180.0f - 90.0f * hit->normal.y;
            hasMirror = kRigth;
        }
        one = decalLess;
    }
    // Near the midline the two flanks meet and a side ray may slip past the body, so the part is
    // looked for from above or below instead.
    if (!decalLess && (!hit || std::fabs(hit->point.x) < kMidline)) {
        // At y above 0 the ray starts 4 units higher and goes down (d = -1), giving pow + 90, the
        // angle the side formulas reach for an upward normal. Below, it comes from underneath and
        // gives pow - 90.
        const float d = y > 0 ? -1.0f : 1.0f;
        if (auto top = engine::Physics3D::Raycast(world, {0, y - kRayStart * d, z0}, {0, d, 0}, kSecondRayLength, mask)) {
            installed = true;
            x = 0;
            y = top->point.y;
            one = true;
            angle = pow - 90.0f * d;
        }
    }
    if (childCube) childCube->installed = installed;
    if (installed) {
        const float z = decalLess ? kFrontZ : kSideZ;
        // While startChast is still set the loaded position stays and only the rotation is taken
        // over.
        if (!startChast) transform.SetPosition({x, y, z});
        poworot = {angle, 90.0f, 0.0f};
        transform.SetLocalEulerAngles(poworot);
    }
    // Recolouring is left to the moment the part gains or loses its hold on the body, not done on
    // each frame of a drag.
    if (installed != wasInstalled) SetColorChast(false);
}

void Cube::ChangePosition(glm::vec3 position) {
    GetObject().transform.SetPosition(position);
    // The hint belongs to the part shown in the panel, so other parts move without touching it.
    if (svo && EditorLinks::PanelPart(*svo) == this && EditorLinks::HelperShown()) SetHelperData(false, false);
}

// ---- Twin ----------------------------------------------------------------------------------

void Cube::MirrorTwin() {
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 local = transform.LocalPosition();
    const bool decalLess = DecalLess();
    // A front part needs a twin once it is far enough from the middle: at scale 0.55 the limit is
    // 0.25 units. A side part needs one unless SetOnTelo put it on the top or bottom.
    const bool needsTwin = hasMirror == kMirror &&
                           ((decalLess && std::fabs(local.x) > transform.LocalScale().x * kTwinDistance) || (!decalLess && !one));
    if (needsTwin) {
        // ForceUpdate holds creation back through skipCreateChild; a twin that already exists is
        // still kept and moved.
        if (!skipCreateChild && !childCube) CreateTwin();
    } else {
        // A front part too close to the middle for a pair is centred, otherwise it would sit
        // slightly off with no counterpart.
        if (hasMirror == kMirror && decalLess) transform.SetLocalPosition({0.0f, local.y, local.z});
        if (childCube) {
            // The registry slot is pointed at the main part before the twin goes, so it is not
            // left referring to a destroyed one.
            EditorLinks::ReRegister(*this);
            engine::Destroy(childCube->GetObject());
            childCube.Reset();
            child0.Reset();
        }
    }
    FollowTwin();
}

void Cube::CreateTwin() {
    engine::Object& self = GetObject();
    engine::Object* parent = EditorLinks::PartsParent(GetWorld());
    // The copy is taken from a part in use, possibly in the middle of a drag, so the fields set
    // below undo what must not be inherited.
    engine::Object& copy = engine::Instantiate(self, parent ? parent : self.Parent());
    Cube& twin = *copy.GetComponent<Cube>();
    // The copy starts on its own (its model root, camera and panel are its own).
    twin.started = false;
    twin.nudged = false;
    twin.glav = false;
    twin.nagatie = false;
    twin.one = false;
    // The twin's childCube leads back to the main part; Main, Nudge and the overlap code rely on
    // this link.
    twin.childCube = engine::Ref<Cube>(this);
    twin.child0 = self.SelfRef();
    // Overlaps are recorded on the main part only, so the twin starts with empty lists.
    twin.triggerCount.clear();
    twin.triggerCountStart.clear();
    twin.buying = buying;
    twin.noLevel = noLevel;
    twin.changeScale = changeScale;
    twin.pow = pow;
    twin.numder = numder;
    twin.lastHasMirror = lastHasMirror;
    twin.firstInstall = firstInstall;
    twin.materialsKey = materialsKey;
    copy.transform.SetLocalScale(self.transform.LocalScale());
    childCube = engine::Ref<Cube>(&twin);
    child0 = copy.SelfRef();
    SetColorChast(false);
}

void Cube::FollowTwin() {
    if (!childCube) return;
    engine::Transform& transform = GetObject().transform;
    engine::Transform& twin = childCube->GetObject().transform;
    const glm::vec3 at = transform.Position();
    twin.SetPosition({-at.x, at.y, at.z});
    // Off the body poworot still holds the last snapped angle, so the transform's own angles are
    // mirrored instead.
    const glm::vec3 base = installed ? poworot : transform.LocalEulerAngles();
    // Mirrors the tilt across the midline: 30 degrees on the main part becomes 150 on the twin.
    childCube->poworot = {180.0f - base.x, base.y, base.z};
    twin.SetLocalEulerAngles(childCube->poworot);
    twin.SetLocalScale(transform.LocalScale());
}

// ---- Overlaps ------------------------------------------------------------------------------

Cube* Cube::OverlapPartner(engine::Collider& other, Cube*& receiver, bool entering) {
    // Whichever half of a pair is touched, the main part keeps the record; a twin without its main
    // records nothing.
    receiver = glav ? this : childCube.TryGet();
    if (receiver == nullptr) return nullptr;
    Cube* found = other.GetObject().GetComponent<Cube>().TryGet();
    // The two halves of a pair may touch each other near the midline without that counting as an
    // overlap.
    if (found == nullptr || found == receiver || found == receiver->childCube.TryGet()) return nullptr;
    if (found->onBody != receiver->onBody) return nullptr;
    if (entering) {
        // Contact with a part being dragged is recorded by the dragged one alone, so resting parts
        // do not shrink as it passes over. Exits skip this test, since a contact recorded earlier
        // must still be able to end.
        if (found->nagatie) return nullptr;
        if (found->childCube && found->childCube->nagatie) return nullptr;
    }
    // Lists hold main parts only, so entering and leaving name the same partner whichever half was
    // touched.
    if (!found->glav) found = found->childCube.TryGet();
    if (found == nullptr || found == receiver) return nullptr;
    return found;
}

void Cube::OnTriggerEnter(engine::Collider& other) {
    Cube* main = nullptr;
    Cube* part = OverlapPartner(other, main, true);
    if (part == nullptr) return;
    engine::Ref<Cube> ref(part);
    DropDead(main->triggerCount);
    // While loading, contacts are only gathered; LoadChastInitEnd replays them after the physics
    // has settled.
    if (main->noChangeChast) {
        main->triggerCountStart.push_back(ref);
        return;
    }
    // One entry a contact: a pair overlapping a pair makes several, and the overlap lasts until
    // the last of them ends.
    main->triggerCount.push_back(ref);
    main->changeScale = true;
    // No new colouring when the part already shows the error material, or when it sits on the body
    // in the relaxed mode, where overlaps are allowed.
    if (main->materialType != MaterialType::Error && !(main->installed && UltimateRedactor::IsUltimate())) {
        main->SetColorChast(false);
    }
}

void Cube::OnTriggerExit(engine::Collider& other) {
    Cube* main = nullptr;
    Cube* part = OverlapPartner(other, main, false);
    if (part == nullptr) return;
    RemoveLast(main->triggerCountStart, part);
    // If both halves of a pair touch A the list holds A twice; the first exit leaves one entry, so
    // the overlap and the shrinking go on until the second.
    RemoveLast(main->triggerCount, part);
    DropDead(main->triggerCount);
    DropDead(main->triggerCountStart);
    if (main->triggerCount.empty()) {
        main->changeScale = false;
    } else if (main->changeScale) {
        return;
    }
    if (main->materialType == MaterialType::Simple) return;
    // Being free of overlaps is not enough for a part off the body: it keeps its colour until
    // SetOnTelo finds a hold.
    if (!main->installed && !UltimateRedactor::IsUltimate()) return;
    main->SetColorChast(false);
}

void Cube::ChangeScale() {
    engine::Transform& transform = GetObject().transform;
    const glm::vec3 scale = transform.LocalScale() * kShrink;
    // Stops before the step that would reach the limit. From a y scale of 0.4 times iconScale that
    // is 68 shrinking frames, since 0.99 to the power 69 falls just under one half.
    if (scale.y <= kLeastScale * iconScale) return;
    transform.SetLocalScale(scale);
    // Turns the scale back into a slider position: z of 0.2 times iconScale gives 0, and 0.4 times
    // gives 127.5.
    if (svo && EditorLinks::PanelPart(*svo) == this) EditorLinks::SetSizeSlider((scale.z / 0.4f / iconScale - 0.5f) * 255.0f);
    if (childCube) childCube->GetObject().transform.SetLocalScale(scale);
}

// ---- Mirror toggle -------------------------------------------------------------------------

void Cube::ChangeHasMirror() {
    // Switches between a pair and a single part, with lastHasMirror remembering the side the
    // single part came from. It works on the main part even when called on the twin.
    Cube& main = Main();
    const bool decal = !main.DecalLess();
    auto setBoth = [&](std::uint8_t code) {
        main.hasMirror = code;
        if (main.childCube) main.childCube->hasMirror = code;
        // Only the flag is set here; the next refresh snaps the part again and creates or removes
        // the twin.
        main.chastUpdate = true;
        if (main.childCube) main.childCube->chastUpdate = true;
    };
    auto flipPow = [&] {
        const float old = main.pow;
        main.pow = -main.pow;
        // The slider shows the new pow, which is minus the old one: an old value of 10 gives (30 -
        // 10) / 60 * 255 = 85, and 0 gives the middle, 127.5.
        EditorLinks::SetRotationSlider((30.0f - old) / 60.0f * 255.0f);
    };
    if (main.hasMirror == kRigth) {
        // A side pair has its main part on the left, so a part coming from the right has its own
        // turn mirrored to keep its look.
        if (decal) flipPow();
        main.lastHasMirror = kRigth;
        setBoth(kMirror);
    } else if (main.hasMirror == kMirror) {
        const std::uint8_t side = main.lastHasMirror;
        setBoth(side);
        if (side == kRigth && decal) {
            engine::Transform& transform = main.GetObject().transform;
            const glm::vec3 at = transform.Position();
            // SetOnTelo chooses the flank by the sign of x, so the main part has to cross over
            // before the next snap or it would become a left part.
            transform.SetPosition({-at.x, at.y, at.z});
            flipPow();
        }
    } else {
        main.lastHasMirror = main.hasMirror;
        setBoth(kMirror);
    }
}

// ---- Hint ----------------------------------------------------------------------------------

void Cube::SetHelper(bool active) {
    engine::Object* helper = EditorLinks::Helper();
    if (helper == nullptr) return;
    helper->SetActive(active);
    if (active) SetHelperData(true, true);
}

void Cube::SetHelperData(bool start, bool touchUp) {
    engine::Object* helper = EditorLinks::Helper();
    engine::Object* icon = EditorLinks::HelperIcon();
    engine::Object* arrow = EditorLinks::HelperArrow();
    if (helper == nullptr || icon == nullptr || arrow == nullptr) return;
    const glm::vec3 at = GetObject().transform.Position();
    // Only x and y follow the part; the hint keeps its own depth.
    helper->transform.SetPosition({at.x, at.y, helper->transform.Position().z});
    glm::vec3 point = EditorLinks::HelperStartPosition();
    glm::vec3 touchWorld = point;
    if (cam) touchWorld = ScreenToPlane(*cam, MyFramework::InputManager::GetTouchPosition(), point.z);
    // At the start the icon takes its prepared place, mirrored for a part on the right. Otherwise
    // it follows the pointer.
    if (start) {
        if (at.x > 0) point.x = -point.x;
    } else {
        point = {touchWorld.x, touchWorld.y, point.z};
    }
    // After a lift the icon is brought to the side of the screen where the finger was.
    if (touchUp && (point.x < 0) != (touchWorld.x < 0)) point.x = -point.x;
    icon->transform.SetPosition(point);
    // Taken after the icon has moved, because direction and length of the arrow both come from it:
    // an icon at (-1, 0) leaves the arrow at 0 degrees, one at (1, 0) turns it to -180.
    const glm::vec3 local = icon->transform.LocalPosition();
    // atan2 keeps the arrow pointing at the icon on every side, also straight above or below.
    const float degrees = glm::degrees(std::atan2(local.y, local.x)) - 180.0f;
    glm::vec3 turn = arrow->transform.LocalEulerAngles();
    arrow->transform.SetLocalEulerAngles({turn.x, turn.y, degrees});
    glm::vec3 scale = arrow->transform.LocalScale();
    const float startMag = EditorLinks::HelperStartMagnitude();
    // At the starting distance the factor is 0.99 and it grows in proportion. A start length of 0
    // cannot be divided by, so the arrow then keeps its scale.
    if (startMag > 0) scale.x = glm::length(glm::vec2(local)) * 0.99f / startMag;
    arrow->transform.SetLocalScale(scale);
}

// ---- Loading -------------------------------------------------------------------------------

void Cube::LoadChast() {
    noChangeChast = true;
    buying = true;
    startChast = true;
    // A loaded part counts as already placed, so a bad release later puts it back instead of
    // removing it.
    firstInstall = true;
}

void Cube::ForceUpdate() {
    // Keeps MirrorTwin from making a twin during this refresh; it is lifted again at the end, so
    // later refreshes may.
    skipCreateChild = true;
    // Brings up camera, panel and child right away, since the refresh below cannot wait for the
    // engine's own start call.
    OnStart();
    chastUpdate = true;
    RefreshFrame();
    StartTask(LoadChastInitEnd());
    if (childCube) {
        childCube->OnStart();
        childCube->chastUpdate = true;
        childCube->StartTask(childCube->LoadChastInitEnd());
    }
    skipCreateChild = false;
}

engine::Task Cube::LoadChastInitEnd() {
    for (int i = 0; i < kLoadSteps; ++i) co_await engine::NextPhysicsStep();
    // Lifted before the replay below, otherwise OnTriggerEnter would put the contacts back into
    // the start list.
    noChangeChast = false;
    if (!glav) co_return;
    // The replay walks a local list because OnTriggerEnter works on the member lists.
    const std::vector<engine::Ref<Cube>> collected = std::move(triggerCountStart);
    triggerCountStart.clear();
    for (const auto& part : collected) {
        // Goes through the normal entry path, so a partner that has since been picked up is
        // filtered out as usual. Parts destroyed in the meantime are skipped.
        if (part && part->box) OnTriggerEnter(*part->box);
    }
}

// ---- Idle animation ------------------------------------------------------------------------

void Cube::ScheduleAnimation() {
    // Spreads the waits around pauseAnimation: a random value of 0.5 gives exactly that pause, and
    // 0 gives half of it.
    const double wait = (double(MyFramework::PlatformRandom::Value()) + 0.5) * double(pauseAnimation);
    // The callback holds a checked reference, because the part may be deleted during the wait.
    Invoke(wait, [self = engine::Ref<Cube>(this)] {
        if (self) self->SetSpeedAnimation();
    });
}

void Cube::StartAction() {
    // inverseAction decides at which end of the clip the part rests: set, it pauses here at the
    // start; clear, it pauses in EndAction. One clip thus stops once, not twice.
    if (!inverseAction || !animationController) return;
    animationController->AnimationSpeed(0);
    ScheduleAnimation();
}

void Cube::EndAction() {
    if (inverseAction || !animationController) return;
    // Speed 0 freezes the pose until the scheduled call to SetSpeedAnimation sets it going again.
    animationController->AnimationSpeed(0);
    ScheduleAnimation();
}

void Cube::SetAnimationController(engine::Ref<AnimationController> controller) { animationController = controller; }

void Cube::SetSpeedAnimation() {
    // Checked again here, since the controller may have gone while the wait was running.
    if (animationController) animationController->AnimationSpeed(speedAnimation);
}

}  // namespace vantrel::editor
