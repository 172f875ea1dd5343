/*
 * Puts server and clients into one process and one frame loop, so that a test can act on one side
 * and read the other directly. A test sends on a probe, steps frames through Room, and compares
 * what the copy with the same id has recorded. The world owns the sessions and their objects; Room
 * holds only Refs, which turn empty when their target is destroyed, and tests use that to see a
 * session go.
 */
#pragma once
// A world on a manual frame clock with a room server and clients over loopback, and a networked
// probe class with calls of every permission, values and new-client packages.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "net/objects/network_object.h"
#include "net/session/client.h"
#include "net/session/server.h"
#include "support/frame_steps.h"

namespace MyFramework::Network::testing {

// Calls append to their lists, so order and repeats stay visible, while the value hooks overwrite
// with the newest state. Nothing is shared between the server's probe and a client's copy, so
// whatever a copy holds must have come over the network.
class Probe : public NetworkObject {
public:
    static const MethodTable& Table() {
        // Built on first use and shared by all probes. Tests pass these ids to SendFunction and
        // also write them into raw messages, so renumbering breaks both. Move replaces an older
        // waiting Move; Expiring has 1 second set as its secondsToSkip.
        static const MethodTable table = MethodTableBuilder<Probe>()
                                             .Add(0, &Probe::Say, "Say", SendPermission::All)
                                             .Add(1, &Probe::Order, "Order", SendPermission::ServerOnly)
                                             .Add(2, &Probe::Ask, "Ask", SendPermission::ClientOnly)
                                             .Add(3, &Probe::Move, "Move", SendPermission::All, 0, true)
                                             .Add(4, &Probe::Expiring, "Expiring", SendPermission::ServerOnly, 1)
                                             .Build();
        return table;
    }
    const MethodTable& Calls() const override { return Table(); }

    void Say(const std::string& text) { said.push_back(text); }
    void Order(std::int32_t n) { orders.push_back(n); }
    void Ask(std::uint8_t b) { asked.push_back(b); }
    void Move(std::int16_t x) { moves.push_back(x); }
    void Expiring(bool) { expired.push_back(true); }

    void Initialize(Net& session, std::int16_t objectId, std::int16_t ownerId, std::uint8_t templateIndex) override {
        clientToServer.assign(2, 0);  // the buffer exists before registration
        NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    }
    void SendToServer() override {
        // With no input set, the buffer keeps its two zeros and is not emptied.
        if (!input.empty()) clientToServer = input;
    }
    void GetFromServer(bool lastData) override {
        received = serverToClient;
        // Grows with each delivery while received is overwritten, so front() tells how the first
        // values came.
        receivedReliably.push_back(lastData);
    }
    void GetFromClient() override { fromClient = clientToServer; }
    std::vector<std::int32_t> SendToNewClientAfterCreateObject_int() override { return initial; }
    void LaunchAtNewClientsAfterCreateObject(const std::vector<std::int32_t>& data) override { launched = data; }

    std::vector<std::string> said;
    std::vector<std::int32_t> orders;
    std::vector<std::uint8_t> asked;
    std::vector<std::int16_t> moves;
    std::vector<bool> expired;
    std::vector<std::int16_t> input;
    std::vector<std::int16_t> received;
    std::vector<bool> receivedReliably;
    std::vector<std::int16_t> fromClient;
    std::vector<std::int32_t> initial;
    std::vector<std::int32_t> launched;
};

// The constructor starts the server at once, so a test only adds clients and steps frames.
// Callbacks capture this, so a Room must stay where it was built.
class Room {
public:
    Room() {
        runtime.Time().SetFrameCap(60.0);  // each frame moves the manual clock on by 1/60 s
        probeTemplate = engine::Ref<engine::Object>(&world().CreateObject("ProbeTemplate"));
        probeTemplate->AddComponent<Probe>();
        // The template only serves to be copied and is kept inactive, so it takes no part in the
        // frames.
        probeTemplate->SetActive(false);
        auto& serverObject = world().CreateObject("RoomServer");
        server = engine::Ref<Server>(&serverObject.AddComponent<Server>());
        // Server and clients get the same one-entry list, so template index 0 names the probe on
        // both sides.
        server->networkObjects = {Container()};
        // Port 0 asks for any free port, so rooms do not collide. AddClient reads the real one
        // from Port().
        server->StartConnect(0);
    }

    // The sessions report their end while the world goes; that must happen while the room is whole.
    ~Room() { world().DestroyAll(); }

    engine::World& world() { return runtime.GetWorld(); }
    NetworkObjectContainer Container() const {
        NetworkObjectContainer container;
        container.objectPrefab = probeTemplate;
        container.name = "Probe";
        return container;
    }

    // The data source and the callback are set before StartConnect, so even a refusal during the
    // handshake is recorded. The index counts clients in order of creation and is not the id the
    // server assigns; as a byte it holds up to 255.
    engine::Ref<Client> AddClient() {
        auto& object = world().CreateObject("Client" + std::to_string(clients.size()));
        auto client = engine::Ref<Client>(&object.AddComponent<Client>());
        client->networkObjects = {Container()};
        const auto index = static_cast<std::uint8_t>(clients.size());
        client->SetConnectDataSource([index] { return std::vector<std::uint8_t>{'u', index}; });
        client->SetDisconnectCallback([this, index](std::uint8_t t1, std::uint8_t t2) { disconnects.push_back({index, t1, t2}); });
        client->StartConnect("127.0.0.1", server->Port());
        clients.push_back(client);
        return client;
    }

    /// Runs frames (with a little real time for the packets) until `done`, at most `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        return test_support::FramesUntil(runtime, done, limit);
    }
    void Frames(int count) { test_support::Frames(runtime, count); }

    static std::vector<Probe*> Probes(Net& net) {
        std::vector<Probe*> probes;
        for (auto* object : net.Objects()) probes.push_back(dynamic_cast<Probe*>(object));
        return probes;
    }
    // Null when the session has no such object or it is not a Probe.
    static Probe* ProbeOf(Net& net, std::int16_t objectId) { return dynamic_cast<Probe*>(net.Find(objectId)); }

    struct Disconnect {
        std::uint8_t client, type1, type2;
    };

    // The runtime is constructed from this clock, so the clock must come before it and go after
    // it.
    engine::ManualClock clock;
    // Declared before the runtime, so that it outlives every session reporting its end.
    std::vector<Disconnect> disconnects;
    engine::Runtime runtime{clock};
    engine::Ref<engine::Object> probeTemplate;
    engine::Ref<Server> server;
    std::vector<engine::Ref<Client>> clients;
};

}  // namespace MyFramework::Network::testing
