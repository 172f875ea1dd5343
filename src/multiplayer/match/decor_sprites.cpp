/*
 * Builds a picture from its seed and then animates it on clients. `Gener` chooses the frame set,
 * schedules the first frame change and stores the generator that `NextAdvColor` later draws from,
 * so the build has to come before the colour steps. Server values arrive through `GetFromServer`
 * into `position` and `eulerAngles`, and `OnFrame` copies these to the transform before it
 * advances the frames.
 */
#include "multiplayer/match/decor_sprites.h"

#include <glm/vec3.hpp>

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_draws.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendPermission;

namespace {
constexpr const char* kModule = "match decor";
}

// The static local is built on the first call and shared by all pictures. The ids must stay equal
// to the `Call` values, which senders use to name the methods.
const MethodTable& SpriteControlll::Table() {
    // Colour steps never replace each other: each one moves every client's generator on.
    static const MethodTable table = MethodTableBuilder<SpriteControlll>()
                                         .Add(kGener, &SpriteControlll::Gener, "Gener", SendPermission::ServerOnly, 0, true)
                                         .Add(kNextAdvColor, &SpriteControlll::NextAdvColor, "NextAdvColor",
                                              SendPermission::ServerOnly, 0, false)
                                         .Build();
    return table;
}

std::uint32_t SpriteControlll::Now() { return MyFramework::Network::ExtrapolationTime::Engine().milliseconds(); }

void SpriteControlll::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                 std::uint8_t templateIndex) {
    // The buffer gets its full, zeroed size before the base class runs its own initialisation.
    serverToClient.assign(DecorControl::kValueCount, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
}

void SpriteControlll::OnCreated() {
    eulerAngles.Reset();
    // A kinematic body is not pushed by forces or collisions, so physics does not compete with the
    // placed position.
    if (auto body = GetObject().GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType2D::Kinematic);
}

void SpriteControlll::SendToClient() {
    WriteDecorValues(serverToClient, GetObject(), {network->centrGame[0], network->centrGame[1]});
}

void SpriteControlll::GetFromServer(bool lastData) { ReadDecorValues(serverToClient, lastData, position, eulerAngles); }

void SpriteControlll::Gener(float seed) {
    // A second build would replace the generator and lose the colour steps already drawn from it.
    if (init2) {
        platform::LogInfo(kModule, "Повторное создание окружения");
        return;
    }
    init2 = true;
    const MapSprites* map = MapSprites::mapSprites.TryGet();
    std::vector<SpriteSetShape> shapes;
    if (map) {
        // The draw needs just the frame count and rate of each set. The shapes keep the scene's
        // order, because the drawn index is used on `map->sprites` below.
        for (const auto& set : map->sprites) shapes.push_back({std::int32_t(set.sprites.size()), set.framePerSeconds});
    }
    const SpriteDraw draw = DrawSprite(seed, shapes);
    // Stored even when there are no sets, so colour steps still work on a picture without frames.
    rand = draw.rand;
    GetObject().transform.SetLocalScale(glm::vec3(draw.size));
    if (map && draw.set >= 0 && std::size_t(draw.set) < map->sprites.size()) {
        // The copy keeps the frames usable after the scene's `MapSprites` is gone.
        spriteData = std::make_shared<const MapSprites::SpriteData>(map->sprites[std::size_t(draw.set)]);
    } else {
        platform::LogWarning(kModule, "no sprite sets in the scene: the picture stays empty");
    }
    nextFrameMilliseconds = Now() + draw.firstFrameDelay;
    nowIndex = draw.frame;
    ShowFrame();
    if (auto* overlay = spriteRendererAdv.TryGet()) overlay->colour = GetTeamColor(draw.colourTeam);

    Invoke(DecorControl::kResetDelay, [this] { Reset0(); });
    if (auto body = GetObject().GetComponent<engine::Rigidbody2D>()) GetWorld().Destroy(*body);
    // Clears the handle to the body that was just given up for destruction.
    rig = {};
    eulerAngles.Reset();
}

void SpriteControlll::NextAdvColor(float a) {
    if (!rand) {
        platform::LogWarning(kModule, "a picture's colour step came before the picture: ignored");
        return;
    }
    colourSteps += 1;
    // The team is drawn before the overlay is looked up, so a missing renderer does not put the
    // generator out of step with other clients.
    glm::vec4 colour = GetTeamColor(NextOverlayTeam(*rand));
    colour.a = a;
    if (auto* overlay = spriteRendererAdv.TryGet()) overlay->colour = colour;
}

void SpriteControlll::ShowFrame() {
    if (!spriteData || spriteData->sprites.empty()) return;
    // Falls back to the first frame, so the index is valid for the lookup below.
    if (nowIndex < 0 || std::size_t(nowIndex) >= spriteData->sprites.size()) nowIndex = 0;
    if (auto* main = spriteRendererMain.TryGet()) main->sprite = spriteData->sprites[std::size_t(nowIndex)];
}

void SpriteControlll::OnFrame() {
    // The rest is client work: the server neither follows the extrapolated values nor plays
    // frames.
    if (!init || (network != nullptr && network->ServerRole())) return;
    engine::Object& object = GetObject();
    const glm::vec2 at = position.GetValue();
    // The network carries x and y alone here; z stays as the object has it.
    object.transform.SetPosition({at.x, at.y, object.transform.Position().z});
    object.transform.SetRotation(eulerAngles.GetValue());
    if (!spriteData || spriteData->sprites.empty()) return;
    // Unsigned difference: the millisecond counter may wrap.
    if (std::int32_t(Now() - nextFrameMilliseconds) < 0) return;
    nowIndex += 1;
    if (std::size_t(nowIndex) >= spriteData->sprites.size()) nowIndex = 0;
    ShowFrame();
    // At 5 fps, a change scheduled for 1000 and seen at 1450 moves the schedule to 1200, then
    // 1400, then 1600 over successive calls. An interval of 0 leaves it in place, and every call
    // shows the next frame.
    nextFrameMilliseconds += FrameMilliseconds(spriteData->framePerSeconds);
}

}  // namespace vantrel::multiplayer
