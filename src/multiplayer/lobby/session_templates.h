#pragma once
/// The session templates: which networked classes a session knows, in the order that fixes the
/// template indices on the wire. Client and server build their lists from this one table, so
/// they cannot drift apart.
///
/// Lobby session: 0 `LobbyManager`, 1 `NetworkChat`.
/// Room session: 0 `NetworkPregraga`, 1 `NewMonstrControl`, 2 `MultiplayerBot`,
/// 3 `SterlaPositionControl`, 4 grass, 5 meat (both `NewObjectNetworkControl`), 6 `DecorControl`,
/// 7 `SpriteControlll`, 8 `NetworkChat`, 9 virus (`NewObjectNetworkControl`).

#include <cstdint>
#include <vector>

#include "engine/scene/world.h"
#include "net/objects/network_object_container.h"

namespace vantrel::multiplayer {

enum class LobbyTemplate : std::uint8_t { LobbyManager = 0, NetworkChat = 1 };

enum class RoomTemplate : std::uint8_t {
    NetworkPregraga = 0,
    NewMonstrControl = 1,
    MultiplayerBot = 2,
    SterlaPositionControl = 3,
    Grass = 4,
    Meat = 5,
    DecorControl = 6,
    SpriteControlll = 7,
    NetworkChat = 8,
    Virus = 9
};

/// Makes the lobby session's templates in `world` (inactive objects named after their class) and
/// answers their entries in wire order, for a client or a server session alike.
std::vector<MyFramework::Network::NetworkObjectContainer> LobbySessionTemplates(engine::World& world);

/// Makes the room session's templates in `world` and answers them in `RoomTemplate` order, for a
/// client or a server session alike. The player creature's template is a copy of the creature
/// template with the networked control and locomotion; the others are objects named after
/// their class. Made once per world: a second call answers the same templates.
std::vector<MyFramework::Network::NetworkObjectContainer> RoomSessionTemplates(engine::World& world);

}  // namespace vantrel::multiplayer
