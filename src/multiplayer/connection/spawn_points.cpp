// Where a room server puts what it spawns: random points of the room's field, kept clear of
// what is already there when a free one turns up within a few tries.
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/room_records.h"
#include "net/session/net.h"

namespace vantrel::multiplayer {

glm::vec3 NetworkConstants::GetSimplePosition(const MyFramework::Network::Net& network) {
    const float spread = 2.0f * kSpawnShare * network.roomSize;
    const float r1 = MyFramework::PlatformRandom::Value();
    const float r2 = MyFramework::PlatformRandom::Value();
    const auto& centre = network.centrGame;
    return {centre[0] + (r1 - 0.5f) * spread, centre[1] + (r2 - 0.5f) * spread, centre[2]};
}

glm::vec3 NetworkConstants::FindPosition(MyFramework::Network::Net& network, float radius) {
    glm::vec3 candidate = GetSimplePosition(network);
    for (int tries = 1; tries < kSpawnTries && network.Okrest(candidate, radius); ++tries) candidate = GetSimplePosition(network);
    return candidate;
}

glm::vec3 NetworkConstants::GetPosition(MyFramework::Network::Net& network) { return FindPosition(network, kSpawnRadius); }

}  // namespace vantrel::multiplayer
