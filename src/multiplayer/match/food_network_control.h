#pragma once
/// `NewObjectNetworkControl` ("new object network control"): the networked half of a piece of
/// match food (grass, meat or virus). The room server owns every piece: it places and scales it,
/// decides when it is eaten and when it grows again, and each client shows its copy. The food
/// behaviour beside it on the same object (`TravaNetwork`, `MyasoNet`, `VirusNet`, food_kinds.h)
/// decides how the piece shows and hides; a deleted piece stays in the room, transparent, until
/// the server respawns it, so a client never makes or pools food while the room lives.
///
/// Values from the server: x and y as offsets from the room centre and the scale, 16-bit codes
/// (wire_code.h), smoothed on the client and applied each frame. The three calls (respawn
/// as grass, respawn as meat, eaten) replace older queued ones. A late joiner gets only the
/// newest of them: the server forgets the older ones it remembered. Main thread.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/ref.h"
#include "multiplayer/match/food_room_field.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace vantrel {
class Eda;
}

namespace vantrel::multiplayer {

/// A scale as its wire code.
std::int16_t ScaleCode(float scale);

class NewObjectNetworkControl : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t { kTravaRsp = 0, kMyasoRsp = 1, kDeleteMulti = 2 };
    /// x, y, scale.
    static constexpr std::size_t kValueCount = 3;
    /// Dropped meat lasts this long on the server, in real-time milliseconds.
    static constexpr std::uint32_t kMeatLifetimeMs = 30000;
    /// One step of the scale's wire code (scales travel x 3276.7).
    static constexpr float kScaleStep = 0.0003051851f;
    /// A respawned grass grows from this scale until the server's scale takes over.
    static constexpr float kSproutScale = 0.01f;

    /// The object's transform (set on the template).
    engine::Ref<engine::Object> trans;
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationValue scale;
    /// The piece is meat (set on the template).
    bool myaso = false;
    /// Meat that is never removed by time (set on the template).
    bool stopTimerDead = false;
    /// Meat without `stopTimerDead`: when the server removes it, real-time milliseconds.
    std::uint32_t timeToDelete = 0;
    glm::vec3 scaleTemp{1.0f};
    /// Server: the scale to send.
    float scaleBuffer = 0.8f;
    /// Eaten and not yet respawned.
    bool isDelete = false;
    /// Server: the room this piece keeps within (given by the room's food field).
    RoomField field;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;

    /// What a grass or virus behaviour does as its "back to the pool": nothing, the piece stays.
    void DestroyTrava() {}

    // The calls, in table order.
    void TravaRsp();
    void MyasoRsp();
    void DeleteMulti();

    /// Server: a mouth ate the piece (or the room removes it): call 2 here and on every client.
    void ServerEaten();
    /// Server: the piece comes back at `at` with `newScale`: call 0 for grass, 1 for meat and virus.
    void ServerRespawn(glm::vec2 at, float newScale);

    void OnCreated() override;
    void OnFrame() override;

private:
    Eda* Food() const;
    /// Sends call `index` with send, run and remember, and forgets the older respawn and delete
    /// calls remembered for this piece: a late joiner needs only its newest state.
    void SendState(std::uint8_t index);
    bool OnServer() const;
};

}  // namespace vantrel::multiplayer
