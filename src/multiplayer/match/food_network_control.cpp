/*
 * Carries one food piece's place, scale and eaten state from the room server to the clients. On
 * the server `SendToClient` packs the values into codes; on a client `GetFromServer` feeds them to
 * the two extrapolators and `OnFrame` writes the smoothed result to the transform. Eating and
 * respawning travel apart from that stream: `ServerEaten` and `ServerRespawn` go through
 * `SendState`, whose call also runs on the server, so `isDelete` changes on both sides in the same
 * handlers. The handlers then pass the change to the `Eda` on the same object, if there is one.
 */
#include "multiplayer/match/food_network_control.h"

#include <array>

#include "creature/materials/creature_animation_controller.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "framework/input/joy.h"
#include "multiplayer/match/wire_code.h"
#include "net/objects/method_serialization.h"
#include "net/session/net.h"
#include "world/food/food.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

namespace {
// Each of these calls replaces the state set by the others. A further state call belongs in this
// list too, or a late joiner could still be given an outdated one.
constexpr std::array<std::uint8_t, 3> kStateCalls{NewObjectNetworkControl::kTravaRsp, NewObjectNetworkControl::kMyasoRsp,
                                                  NewObjectNetworkControl::kDeleteMulti};
}  // namespace

std::int16_t ScaleCode(float scale) { return ToWireCode(scale * kScaleCode); }

const MethodTable& NewObjectNetworkControl::Table() {
    static const MethodTable table =
        MethodTableBuilder<NewObjectNetworkControl>()
            .Add(kTravaRsp, &NewObjectNetworkControl::TravaRsp, "TravaRsp", SendPermission::ServerOnly, 0, true)
            .Add(kMyasoRsp, &NewObjectNetworkControl::MyasoRsp, "MyasoRsp", SendPermission::ServerOnly, 0, true)
            .Add(kDeleteMulti, &NewObjectNetworkControl::DeleteMulti, "DeleteMulti", SendPermission::ServerOnly, 0, true)
            .Build();
    return table;
}

void NewObjectNetworkControl::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                         std::uint8_t templateIndex) {
    serverToClient.assign(kValueCount, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    // `myaso` and `stopTimerDead` must be set before this runs. Initialised at 5000 ms, the piece
    // gets the deadline 35000.
    if (myaso && !stopTimerDead) timeToDelete = session.RealtimeMilliseconds() + kMeatLifetimeMs;
}

void NewObjectNetworkControl::OnCreated() {
    engine::Object& object = GetObject();
    // The angles are drawn on each side for itself and are not among the sent values, so the same
    // meat can be turned differently on the server and on each client.
    if (myaso && !stopTimerDead) {
        const float x = 360.0f * MyFramework::PlatformRandom::Value();
        const float y = 360.0f * MyFramework::PlatformRandom::Value();
        const float z = 360.0f * MyFramework::PlatformRandom::Value();
        object.transform.SetLocalEulerAngles({x, y, z});
    }
    if (auto animator = object.GetComponent<AnimationController>()) GetWorld().Destroy(*animator);
    // Kinematic, because the transform is written directly here and gravity or contacts must not
    // move the piece.
    if (auto body = object.GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType2D::Kinematic);
}

bool NewObjectNetworkControl::OnServer() const { return network != nullptr && network->ServerRole(); }

Eda* NewObjectNetworkControl::Food() const { return GetObject().GetComponent<Eda>().TryGet(); }

void NewObjectNetworkControl::SendToClient() {
    engine::Object& object = GetObject();
    glm::vec3 at = object.transform.Position();
    // A piece that has left the room is moved before its codes are made, so clients receive the
    // new place; its z is kept.
    if (field.Outside(at)) {
        const glm::vec2 free = field.FreePosition(GetWorld());
        at = {free.x, free.y, at.z};
        object.transform.SetPosition(at);
    }
    const auto& centre = network->centrGame;
    if (serverToClient.size() != kValueCount) serverToClient.assign(kValueCount, 0);
    serverToClient[0] = PositionCode(at.x - centre[0]);
    serverToClient[1] = PositionCode(at.y - centre[1]);
    // Taken from `scaleBuffer`, not from the transform: scaling the object on the server alone
    // does not reach the clients.
    serverToClient[2] = ScaleCode(scaleBuffer);
}

void NewObjectNetworkControl::GetFromServer(bool lastData) {
    if (serverToClient.size() < kValueCount) return;  // the session refuses short packages; never read past
    // The resets come before the new sample, so that it is the first one the extrapolators hold
    // and not a continuation of the old movement.
    if (lastData) {
        position.Reset();
        scale.Reset();
    }
    position.NextValue(PackagePosition(serverToClient));
    // Undoes `ScaleCode` to within a step: 0.8 travels as about 2621 and comes back as about
    // 0.7999.
    scale.NextValue(float(serverToClient[2]) * kScaleStep);
}

void NewObjectNetworkControl::OnFrame() {
    // The server's own transform is the source of the values, so it must not be overwritten from
    // the extrapolators.
    if (!init || OnServer()) return;
    engine::Object& object = GetObject();
    const glm::vec2 at = position.GetValue();
    object.transform.SetPosition({at.x, at.y, 0.0f});
    const float s = scale.GetValue();
    scaleTemp = glm::vec3(s);
    object.transform.SetLocalScale(scaleTemp);
}

void NewObjectNetworkControl::TravaRsp() {
    isDelete = false;
    position.Reset();
    if (MyFramework::Joy::joy0 != nullptr) MyFramework::Joy::joy0->Reset(GetObject(), false);
    // Clients start from the sprout scale and set it at once, without waiting for the next
    // `OnFrame`. The server skips this because `ServerRespawn` has already given the object its
    // full scale.
    if (!OnServer()) {
        scale.Reset();
        scale.NextValue(kSproutScale);
        scaleTemp = glm::vec3(kSproutScale);
        GetObject().transform.SetLocalScale(scaleTemp);
    }
    if (Eda* food = Food()) food->ResetObject();
}

void NewObjectNetworkControl::MyasoRsp() {
    isDelete = false;
    position.Reset();
    scale.Reset();
    if (Eda* food = Food()) food->ResetObject();
}

void NewObjectNetworkControl::DeleteMulti() {
    isDelete = true;
    if (Eda* food = Food()) food->DeleteEdaActionPrivate();
}

void NewObjectNetworkControl::ServerEaten() {
    // `DeleteMulti` runs here within the send and sets `isDelete`, so a second bite on the same
    // piece ends at this test and sends nothing.
    if (!OnServer() || isDelete) return;
    if (Eda* food = Food()) {
        if (food->col) food->col->SetEnabled(false);
    }
    SendState(kDeleteMulti);
}

void NewObjectNetworkControl::ServerRespawn(glm::vec2 at, float newScale) {
    if (!OnServer()) return;
    engine::Object& object = GetObject();
    // Place and scale are set before `SendState`, because the call also runs here and the food's
    // `ResetObject` must find the piece where it comes back.
    object.transform.SetPosition({at.x, at.y, object.transform.Position().z});
    scaleBuffer = newScale;
    object.transform.SetLocalScale(glm::vec3(newScale));
    forceSendUnreliableData = true;
    SendState(myaso ? kMyasoRsp : kTravaRsp);
}

void NewObjectNetworkControl::SendState(std::uint8_t index) {
    auto record = SendFunction(index, SendFunctionType::SendAndRunAndRemember, {});
    // The new record is passed along so that it is the one kept: after eaten, respawned, eaten,
    // only the last call stays remembered. Without a record the older ones are left alone.
    if (record && network) network->ForgetRemembered(*this, kStateCalls, record.get());
}

}  // namespace vantrel::multiplayer
