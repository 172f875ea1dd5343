/*
 * Plays an online match from a text script, a step each frame, and prints what it sees as JSON
 * lines. AddMatchBot parses the script and attaches the component; from then on OnFrame joins a
 * room, steps the script once the local creature is initialised, and writes events and reports
 * whether or not the script is running. Step times the current command and sends moving ones
 * through Chase or Pursue to Steer, which sets the static stick command in Joy. The script
 * position and the pursuit and bite timers live in the component, so each call continues where the
 * last frame stopped.
 */
#include "app/common/match_bot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <glm/geometric.hpp>

#include "creature/combat/specifications.h"
#include "creature/parts/mouth_biting.h"
#include "engine/physics2d/collider2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/input/control_settings.h"
#include "framework/input/joy.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_list.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/food_network_control.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "net/objects/network_object.h"

namespace app {

using MyFramework::Joy;
using MyFramework::JoyParameters;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::MultiplayerBot;
using vantrel::multiplayer::NetworkGameController;
using vantrel::multiplayer::NetworkPregraga;
using vantrel::multiplayer::NewMonstrControl;
using vantrel::multiplayer::NewObjectNetworkControl;

// The first bad line fills `error` and discards all commands read so far. `error` is never cleared
// here, so it must come in empty for the caller to tell a failure from a script without commands.
std::vector<MatchBot::Command> MatchBot::ReadScript(const std::string& text, std::string& error) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Command command;
        if (!(words >> command.verb)) continue;
        // Appends `count` finite numbers to `values`. The range checks below read `values[0]` only
        // after a true result: a bare "wait" stops at the `&&` and never indexes the empty vector.
        auto numbers = [&](std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                float value = 0;
                if (!(words >> value) || !std::isfinite(value)) return false;
                command.values.push_back(value);
            }
            return true;
        };
        bool ok = false;
        // A verb that matches no branch leaves `ok` false and is refused. The length test on
        // "fire" is needed because find accepts substrings: "XB" occurs in "AXBY" and would pass
        // without it.
        if (command.verb == "wait" || command.verb == "chase" || command.verb == "hunt")
            ok = numbers(1) && command.values[0] >= 0;
        else if (command.verb == "swim") ok = numbers(3) && command.values[0] >= 0;
        else if (command.verb == "fire")
            ok = (words >> command.word) && command.word.size() == 1 &&
                 std::string("AXBY").find(command.word) != std::string::npos;
        else if (command.verb == "respawn" || command.verb == "quit") ok = true;
        else if (command.verb == "rooms")
            ok = (words >> command.word) && (command.word == "any" || command.word == "solo" || command.word == "team");
        else if (command.verb == "room") ok = numbers(1) && command.values[0] >= 1 && command.values[0] <= 65535;
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + line;
            return {};
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

// Step runs only with an initialised creature of its own, and its chase branch relies on that when
// it dereferences localObj unchecked. Events runs each frame because it compares with the previous
// one.
void MatchBot::OnFrame() {
    const float dt = float(GetWorld().Time().DeltaTime());
    clock_ += dt;
    NewMonstrControl* own = NewMonstrControl::localObj.TryGet();
    // A room that could not be joined (full by then, or the connection failed) sends the game
    // back to the lobby: the bot chooses again, as a player would.
    if (joined_ && own == nullptr && LobbyManager::lobbyManager != nullptr && clock_ - joinedAt_ > kRejoinSeconds)
        joined_ = false;
    if (!joined_) Join();
    if (own != nullptr && own->wasInit) Step(dt);
    Events();
    reportIn_ -= dt;
    // reportIn_ starts at 0, so the first frame reports. Setting it to 1 instead of adding 1 drops
    // the overshoot, so reports can lie up to a frame more than a second apart.
    if (reportIn_ <= 0) {
        reportIn_ = 1;
        Report();
    }
}

// Returns without effect while there is no lobby or no fitting room; joined_ then stays false and
// the next frame tries again.
void MatchBot::Join() {
    LobbyManager* lobby = LobbyManager::lobbyManager;
    if (lobby == nullptr) return;
    // A "rooms" line of the script names the kind of room to join; of those, the room with the
    // most players that still has a place, so bots started together meet.
    std::string kind = "any";
    int port = 0;
    // The whole script is scanned before any of it is run, which is why these two verbs work from
    // any line.
    for (const Command& command : script) {
        if (command.verb == "rooms") kind = command.word;
        if (command.verb == "room") port = int(command.values[0]);
    }
    const vantrel::multiplayer::Room* chosen = nullptr;
    for (const auto& room : lobby->rooms) {
        if (room.IsReadyToDestroy() || room.count >= room.roomData.maxPlayers) continue;
        if ((kind == "solo" && room.roomData.isTeamPlay) || (kind == "team" && !room.roomData.isTeamPlay)) continue;
        // Port 0 means no particular port is wanted; ReadScript accepts ports from 1 up, so no
        // script value collides with it.
        if (port != 0 && room.port != port) continue;
        if (chosen == nullptr || room.count > chosen->count) chosen = &room;
    }
    if (chosen == nullptr) return;
    vantrel::multiplayer::RoomNameData::roomData = chosen->roomData;
    // Set before the outcome of the connection is known; OnFrame takes it back, measuring from
    // joinedAt_, if no creature appears.
    joined_ = true;
    joinedAt_ = clock_;
    NetworkGameController::ConnectClientToGame(chosen->port);
}

// Starts at most one command a frame. next_ already points past the running command, hence next_ -
// 1 while left_ counts down. When the time runs out, the same call resets the stick and starts the
// following command.
void MatchBot::Step(float dt) {
    // Cleared on each call, even after the script has ended, so a flag set by "fire" lasts only
    // until the next call instead of acting as a held button.
    Joy::A = Joy::B = Joy::X = Joy::Y = false;
    if (left_ > 0) {
        left_ -= dt;
        const Command& running = script[next_ - 1];
        if (running.verb == "chase") {
            Chase(*NewMonstrControl::localObj.TryGet(), dt);
        } else if (running.verb == "hunt") {
            // Towards the nearest living bot; with none about, towards the nearest meat.
            NewMonstrControl* own = NewMonstrControl::localObj.TryGet();
            const glm::vec2 from{own->GetObject().transform.Position()};
            glm::vec2 bot{0}, meat{0};
            // Negative means none found yet. An object whose bot is dead or not initialised fails
            // the first test and still goes on to the meat test.
            float nearestBot = -1, nearestMeat = -1;
            for (engine::Object* root : GetWorld().Roots()) {
                if (!root->ActiveInHierarchy()) continue;
                const glm::vec2 way = glm::vec2(root->transform.Position()) - from;
                if (auto b = root->GetComponent<MultiplayerBot>();
                    b && b->wasInit && b->active && b->spec && b->spec->isAlive()) {
                    if (nearestBot < 0 || glm::length(way) < nearestBot) nearestBot = glm::length(way), bot = way;
                } else if (auto f = root->GetComponent<NewObjectNetworkControl>(); f && f->myaso && !f->isDelete) {
                    if (nearestMeat < 0 || glm::length(way) < nearestMeat) nearestMeat = glm::length(way), meat = way;
                }
            }
            // A bot 30 units away is preferred to meat at 2. With neither, the zero vector makes
            // Pursue release the stick.
            Pursue(nearestBot >= 0 ? bot : nearestMeat >= 0 ? meat : glm::vec2(0), dt);
        }
        if (left_ > 0) return;
        // A swim sets the stick once and lets it stand for its whole duration, so it has to be
        // reset here when the time is up.
        Joy::scriptedCommand = JoyParameters::ResetValue();
    }
    if (next_ >= script.size()) return;
    // "rooms" and "room" match no branch below: each uses up one frame and leaves the stick alone,
    // as Join has already read them.
    const Command& command = script[next_++];
    MyFramework::ControlSettings::JoyContrl = true;
    if (command.verb == "wait" || command.verb == "chase" || command.verb == "hunt") {
        left_ = command.values[0];
    } else if (command.verb == "swim") {
        left_ = command.values[0];
        Joy::scriptedCommand = JoyParameters(1.0f, command.values[1], command.values[2], true, 100.0f);
    } else if (command.verb == "fire") {
        const char key = command.word[0];
        Joy::A = key == 'A';
        Joy::X = key == 'X';
        Joy::B = key == 'B';
        Joy::Y = key == 'Y';
    } else if (command.verb == "respawn") {
        if (NewMonstrControl* own = NewMonstrControl::localObj.TryGet())
            own->SendFunction(NewMonstrControl::kResetMobFromClient, MyFramework::Network::SendFunctionType::Send, {});
    } else if (command.verb == "quit") {
        Joy::scriptedCommand.reset();
        std::cout << "{\"t\":" << clock_ << ",\"quit\":true}" << std::endl;
        engine::Runtime::Current().RequestQuit();
    }
}

// Compares the mouths by the position of their enterCol2 object, and passes over a mouth that has
// none.
std::optional<glm::vec2> MatchBot::BitePoint(const NewMonstrControl& own, glm::vec2 prey) {
    std::optional<glm::vec2> nearest;
    for (const auto& mouth : own.GetObject().GetComponentsInChildren<vantrel::RotActive>()) {
        const engine::Collider2D* zone = mouth->enterCol2.TryGet();
        if (zone == nullptr) continue;
        const glm::vec2 at{zone->GetObject().transform.Position()};
        if (!nearest || glm::length(prey - at) < glm::length(prey - *nearest)) nearest = at;
    }
    return nearest;
}

// The nearest player is picked afresh each frame, so the prey can change in mid-chase; preyId_ is
// kept to notice that.
void MatchBot::Chase(NewMonstrControl& own, float dt) {
    const glm::vec2 from{own.GetObject().transform.Position()};
    const NewMonstrControl* prey = nullptr;
    float nearest = -1;
    if (const NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet()) {
        for (const auto& player : room->players) {
            const NewMonstrControl* other = player.TryGet();
            if (other == nullptr || other == &own) continue;
            const float distance = glm::length(glm::vec2(other->GetObject().transform.Position()) - from);
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                prey = other;
            }
        }
    }
    if (prey == nullptr) {
        // The zero offset also makes Pursue forget its last distance, so the next prey is not
        // judged against an old measurement.
        Pursue(glm::vec2(0), dt);
        return;
    }
    const glm::vec2 at{prey->GetObject().transform.Position()};
    // A fall of the prey's health is a bite landed: the wait for the next starts again.
    const float hp = prey->spec ? prey->spec->hp : 0.0f;
    // The wait grows only while the same prey stays within kNear and its health does not fall. A
    // change of prey must restart it, since preyHp_ then belongs to another creature.
    if (prey->id != preyId_ || hp < preyHp_ || nearest > kNear) biteWait_ = 0;
    else biteWait_ += dt;
    preyId_ = prey->id;
    preyHp_ = hp;
    // Close by, the creature turns its biting mouth to the prey, wherever on the body that mouth
    // sits: the line to the prey turned back by the mouth's angle off the heading. Pressed
    // against the prey it barely swims, so that it turns in place rather than pushing on.
    glm::vec2 way = at - from;
    float strength = 1.0f;
    if (nearest <= kNear) {
        float angle = 0;
        // The heading at angle z is (-sin z, cos z), so z = 0 points up. `angle` is the mouth's
        // bearing minus the heading's: a mouth on the right at z = 0 gives 0 - 90 = -90 degrees. A
        // mouth within 0.05 units of the centre has no useful bearing, so `angle` stays 0.
        if (const auto mouth = BitePoint(own, at); mouth && glm::length(*mouth - from) > 0.05f) {
            const float turn = own.GetObject().transform.LocalEulerAngles().z * 3.14159265f / 180.0f;
            const glm::vec2 m = *mouth - from;
            angle = std::atan2(m.y, m.x) - std::atan2(std::cos(turn), -std::sin(turn));
        }
        if (biteWait_ > kBiteWaitSeconds) {
            // Still no bite: the mouth sweeps across the prey, one way and then the other.
            const int phase = int((biteWait_ - kBiteWaitSeconds) / kSweepSeconds);
            angle += glm::radians(kSweepDegrees) * (phase % 2 == 0 ? 1.0f : -1.0f);
        }
        // Rotates `way` by -angle and keeps its length, so Pursue still measures the real
        // distance. With -90 degrees, (0, 3) becomes (-3, 0): the creature turns to the left,
        // which brings the mouth on its right round to the prey above.
        way = glm::vec2(way.x * std::cos(angle) + way.y * std::sin(angle), -way.x * std::sin(angle) + way.y * std::cos(angle));
        if (nearest < kPressed) strength = kTurnStrength;
    }
    Pursue(way, dt, strength);
}

// Expects to be called each frame with the current offset; only its length is compared between
// checks, so a turned `way` from Chase does no harm to the progress test.
void MatchBot::Pursue(glm::vec2 way, float dt, float strength) {
    const float distance = glm::length(way);
    if (distance <= 0.01f) {
        lastDistance_ = -1;
        Steer(way, strength);
        return;
    }
    // During a detour the stick is held at a right angle to the target, at full strength whatever
    // `strength` says. checkIn_ stands still meanwhile, so progress is not judged.
    if (detour_ > 0) {
        detour_ -= dt;
        Steer(side_ * glm::vec2(-way.y, way.x));
        return;
    }
    Steer(way, strength);
    checkIn_ -= dt;
    if (checkIn_ > 0) return;
    checkIn_ = kProgressSeconds;
    // Going from 10.0 to 9.8 units between checks gains 0.2, less than 0.5, and starts a detour. A
    // negative lastDistance_ means there is nothing to compare yet, so that check only records.
    // Within kNear a small gain is normal and starts none.
    if (lastDistance_ >= 0 && distance > kNear && lastDistance_ - distance < kProgress) {
        // Along the same side of an obstacle until that fails a few times (a wall beyond it).
        if (++stuck_ % 3 == 0) side_ = -side_;
        // The first hold lasts 4 s and the second 6 s; the third switches side_ and lasts 2 s,
        // after which the cycle repeats on the new side.
        detour_ = kDetourSeconds * float(1 + stuck_ % 3);
        lastDistance_ = -1;  // measured afresh once the detour is over
        return;
    }
    // Only a real gain clears the count; a check that merely records the distance after a detour
    // leaves it, so repeated holds still add up.
    if (lastDistance_ >= 0 && lastDistance_ - distance >= kProgress) stuck_ = 0;
    lastDistance_ = distance;
}

// JoyParameters takes the sine before the cosine, as the swim command does: `way` (3, 4) has
// length 5 and gives 0.8, then 0.6. The length test also keeps a zero vector from being divided
// by.
void MatchBot::Steer(glm::vec2 way, float strength) {
    const float length = glm::length(way);
    if (length > 0.01f) Joy::scriptedCommand = JoyParameters(strength, way.y / length, way.x / length, true, 100.0f);
    else Joy::scriptedCommand = JoyParameters::ResetValue();
}

void MatchBot::Events() {
    const NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet();
    if (room == nullptr) return;
    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // `value` is a piece of JSON that brings its own leading comma. std::endl flushes each line,
    // so a reader of the output sees it at once.
    auto tell = [&](const char* event, std::int16_t id, bool own, const std::string& value) {
        std::cout << "{\"t\":" << clock_ << ",\"wall\":" << wall << ",\"event\":\"" << event << "\",\"id\":" << id
                  << ",\"own\":" << (own ? "true" : "false") << value << "}" << std::endl;
    };
    for (const auto& player : room->players) {
        const NewMonstrControl* p = player.TryGet();
        if (p == nullptr || !p->spec || !p->wasInit) continue;
        const vantrel::Specifications& s = *p->spec;
        // The first sighting only stores the state and prints nothing. Entries are not removed, so
        // a player who reappears under the same id is compared with what was last stored. One
        // frame can print several lines for a player, in the order health, death, DNA.
        auto [entry, added] = seen_.try_emplace(p->id, Seen{s.hp, s.isDead(), s.dnk});
        Seen& last = entry->second;
        if (added) continue;
        if (s.hp != last.hp)
            tell("hp", p->id, p->isLocal, ",\"hp\":" + std::to_string(s.hp) + ",\"was\":" + std::to_string(last.hp));
        if (s.isDead() != last.dead) {
            // Where it fell or came back, and its health then.
            const glm::vec3 at = p->GetObject().transform.Position();
            char state[128];
            std::snprintf(state, sizeof state, ",\"pos\":[%.3f,%.3f],\"hp\":%g,\"maxHp\":%g", double(at.x), double(at.y),
                          double(s.hp), double(s.maxHp));
            tell(s.isDead() ? "dead" : "alive", p->id, p->isLocal, state);
        }
        if (s.dnk != last.dna) tell("dna", p->id, p->isLocal, ",\"dna\":" + std::to_string(s.dnk));
        last = Seen{s.hp, s.isDead(), s.dnk};
    }
}

// Builds the whole line before writing it. Without a room the port is 0 and the list of players
// empty. Unlike in Events, a player is listed as soon as it has a spec, even before wasInit.
void MatchBot::Report() {
    std::ostringstream line;
    const NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet();
    line << "{\"t\":" << clock_ << ",\"joined\":" << (joined_ ? "true" : "false") << ",\"room\":" << (room ? room->Port() : 0);
    if (room != nullptr) {
        char field[96];
        const glm::vec3 centre = room->Centre();
        std::snprintf(field, sizeof field, ",\"centre\":[%.3f,%.3f],\"size\":%.3f", double(centre.x), double(centre.y),
                      double(room->RoomSize()));
        line << field;
    }
    line << ",\"players\":[";
    bool first = true;
    if (room != nullptr) {
        for (const auto& player : room->players) {
            const NewMonstrControl* p = player.TryGet();
            if (p == nullptr || !p->spec) continue;
            const vantrel::Specifications& s = *p->spec;
            const glm::vec3 at = p->GetObject().transform.Position();
            if (!first) line << ",";
            first = false;
            char position[64];
            std::snprintf(position, sizeof position, "%.3f,%.3f", double(at.x), double(at.y));
            line << "{\"id\":" << p->id << ",\"own\":" << (p->isLocal ? "true" : "false") << ",\"pos\":[" << position
                 << "],\"hp\":" << s.hp << ",\"maxHp\":" << s.maxHp << ",\"dna\":" << s.dnk << ",\"team\":" << s.team
                 << ",\"dead\":" << (s.isDead() ? "true" : "false") << "}";
        }
    }
    line << "],\"bots\":[";
    // Restarted for the second array, or its first entry would begin with a comma after any player
    // had been listed.
    first = true;
    for (engine::Object* root : GetWorld().Roots()) {
        auto b = root->GetComponent<MultiplayerBot>();
        if (!b || !b->wasInit || !b->spec) continue;
        const glm::vec3 at = root->transform.Position();
        char position[64];
        std::snprintf(position, sizeof position, "%.3f,%.3f", double(at.x), double(at.y));
        if (!first) line << ",";
        first = false;
        // An inactive bot is reported dead even if its spec still says alive, matching the test by
        // which a hunt chooses its target.
        line << "{\"id\":" << b->id << ",\"pos\":[" << position << "],\"hp\":" << b->spec->hp
             << ",\"dead\":" << (b->active && b->spec->isAlive() ? "false" : "true") << "}";
    }
    line << "]}";
    std::cout << line.str() << std::endl;
}

// The object is created only after the script has been read without error, so a failure leaves the
// world unchanged. An empty file is accepted: the bot then joins and reports but gives no
// commands.
bool AddMatchBot(engine::World& world, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the script " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = MatchBot::ReadScript(text.str(), error);
    // The text is the only sign of failure from ReadScript, so a caller that passes in a non-empty
    // `error` gets false even for a good script.
    if (!error.empty()) return false;
    engine::Object& object = world.CreateObject("MatchBot");
    object.AddComponent<MatchBot>().script = std::move(script);
    return true;
}

}  // namespace app
