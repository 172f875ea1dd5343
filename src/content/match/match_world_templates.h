#pragma once
/// The templates of a match room's world that the room server makes and every client copies:
/// bots (the mob template with a `MultiplayerBot`), grass (green blade clusters), meat (a warm
/// red lump), viruses (pink spiky balls), decor (lumpy grey rocks with crystal places and three
/// glassy crystal clusters) and animated pictures (four frame sets of the water's soft sprites:
/// plankton breathing, a bubble wobbling, a speck twinkling, a shadow drifting) and the dart in
/// flight (a fletched shaft with a point, in its launcher's colours). Every template is
/// an inactive object under the given parent. Grass, rock, virus and crystals share room
/// materials, white at first, which the room object tints with the room's colours; vertex colours
/// keep each kind recognisable under any tint. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/objects/network_object_container.h"

namespace engine {
class Material;
class Object;
class World;
}  // namespace engine

namespace vantrel::world {
class GenerationMobs;
}

namespace vantrel::multiplayer {
class MapSprites;
}

namespace vantrel::content {

struct MatchWorldTemplates {
    engine::Object* bot = nullptr;  ///< null (logged) without a creature template
    engine::Object* grass = nullptr;
    engine::Object* meat = nullptr;
    engine::Object* decor = nullptr;
    engine::Object* sprite = nullptr;
    engine::Object* virus = nullptr;
    engine::Object* dart = nullptr;
    /// The room materials the room object colours at its start.
    std::shared_ptr<engine::Material> grassMaterial, rockMaterial, virusMaterial;
    std::vector<std::shared_ptr<engine::Material>> cristallMaterial;
};

/// Builds the seven templates and their rock and crystal parts under `parent`.
MatchWorldTemplates BuildMatchWorldTemplates(engine::World& world, engine::Object* parent);

/// Puts the templates at their places of the room session's list (bot 2, dart 3, grass 4,
/// meat 5, decor 6, picture 7, virus 9), growing the list to ten places when it is shorter; places left
/// empty stay as they are.
void PlaceMatchWorldTemplates(std::vector<MyFramework::Network::NetworkObjectContainer>& list,
                              const MatchWorldTemplates& templates);

/// The frame sets of the pictures on "MapSprites" under `parent` (the clients' scene).
multiplayer::MapSprites& BuildMapSprites(engine::World& world, engine::Object* parent);

/// Installs the templates' builder for every room session list (`RoomWorldTemplates::build`):
/// call once at start, before the first room session's templates are made, on the game and on
/// the server alike. It also gives the room server's dart controllers their launch.
void InstallMatchWorld();

/// The mob generator "GenerationMobs" that match bots are generated with, made once a world.
world::GenerationMobs& MatchMobGenerator(engine::World& world);

}  // namespace vantrel::content
