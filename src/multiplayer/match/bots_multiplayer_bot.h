#pragma once
/// `MultiplayerBot`: a server-controlled creature of a match room, a networked object on the bot
/// template's root beside its statistics (`Specifications`), its builder (`BotSpawn`) and its mob
/// steering (`BotMove`). The room's bot pool (bots_pool.h) makes it; the room server generates
/// its creature from a seed and a level with the seeded mob generator (`CreateBotForce`), runs its
/// mob AI and decides its health and abilities, and sends the record once (call 0, remembered for
/// later joiners); every client builds the same creature from it and shows it moving, hit and
/// firing. Calls 2 to 7 before the creature exists are ignored.
///
/// Values from the server, seven 16-bit codes: position offset x, y; rotation w and z; turn sign;
/// speed factor; 1 in play, 0 idle. New-client floats: health and maximum health.
///
/// On the server a bot that dies leaves meat (`FoodField::DropMeat`) and goes back to its pool.
/// Main thread.

#include <cstdint>
#include <functional>
#include <vector>

#include "creature/model/creature_record.h"
#include "engine/scene/ref.h"
#include "multiplayer/match/food_room_field.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace vantrel {
class AbilityController;
class Specifications;
namespace world {
class GenerationMobs;
}
}  // namespace vantrel

namespace vantrel::multiplayer {

class BotsPool;
class FoodField;

class MultiplayerBot : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t {
        kCreateBot = 0,
        kCreateBotForce = 1,
        kDamage0 = 2,
        kShip = 3,
        kDart = 4,
        kPoisont = 5,
        kElectrical = 6,
        kReset0 = 7
    };
    static constexpr std::size_t kValueCount = 7;
    /// The creature record's version on the wire.
    static constexpr std::uint8_t kRecordVersion = 3;
    /// Bots are drawn at this share of their creature's size.
    static constexpr float kBotScale = 0.8f;
    /// Server: seconds from a bot's death to its meat and its return to the pool.
    static constexpr double kDeathSeconds = 1.3;
    /// The object name of the mob generator in the scene.
    static constexpr const char* kGeneratorName = "GenerationMobs";

    engine::Ref<Specifications> spec;
    /// Pending health change read by the life test; the bot never changes it.
    float changeHp = 0;
    /// The creature exists.
    bool wasInit = false;
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationQuaternion eulerAngles;
    Creature creature{true};
    /// Server: the creature has been generated.
    bool initR2 = false;
    /// Client: the first value package has been applied.
    bool init2 = false;
    /// In play (server: the pool's choice; client: from the values).
    bool active = false;
    /// Client: the object is shown.
    bool en = false;
    /// The scene's mob generator, looked up by name when first needed (shared by every room of a
    /// world: it holds no room state).
    static inline engine::Ref<world::GenerationMobs> gen;
    /// Server: the creature records entered in the parties, of which the bots of the "Peace Room"
    /// are copies (set by the server from its store; empty or unset: the bots are generated).
    static inline std::function<std::vector<std::vector<std::uint8_t>>()> partyCreatures;

    // --- Server: set by the pool before `CreateBotForce`.
    /// The room gives peaceful bots (the party room "Peace Room").
    bool peace = false;
    engine::Ref<BotsPool> pool;
    engine::Ref<FoodField> food;
    RoomField field;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;
    void LaunchAtNewClientsLast(const std::vector<float>& values) override;
    std::vector<float> SendToNewClientLast_float() override;

    // The calls, in table order.
    void CreateBot(const std::vector<std::uint8_t>& bytes);
    void CreateBotForce(std::int32_t id0, std::int32_t level);
    void Damage0(float hp, float maxHp);
    void Ship();
    void Dart();
    void Poisont();
    void Electrical();
    void Reset0();

    /// Server: the bot (re)enters play at a free place of its room: meat on its next death, its AI
    /// restarted, its values forced, call 7 sent and run.
    void Respaun();
    /// Server: in play or idle, shown or hidden.
    void SetActive(bool inPlay);

    void OnFrame() override;

private:
    /// A party creature for a bot of the "Peace Room" into `creature`; false when there is none.
    bool TakePartyCreature();
    bool OnServer() const;
    void Show(bool shown);
    void EyeToQueue();
    void FireAbility(const engine::Ref<AbilityController>& controller);
    void ServerStep();

    float sentHp_ = -1, sentMaxHp_ = -1;
    double diedAt_ = -1;
};

}  // namespace vantrel::multiplayer
