/*
 * Gives match tests a whole networked room inside one process and one world. The constructor
 * builds the templates, hands them to the server and starts it; Join then adds a client with the
 * same list and returns it when live traffic reaches it. Tests create objects on the server with
 * Make, run frames, and find the matching object of a client with CopyOn. Server, clients and
 * templates advance together with the one runtime, so nothing arrives unless frames are run.
 */
#pragma once
// A room server and its clients over loopback on a manual frame clock, with the room session's
// templates in wire order: grass, meat and virus food, rock decor, picture decor, a bare dart and
// a bot shell; the other places hold a plain networked object.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "creature/combat/specifications.h"
#include "creature/parts/dart.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_sprites.h"
#include "multiplayer/match/food_kinds.h"
#include "multiplayer/match/food_network_control.h"
#include "multiplayer/match/sterla_position_control.h"
#include "net/session/client.h"
#include "net/session/server.h"
#include "net/transport/net_clock.h"
#include "support/frame_steps.h"

namespace vantrel::multiplayer::testing {

using MyFramework::Network::Client;
using MyFramework::Network::NetworkObjectContainer;
using MyFramework::Network::Server;

/// Holds a template place that these tests do not use.
class Filler : public MyFramework::Network::NetworkObject {};

class MatchRoom {
public:
    /// `manualServerClock`: the server's real-time milliseconds move only with `netClock`.
    explicit MatchRoom(bool manualServerClock = false) {
        // The tests count on this rate when they turn seconds into frames, for example 120 frames
        // for two seconds.
        runtime.Time().SetFrameCap(60.0);
        // The templates must be complete before the server, and later the clients, take the list.
        BuildTemplates();
        auto& serverObject = world().CreateObject("RoomServer");
        server = engine::Ref<Server>(&serverObject.AddComponent<Server>());
        server->networkObjects = templates;
        if (manualServerClock) server->SetClock(&netClock);
        // Port 0 lets the system pick a free port, so rooms running side by side do not collide;
        // AddClient asks the server which one it got.
        server->StartConnect(0);
    }
    // Destroys the objects while the templates, the physics world and the clocks still exist; the
    // members go after this body has run.
    ~MatchRoom() { world().DestroyAll(); }

    engine::World& world() { return runtime.GetWorld(); }

    // Starts a connection and returns without waiting for it, so the client is usable only after
    // more frames; Join does that waiting. The index is the number of clients made before, so the
    // first one sends 'm' and 0.
    engine::Ref<Client> AddClient() {
        auto& object = world().CreateObject("Client" + std::to_string(clients.size()));
        auto client = engine::Ref<Client>(&object.AddComponent<Client>());
        client->networkObjects = templates;
        const auto index = static_cast<std::uint8_t>(clients.size());
        // The index is captured by value because the callback outlives this call.
        client->SetConnectDataSource([index] { return std::vector<std::uint8_t>{'m', index}; });
        client->StartConnect("127.0.0.1", server->Port());
        clients.push_back(client);
        return client;
    }
    engine::Ref<Client> Join() {
        auto client = AddClient();
        // The server must count as many clients as this room has made, so one from AddClient that
        // is not yet connected holds up a later Join too.
        FramesUntil([&] { return client->id != 99 && server->ClientCount() == clients.size(); });
        // A marker made now reaches the newcomer only once the server sends it the running
        // traffic: from then on every call goes to it exactly once.
        auto* marker = server->Instantiate(std::uint8_t(RoomTemplate::NetworkPregraga), nullptr, 0);
        // The id is kept because the marker is destroyed before the second wait looks for it.
        const std::int16_t markerId = marker->id;
        FramesUntil([&] { return client->Find(markerId) != nullptr; });
        // The marker is taken away again so that tests which compare ObjectCount see their own
        // objects only.
        server->DestroyObject(*marker);
        FramesUntil([&] { return client->Find(markerId) == nullptr; });
        return client;
    }

    // Runs frames until the condition holds and tells whether it did within the limit; 3000 frames
    // are 50 seconds of game time.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        return test_support::FramesUntil(runtime, done, limit);
    }
    void Frames(int count) { test_support::Frames(runtime, count); }

    // Creates the object on the server from the template at the place given by the enum's value.
    // The result is null if that template has no T as its networked half, so T and kind must
    // match.
    template <class T>
    T* Make(RoomTemplate kind) {
        return dynamic_cast<T*>(server->Instantiate(std::uint8_t(kind), nullptr, 0));
    }
    // Finds a client's object by the id it shares with the server's. It is null until the copy has
    // arrived and again after its removal, so callers test it while running frames.
    template <class T>
    T* CopyOn(Client& client, const T& original) {
        return dynamic_cast<T*>(client.Find(original.id));
    }

    // The order of these members matters: the runtime takes the clock and the physics world takes
    // the runtime. They are destroyed in reverse, so the clocks outlive the runtime that uses
    // them.
    engine::ManualClock clock;
    MyFramework::Network::ManualNetClock netClock;
    engine::Runtime runtime{clock};
    engine::Physics2DWorld physics{runtime};
    std::vector<NetworkObjectContainer> templates;
    engine::Ref<Server> server;
    std::vector<engine::Ref<Client>> clients;
    std::shared_ptr<engine::Material> grassMaterial;
    engine::Ref<engine::Object> rock;
    std::vector<engine::Ref<engine::Object>> crystals;

private:
    // Templates live in the same world as the match, so they are switched off before they get
    // their components and do not take part themselves.
    engine::Object& Inactive(const std::string& name) {
        engine::Object& object = world().CreateObject(name);
        object.SetActive(false);
        return object;
    }
    NetworkObjectContainer Container(engine::Object& prefab, const std::string& name) {
        NetworkObjectContainer container;
        container.objectPrefab = prefab.SelfRef();
        container.name = name;
        return container;
    }
    // Builds the parts that the food kinds share and links them by hand, since the food component
    // reaches its body, collider and renderer through these references. The meat flag goes to both
    // the food component and the networked half, which keeps the two in agreement.
    template <class Kind>
    engine::Object& Food(const std::string& name, bool meat) {
        engine::Object& food = Inactive(name);
        auto& renderer = food.AddComponent<engine::MeshRenderer>();
        // This material belongs to the one template; BuildTemplates replaces it for grass with the
        // shared one.
        renderer.material = std::make_shared<engine::Material>(nullptr);
        renderer.material->SetColour("_Color", meat ? glm::vec4(0.86f, 0.24f, 0.2f, 1) : glm::vec4(0.36f, 0.82f, 0.38f, 1));
        auto& body = food.AddComponent<engine::Rigidbody2D>();
        auto& circle = food.AddComponent<engine::CircleCollider2D>();
        auto& eda = food.AddComponent<Kind>();
        eda.trans = food.SelfRef();
        eda.rig = engine::Ref<engine::Rigidbody2D>(&body);
        eda.col = engine::Ref<engine::CircleCollider2D>(&circle);
        eda.r = engine::Ref<engine::RendererComponent>(&renderer);
        eda.meat = meat;
        eda.multiplayer = true;
        auto& half = food.AddComponent<NewObjectNetworkControl>();
        half.trans = food.SelfRef();
        half.myaso = meat;
        return food;
    }
    /// A bot without its creature: statistics, the networked half and a body to show or hide.
    engine::Object& BotShell() {
        engine::Object& bot = Inactive("BotShell");
        auto& spec = bot.AddComponent<Specifications>();
        world().CreateObject("Body", &bot);
        bot.AddComponent<MultiplayerBot>().spec = engine::Ref<Specifications>(&spec);
        return bot;
    }
    /// A dart without a look: its flight and its networked half.
    engine::Object& Dart() {
        engine::Object& dart = Inactive("Dart");
        auto& flight = dart.AddComponent<Strela>();
        flight.vipusk = true;
        flight.multiplayer = true;
        flight.changeMaterial.skipDamageCulc = true;
        dart.AddComponent<SterlaPositionControl>().trans = dart.SelfRef();
        return dart;
    }
    // Built as meat, so it gets the meat colour and flags. What sets it apart from the Meat
    // template is its VirusNet component and stopTimerDead; a virus must still be there when
    // dropped meat has gone.
    engine::Object& Virus() {
        engine::Object& virus = Food<VirusNet>("Virus", true);
        virus.GetComponent<NewObjectNetworkControl>()->stopTimerDead = true;
        return virus;
    }
    void BuildTemplates() {
        grassMaterial = std::make_shared<engine::Material>(nullptr);
        grassMaterial->SetColour("_Color", {0.36f, 0.82f, 0.38f, 1});
        engine::Object& grass = Food<TravaNetwork>("Grass", false);
        grass.GetComponent<TravaNetwork>()->grassMaterial = grassMaterial;
        // The renderer and the TravaNetwork component must hold the same material object, because
        // a test compares the two pointers after the grass has faded in.
        grass.GetComponent<engine::MeshRenderer>()->material = grassMaterial;

        // The name is read by the decor tests, which tell a rock from a crystal by the first five
        // letters, "Stone" or "Cryst".
        engine::Object& stone = Inactive("Stone");
        auto& stoneParts = stone.AddComponent<StoneMultiplayer>();
        engine::Object& inner = world().CreateObject("Inner", &stone);
        stoneParts.child = inner.SelfRef();
        // Five places in a row, at x from 0 to 1.2 in steps of 0.3. Their positions differ, so a
        // crystal set on another place shows up when two clients are compared. With five places a
        // rock carries one to four crystals.
        for (int i = 0; i < 5; ++i) {
            engine::Object& place = world().CreateObject("Place" + std::to_string(i), &inner);
            place.transform.SetLocalPosition({0.3f * float(i), 0.5f, 0});
            stoneParts.cristallPlace.push_back(place.SelfRef());
        }
        rock = stone.SelfRef();
        for (int i = 0; i < 3; ++i) {
            engine::Object& crystal = Inactive("Crystal" + std::to_string(i));
            crystal.AddComponent<CristallMultiPlayer>();
            crystals.push_back(crystal.SelfRef());
        }
        engine::Object& decor = Inactive("Decor");
        // The template starts with a body so that a test can see that building the decor removes
        // it.
        decor.AddComponent<engine::Rigidbody2D>();
        auto& decorControl = decor.AddComponent<DecorControl>();
        decorControl.trans = decor.SelfRef();
        decorControl.rockPrefab = rock;
        decorControl.cristallPrefab = crystals;

        engine::Object& picture = Inactive("Picture");
        picture.AddComponent<engine::Rigidbody2D>();
        auto& mainPicture = picture.AddComponent<engine::SpriteRenderer>();
        // The overlay is a child with a renderer of its own, so the colour steps can tint it apart
        // from the main picture.
        engine::Object& overlay = world().CreateObject("Overlay", &picture);
        auto& overlayPicture = overlay.AddComponent<engine::SpriteRenderer>();
        auto& sprite = picture.AddComponent<SpriteControlll>();
        sprite.trans = picture.SelfRef();
        sprite.spriteRendererMain = engine::Ref<engine::SpriteRenderer>(&mainPicture);
        sprite.spriteRendererAdv = engine::Ref<engine::SpriteRenderer>(&overlayPicture);

        // The return type is spelled out because a lambda would otherwise deduce a plain Object
        // and try to return a copy.
        auto filler = [this](const std::string& name) -> engine::Object& {
            engine::Object& object = Inactive(name);
            object.AddComponent<Filler>();
            return object;
        };
        // The position in this list is what travels as the template's number: Make and Join cast a
        // RoomTemplate value to an index into it. An entry moved or left out would make the later
        // values create the wrong objects, which is why unused places hold a Filler.
        templates = {Container(filler("Pregraga"), "NetworkPregraga"),
                     Container(filler("Monstr"), "NewMonstrControl"),
                     Container(BotShell(), "MultiplayerBot"),
                     Container(Dart(), "SterlaPositionControl"),
                     Container(grass, "Grass"),
                     Container(Food<MyasoNet>("Meat", true), "Meat"),
                     Container(decor, "DecorControl"),
                     Container(picture, "SpriteControlll"),
                     Container(filler("Chat"), "NetworkChat"),
                     Container(Virus(), "Virus")};
    }
};

}  // namespace vantrel::multiplayer::testing
