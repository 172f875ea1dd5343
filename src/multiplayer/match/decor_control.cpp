/*
 * Builds a decor piece from a seed and keeps its place and rotation in step between server and
 * clients. On the server, SendToClient packs the transform into six codes; on a client,
 * GetFromServer feeds them to two smoothers, and OnFrame copies the smoothed result to the
 * transform. Gener runs apart from that flow and builds once, hanging copies of the templates
 * under the networked object, so the shape follows whatever moves its parent.
 */
#include "multiplayer/match/decor_control.h"

#include <string>

#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/match/decor_draws.h"
#include "multiplayer/match/wire_code.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendPermission;

namespace {

constexpr const char* kModule = "match decor";
/// The base size of a crystal on a rock: each client's own, not seeded.
constexpr float kRockCrystalLow = 0.3f, kRockCrystalHigh = 0.65f;

// Handles that are already empty are skipped, and clearing the list makes a second call harmless.
void DropColliders(engine::World& world, std::vector<engine::Ref<engine::Object>>& colliders) {
    for (auto& collider : colliders) {
        if (engine::Object* object = collider.TryGet()) world.Destroy(*object);
    }
    colliders.clear();
}

}  // namespace

void StoneMultiplayer::OnStart() { DropColliders(GetWorld(), colliders); }
void CristallMultiPlayer::OnStart() { DropColliders(GetWorld(), colliders); }

// The order is a contract with ReadDecorValues: x and y offsets first, then the quaternion with w
// ahead of x, y and z.
void WriteDecorValues(std::vector<std::int16_t>& values, const engine::Object& object, glm::vec2 centre) {
    const glm::vec3 at = object.transform.Position();
    const glm::quat turn = object.transform.Rotation();
    values.assign(DecorControl::kValueCount, 0);
    values[0] = PositionCode(at.x - centre.x);
    values[1] = PositionCode(at.y - centre.y);
    values[2] = UnitCode(turn.w);
    values[3] = UnitCode(turn.x);
    values[4] = UnitCode(turn.y);
    values[5] = UnitCode(turn.z);
}

void ReadDecorValues(const std::vector<std::int16_t>& values, bool lastData, MyFramework::Network::ExtrapolationVector2& position,
                     MyFramework::Network::ExtrapolationQuaternion& rotation) {
    // Checked before anything is touched, so a short package leaves both smoothers as they were.
    if (values.size() < DecorControl::kValueCount) return;
    // The resets come before the new values go in, so these start a fresh series instead of
    // continuing the older one.
    if (lastData) {
        position.Reset();
        rotation.Reset();
    }
    position.NextValue(PackagePosition(values));
    const float k = kUnitStep;
    rotation.NextValue(glm::quat(float(values[2]) * k, float(values[3]) * k, float(values[4]) * k, float(values[5]) * k));
}

const MethodTable& DecorControl::Table() {
    static const MethodTable table = MethodTableBuilder<DecorControl>()
                                         .Add(kGener, &DecorControl::Gener, "Gener", SendPermission::ServerOnly, 0, true)
                                         .Build();
    return table;
}

void DecorControl::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                              std::uint8_t templateIndex) {
    // ReadDecorValues ignores a buffer with fewer than six entries, so it is given its full size
    // before the base set-up runs.
    serverToClient.assign(kValueCount, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
}

void DecorControl::OnCreated() {
    eulerAngles.Reset();
    // A kinematic body is not moved by forces or gravity, so the piece stays where it is put until
    // Gener removes the body.
    if (auto body = GetObject().GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType2D::Kinematic);
}

void DecorControl::SendToClient() {
    engine::Object& object = GetObject();
    const glm::vec3 at = object.transform.Position();
    // A piece that has left the room is moved before packing, so this same package already carries
    // the new place. Its depth is kept.
    if (field.Outside(at)) {
        const glm::vec2 free = field.FreePosition(GetWorld());
        object.transform.SetPosition({free.x, free.y, at.z});
    }
    WriteDecorValues(serverToClient, object, {network->centrGame[0], network->centrGame[1]});
}

void DecorControl::GetFromServer(bool lastData) { ReadDecorValues(serverToClient, lastData, position, eulerAngles); }

void DecorControl::OnFrame() {
    // On the server the transform is the source of the values; writing the smoothers into it would
    // overwrite what SendToClient reads.
    if (!init || (network != nullptr && network->ServerRole())) return;
    engine::Object& object = GetObject();
    const glm::vec2 at = position.GetValue();
    object.transform.SetPosition({at.x, at.y, 0.0f});
    object.transform.SetRotation(eulerAngles.GetValue());
}

// Returns null for an empty handle, so callers can pass a missing template and test only the
// result. The copy drops the template's own offset and is switched on, because the templates are
// inactive.
engine::Object* DecorControl::Copy(const engine::Ref<engine::Object>& original, engine::Object& parent) {
    const engine::Object* from = original.TryGet();
    if (!from) return nullptr;
    engine::Object& made = GetWorld().Instantiate(*from, &parent);
    made.transform.SetLocalPosition(glm::vec3(0.0f));
    made.SetActive(true);
    return &made;
}

void DecorControl::Gener(float seed) {
    if (init2) {
        platform::LogInfo(kModule, "Повторное создание окружения " + std::to_string(seed));
        return;
    }
    // Set before the build, so a build that fails for want of a template is not tried again by a
    // later call.
    init2 = true;
    engine::Object* rock = rockPrefab.TryGet();
    const StoneMultiplayer* rockParts = rock ? rock->GetComponent<StoneMultiplayer>().TryGet() : nullptr;
    // Both counts are inputs to the draw along with the seed, so clients need the same templates
    // to arrive at the same shape. A missing rock counts as zero places.
    const auto places = rockParts ? std::int32_t(rockParts->cristallPlace.size()) : 0;
    const DecorDraw draw = DrawDecor(seed, places, std::int32_t(cristallPrefab.size()));
    auto crystalTemplate = [this](std::int32_t index) -> engine::Ref<engine::Object> {
        // With three templates, index 3 or -1 gives an empty handle, which Copy turns into null.
        if (index < 0 || std::size_t(index) >= cristallPrefab.size()) return {};
        return cristallPrefab[std::size_t(index)];
    };

    engine::Object& self = GetObject();
    if (draw.kind == DecorKind::Crystal) {
        if (engine::Object* crystal = Copy(crystalTemplate(draw.crystalTemplate), self)) {
            crystal->transform.SetLocalScale(draw.scale);
        } else {
            platform::LogWarning(kModule, "no crystal template to build a crystal");
        }
    } else if (engine::Object* made = Copy(rockPrefab, self)) {
        // Scale and inner turn are applied before the crystals are set, since the world positions
        // of the places are read further down and can depend on both.
        made->transform.SetLocalScale(draw.scale);
        if (draw.kind == DecorKind::RockWithCrystals) {
            auto parts = made->GetComponent<StoneMultiplayer>();
            if (parts && parts->child) parts->child->transform.SetLocalEulerAngles(draw.childEulerAngles);
            for (const RockCrystalDraw& onRock : draw.crystals) {
                // A negative place becomes a huge number in the cast and fails the range test. A
                // crystal without a place or template is skipped and the rock keeps the others.
                engine::Object* place = parts && std::size_t(onRock.place) < parts->cristallPlace.size()
                                            ? parts->cristallPlace[std::size_t(onRock.place)].TryGet()
                                            : nullptr;
                engine::Object* crystal = place ? Copy(crystalTemplate(onRock.crystalTemplate), *made) : nullptr;
                if (!crystal) continue;
                // The crystal is a child of the rock, not of the place, so it takes over the
                // place's world position after Copy has zeroed its local one.
                crystal->transform.SetPosition(place->transform.Position());
                const float base = MyFramework::PlatformRandom::Range(kRockCrystalLow, kRockCrystalHigh);
                // A base of 0.5 with factors 1, 1.2 and 1 gives a local scale of 0.5, 0.6 and 0.5.
                crystal->transform.SetLocalScale(base * onRock.scaleFactors);
                crystal->transform.SetLocalEulerAngles(onRock.eulerAngles);
            }
        }
    } else {
        platform::LogWarning(kModule, "no rock template to build a rock");
    }

    // From here on the steps run even when no template was found: the body still goes, its handle
    // is cleared, and the rotation smoother is reset now and once more after the delay.
    Invoke(kResetDelay, [this] { Reset0(); });
    if (auto body = self.GetComponent<engine::Rigidbody2D>()) GetWorld().Destroy(*body);
    rig = {};
    eulerAngles.Reset();
}

}  // namespace vantrel::multiplayer
