/*
 * Carries a dart in flight from the room server to its clients. LaunchFromServer instantiates the
 * networked copy, sets it flying with a physics force and sends its look once as call 0. After
 * that SendToClient packs the position relative to the room's centre into serverToClient, and on a
 * client GetFromServer unpacks it into the extrapolator that OnFrame reads. The server's OnFrame
 * instead watches the dart's active flag and destroys the object once it drops.
 */
#include "multiplayer/match/sterla_position_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/parts/dart.h"
#include "creature/parts/dart_controller.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/wire_code.h"
#include "net/objects/method_serialization.h"
#include "net/session/net.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

namespace {
constexpr const char* kModule = "match";
/// The highest texture number a dart's look may name; beyond it the number is not a texture.
constexpr float kMaxTexture = 1.0e6f;

float Finite(float value, float otherwise) { return std::isfinite(value) ? value : otherwise; }

// Reads three floats starting at `at`; the caller guarantees they exist. Components are clamped,
// so 1.7 gives 1 and -0.2 gives 0, while NaN or infinity gives 1. Alpha is not on the wire and is
// fixed at 1.
Colour ColourAt(const std::vector<float>& fl, std::size_t at) {
    auto unit = [](float v) { return std::clamp(Finite(v, 1.0f), 0.0f, 1.0f); };
    return {unit(fl[at]), unit(fl[at + 1]), unit(fl[at + 2]), 1.0f};
}

/// The turn about the view axis that points a dart's length (its +y) along `direction`.
glm::quat TurnAlong(glm::vec2 direction) {
    // A direction shorter than about 1e-6 has no usable angle, so the dart stays unturned.
    if (glm::dot(direction, direction) < 1e-12f) return glm::quat(1, 0, 0, 0);
    // atan2 measures from +x but the dart points along +y, hence the quarter turn taken off:
    // direction (0, 1) gives 0 and (1, 0) gives -90 degrees.
    const float angle = std::atan2(direction.y, direction.x) - glm::half_pi<float>();
    return glm::angleAxis(angle, glm::vec3(0, 0, 1));
}
}  // namespace

const MethodTable& SterlaPositionControl::Table() {
    // Built on the first call and shared by all darts.
    static const MethodTable table = MethodTableBuilder<SterlaPositionControl>()
                                         .Add(kSendParametrs, &SterlaPositionControl::SendParametrs, "SendParametrs",
                                              SendPermission::ServerOnly, 0, true)
                                         .Build();
    return table;
}

// A dart without a session counts as a client here.
bool SterlaPositionControl::OnServer() const { return network != nullptr && network->ServerRole(); }

void SterlaPositionControl::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                       std::uint8_t templateIndex) {
    // Gives the package its two codes up front, the length that GetFromServer checks for.
    serverToClient.assign(kValueCount, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    engine::Object& object = GetObject();
    if (!trans) trans = object.SelfRef();
    if (auto dart = object.GetComponent<Strela>()) {
        dart->vipusk = true;
        dart->AnimationSpeed(15.0f);
        dart->AnimationTime(1.0f);
        // Kept off while the copy is being set up; LaunchFromServer switches it on as soon as the
        // dart is placed and pushed.
        dart->SetEnabled(false);
    }
    // The collider and the body are added only where the template brings none, so a template's own
    // settings are kept.
    if (!object.GetComponent<engine::CircleCollider2D>()) {
        auto& trigger = object.AddComponent<engine::CircleCollider2D>();
        trigger.SetRadius(kRadius);
        trigger.SetTrigger(true);
    }
    if (!object.GetComponent<engine::Rigidbody2D>()) {
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        // Only the room server's dart moves by its body: a client's follows the packages.
        if (!session.ServerRole()) body.SetBodyType(engine::BodyType2D::Kinematic);
    }
}

void SterlaPositionControl::SendParametrs(const std::vector<float>& fl) {
    // The length is checked before any element is read, as the code below and KeyOf index up to
    // 17.
    if (fl.size() != kParameterCount) {
        platform::LogWarning(kModule, "a dart's look of " + std::to_string(fl.size()) + " values is refused");
        return;
    }
    engine::Object* object = trans.TryGet();
    if (object == nullptr) return;
    const glm::vec3 scale{Finite(fl[0], 1.0f), Finite(fl[1], 1.0f), Finite(fl[2], 1.0f)};
    // The list holds x, y, z, w in elements 3 to 6, while this constructor takes w first. The
    // fallbacks are the parts of the identity rotation.
    glm::quat rotation{Finite(fl[6], 1.0f), Finite(fl[3], 0.0f), Finite(fl[4], 0.0f), Finite(fl[5], 0.0f)};
    const float length = glm::length(rotation);
    // Renormalised because the received values need not form a unit rotation; one of almost no
    // length cannot be divided and becomes the identity.
    rotation = length > 1e-6f ? rotation / length : glm::quat(1, 0, 0, 0);
    object->transform.SetLocalScale(scale);
    object->transform.SetRotation(rotation);
    position.NextValue({pos.x, pos.y});
    if (OnServer()) return;  // the server's dart draws nothing
    if (auto renderers = object->GetComponentInChildren<Renderers>(true))
        renderers->SetOneMaterial(KeyOf(fl), materialCache, CreatureMaterials::Current());
}

std::int32_t SterlaPositionControl::TextureIndex(float value) {
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    // The default rounding of the floating-point unit: halves go to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(std::min(value, kMaxTexture)));
}

MaterialCollectionKey SterlaPositionControl::KeyOf(const std::vector<float>& fl) {
    if (fl.size() != kParameterCount) return Renderers::DefaultKey();
    // Must mirror the layout in Parameters: 7 to 9 are color, 10 to 12 color2, 14 to 16 mainColor
    // and 17 the texture. The other arguments are fixed for darts and do not travel.
    return MaterialCollectionKey(TextureIndex(fl[17]), ColourAt(fl, 14), ColourAt(fl, 7), ColourAt(fl, 10), 1.0f, true, 0.0f,
                                 1.0f, Colour(1, 1, 1, 1), 0.0f, false);
}

// Element 13 stays 0 and is not read by the receiver, but it counts towards the 18 that
// SendParametrs insists on. Changing an index here means changing KeyOf or SendParametrs too.
std::vector<float> SterlaPositionControl::Parameters(glm::vec3 scale, glm::quat rotation, const MaterialCollectionKey& key) {
    std::vector<float> fl(kParameterCount, 0.0f);
    fl[0] = scale.x, fl[1] = scale.y, fl[2] = scale.z;
    fl[3] = rotation.x, fl[4] = rotation.y, fl[5] = rotation.z, fl[6] = rotation.w;
    fl[7] = key.color.r, fl[8] = key.color.g, fl[9] = key.color.b;
    fl[10] = key.color2.r, fl[11] = key.color2.g, fl[12] = key.color2.b;
    fl[14] = key.mainColor.r, fl[15] = key.mainColor.g, fl[16] = key.mainColor.b;
    fl[17] = float(key.texture);
    return fl;
}

void SterlaPositionControl::GetFromServer(bool lastData) {
    if (serverToClient.size() < kValueCount) return;  // the session refuses short packages; never read past
    // Reset comes before NextValue, so this package's point is the first one fed after it.
    if (lastData) position.Reset();
    // No centre is added back, because a client's world origin is the room's centre.
    pos = {FromPositionCode(serverToClient[0]), FromPositionCode(serverToClient[1]), 0.0f};
    position.NextValue({pos.x, pos.y});
}

void SterlaPositionControl::SendToClient() {
    if (network == nullptr) return;
    // Restores the length before the two writes below index into the package.
    if (serverToClient.size() != kValueCount) serverToClient.assign(kValueCount, 0);
    pos = GetObject().transform.Position();
    // Truncation costs less than one step: at x 510 with the centre at 500, the offset 10 becomes
    // 1985.88, is sent as 1985 and reads back as about 9.9956.
    serverToClient[0] = PositionCode(pos.x - network->centrGame[0]);
    serverToClient[1] = PositionCode(pos.y - network->centrGame[1]);
}

void SterlaPositionControl::OnFrame() {
    if (!init) return;
    if (OnServer()) {
        // A spent dart (a hit, out of range, its launcher gone) goes here and on every client.
        auto dart = GetObject().GetComponent<Strela>();
        // A copy that has lost its Strela counts as spent too, so it does not linger on the
        // clients.
        if (auto* server = dynamic_cast<MyFramework::Network::Server*>(network); server != nullptr && (!dart || !dart->active)) {
            server->DestroyObject(*this);
        }
        return;
    }
    if (engine::Object* object = trans.TryGet()) {
        // Runs every frame, so the dart keeps moving between packages.
        const glm::vec2 at = position.GetValue();
        object->transform.SetPosition({at.x, at.y, 0.0f});
    }
}

void SterlaPositionControl::OnDestroyed() {
    materialCache.Clear(false);
    NetworkObject::OnDestroyed();
}

// Needs a launcher whose creature has a network object in a Server session; without one it answers
// false before instantiating. The steps after that depend on their order: set up the dart, place
// it, push it, enable it, then announce its look.
bool SterlaPositionControl::LaunchFromServer(DartController& controller, Strela& launcher) {
    Specifications* owner = launcher.parentSpecification.TryGet();
    if (owner == nullptr) return false;
    auto session = owner->GetObject().GetComponent<MyFramework::Network::NetworkObject>();
    auto* server = session ? dynamic_cast<MyFramework::Network::Server*>(session->network) : nullptr;
    if (server == nullptr) return false;
    auto* made = dynamic_cast<SterlaPositionControl*>(
        server->Instantiate(static_cast<std::uint8_t>(RoomTemplate::SterlaPositionControl), nullptr, 0));
    if (made == nullptr) {
        platform::LogError(kModule, "the room has no dart template: a dart is not launched");
        return false;
    }
    engine::Object& copy = made->GetObject();
    auto dart = copy.GetComponent<Strela>();
    if (!dart) dart = engine::Ref<Strela>(&copy.AddComponent<Strela>());
    // Setup runs before the flags below, so they hold whatever it writes to the dart.
    launcher.Setup(*dart);
    dart->vipusk = true;
    dart->multiplayer = false;  // the server's dart hits and leaves its range itself
    dart->networked = true;     // and its network object removes it everywhere
    dart->active = true;
    const glm::vec2 outward = launcher.OutwardAxis();
    const engine::Transform& from = launcher.GetObject().transform;
    const glm::quat rotation = TurnAlong(outward);
    // The launcher's world x scale serves for all three axes.
    const glm::vec3 scale(from.LossyScale().x);
    copy.transform.SetPosition({from.Position().x, from.Position().y, 0.0f});
    copy.transform.SetRotation(rotation);
    copy.transform.SetLocalScale(scale);
    if (auto body = copy.GetComponent<engine::Rigidbody2D>()) {
        // Cleared first, so the launch force alone decides the flight.
        body->SetVelocity({0.0f, 0.0f});
        body->AddForce(outward * DartController::kLaunchForce);
    }
    dart->SetEnabled(true);
    launcher.RestartClip();
    controller.o = copy.SelfRef();
    controller.st = dart;
    // Set before the call below, which also runs SendParametrs on this side and feeds pos to the
    // extrapolator.
    made->pos = copy.transform.Position();
    made->forceSendUnreliableData = true;
    // A launcher without material keys of its own is announced with the default look.
    const MaterialCollectionKey key = launcher.changeMaterial.materialsKey.empty() ? Renderers::DefaultKey()
                                                                                   : launcher.changeMaterial.materialsKey.front();
    made->SendFunction(kSendParametrs, SendFunctionType::SendAndRunAndRemember, {Parameters(scale, rotation, key)});
    return true;
}

}  // namespace vantrel::multiplayer
