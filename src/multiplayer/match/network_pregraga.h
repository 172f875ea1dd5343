#pragma once
/// `NetworkPregraga` ("network obstacle"): the main object of a room. The room server makes one
/// per room as its session starts; on each client it becomes the session's main object and the
/// current room (`networkPregraga`). Everything else of a match finds its room through it: the
/// player creatures' list, the room's record (field size, team play, levels), its centre and
/// seed, the spawn search, the four obstacles and, on the server, the bot pool and the service
/// that holds the players' records.
///
/// A client paints the room's world in colours drawn from a generator seeded by the room's port
/// (saved and restored around it, so the same port gives the same colours whatever came
/// before), places the obstacles the server sends (call 0, 36 floats), keeps the screen awake and
/// switches the scoreboard with the number of players. The server places the obstacles by the
/// spawn search, remembers them for later joiners, and runs the room's 10 Hz step
/// (`ServerStep`): the server half of every player creature, then the bots, food and decor.
///
/// Positions: a client's world origin is the room's centre; on the server every room of the
/// process shares one world, each room at its own centre (`Net::centrGame`), and no state of a
/// room lives in a static. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "multiplayer/lobby/room_records.h"
#include "net/objects/network_object.h"

namespace engine {
class Material;
class Object;
class World;
}  // namespace engine

namespace vantrel::multiplayer {

class NewMonstrControl;
class RoomService;

class NetworkPregraga : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t { kResp2 = 0 };
    /// Obstacles of a room, and the floats of each in call 0: Euler x, y, z; position x, y, z
    /// (relative to the room centre); scale x, y, z.
    static constexpr std::size_t kObstacles = 4, kObstacleFloats = 9;
    static constexpr std::size_t kResp2Floats = kObstacles * kObstacleFloats;
    /// The colour generator's seed is the room's port plus this.
    static constexpr std::int32_t kSeedOffset = 501;
    /// The spawn search: candidates tried, the free radius of `GetPosition`, and the share of
    /// the field (its middle) that candidates fall in.
    static constexpr int kSpawnTries = 10;
    static constexpr float kSpawnRadius = 2.0f;
    static constexpr float kSpawnShare = 0.85f;
    /// Bots a room holds at most.
    static constexpr std::int32_t kMaxBot = 12;
    /// Obstacles: the free radius their places are searched with, and their scale range.
    static constexpr float kObstacleRadius = 6.0f;
    static constexpr float kObstacleScaleMin = 2.5f, kObstacleScaleMax = 4.5f;

    /// Builds the obstacle template in a world (the game's content installs it); without it a
    /// room's obstacles are plain solid circles.
    static inline std::function<engine::Object&(engine::World&)> buildObstacle;
    /// Told when the ranking may have changed: the list of players, a player's data, team or
    /// colour, his match DNA (the scoreboard re-sorts).
    static inline std::function<void(NetworkPregraga&)> onPlayersChanged;

    /// The current room of this client (a weak handle; empty outside a match). Never used on a
    /// server, where rooms share the process.
    static inline engine::Ref<NetworkPregraga> networkPregraga;
    /// The room is drawn in black and white (party rooms named so).
    static inline bool isBlackAndWhite = false;
    /// The room's record: field size, team play, levels, kind. The server session sets it; a
    /// client takes the room being joined (`RoomNameData::roomData`).
    NetworkConstants::RoomData roomData;
    /// The player creatures of the room, in order of arrival.
    std::vector<engine::Ref<NewMonstrControl>> players;
    /// The obstacle template (set by the scene or the room's start) and the placed obstacles.
    engine::Ref<engine::Object> obstacle;
    std::array<engine::Ref<engine::Object>, kObstacles> objs0{};
    /// Server: the obstacles' placement as sent, for later joiners.
    std::vector<float> obstacleFloats;
    /// World materials coloured at start (set by the scene).
    std::shared_ptr<engine::Material> grassMaterial, rockMaterial, virusMaterial, ground;
    std::vector<std::shared_ptr<engine::Material>> cristallMaterial;
    /// The three world colours drawn at start.
    glm::vec4 mainColor{1}, grassColor{1}, groundColor{1};

    // --- Server: the players' records --------------------------------------------------
    /// The server's record of players; null on a client.
    RoomService* service = nullptr;
    /// The room's bots are kept by its `BotsPool` (up to `kMaxBot`), made at the server start.
    /// Run once when the room's server half starts, after the obstacles are placed: the bots,
    /// food and decor of the room begin here.
    std::vector<std::function<void(NetworkPregraga&)>> onServerStart;
    /// Run at every 10 Hz step of the server after the players' step.
    std::vector<std::function<void(NetworkPregraga&)>> onServerStep;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void OnEnable() override;
    void OnDestroyed() override;

    /// Call 0: places the four obstacles from their 36 floats; any other length is refused
    /// (logged) and places nothing.
    void Resp2(const std::vector<float>& fl);

    void AddPlayer(NewMonstrControl& player);
    void RemovePlayer(NewMonstrControl& player);
    /// Shows the scoreboard for two players or more, else lets it hide (`SetupRaiting`), and
    /// re-sorts it.
    void ChangeCountPlayers();
    /// Live players' creatures.
    std::size_t PlayerCount() const;

    // --- The room's place ---------------------------------------------------------------
    /// The room's centre in the session's world (zero on a client).
    glm::vec3 Centre() const;
    /// The room's port, and the seed of its drawn colours and decor (port + 501).
    std::uint16_t Port() const;
    std::int32_t Seed() const { return std::int32_t{Port()} + kSeedOffset; }
    /// Half the side of the square field, world units.
    float RoomSize() const { return float(roomData.roomSize); }
    bool IsTeamPlay() const { return roomData.isTeamPlay; }

    // --- Spawn search (server) ----------------------------------------------------------
    /// A point of the middle 85 % of the field, two draws.
    glm::vec3 GetSimplePosition();
    /// Whether a circle of `radius` at `position` touches a collider.
    bool Okrest(glm::vec2 position, float radius) const;
    /// Up to ten candidates; the first that touches nothing, else the tenth.
    glm::vec3 FindPosition(float radius);
    glm::vec3 GetPosition() { return FindPosition(kSpawnRadius); }
    /// The draws of the spawn search (0..1); a test may replace them.
    std::function<float()> uniform;

    // --- Server half -----------------------------------------------------------------------
    /// Places the obstacles, remembers call 0 and runs `onServerStart`.
    void StartServerHalf();
    /// The 10 Hz step: the server half of every player creature, then `onServerStep`.
    void ServerStep();

private:
    void PaintWorld();
    void PlaceObstacles();
    float Draw();
};

}  // namespace vantrel::multiplayer
