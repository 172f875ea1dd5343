#pragma once
/// `MatchBot`: the game playing itself for tests of the online match (`vantrel --bot SCRIPT`).
/// It runs in the multiplayer scene, headless: it waits for the lobby, joins the room of the list
/// with the most players that has a free place (the first of equals) (as a player's join does:
/// the room record, then the room session; back in the lobby without a creature, it chooses
/// again), and plays only through the game's own input (the stick command and the ability flags
/// the keys and buttons set). Each second it writes one JSON line to standard output with what
/// the client sees: the room's port, centre and half side, every player creature (id, own, position, health, DNA, team,
/// dead) and every bot (id, position, health, dead). Besides, it writes one line the frame a creature's
/// health, death or DNA changes ("event" "hp", "dead", "alive", "dna"; a death or return with the
/// creature's position and health), with the wall clock in milliseconds ("wall"), so that the logs
/// of two games can be laid side by side.
///
/// The script is a text file of one command a line, run in order (`#` starts a comment):
///   wait SECONDS              do nothing
///   swim SECONDS SIN COS      stick towards (COS, SIN) at full strength
///   chase SECONDS             swim towards the nearest other player's creature; close by, turn
///                             the biting mouth to it wherever on the body it sits, swim gently
///                             while pressed against it, and sweep the mouth across it, one way
///                             and then the other, while no bite lands
///   hunt SECONDS              swim towards the nearest living bot, or without one the nearest meat
/// A chase or hunt that comes no nearer for a while (a rock in the way) swims across the line to
/// its target for a moment, longer each time it stays held, to one side and after three tries to
/// the other, then heads for it again.
///   fire A|X|B|Y              press an ability button once (dart, discharge, spike, poison)
///   respawn                   ask for the restart (as the death's wait does)
///   quit                      leave the game
///   rooms any|solo|team       the kind of room to join (any line; the last one counts)
///   room PORT                 join only the room on that port (any line; the last one counts)
/// The script starts once the player's creature is built. Main thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace vantrel::multiplayer {
class NewMonstrControl;
}

namespace app {

class MatchBot : public engine::Component {
public:
    struct Command {
        std::string verb;
        std::vector<float> values;
        std::string word;
    };

    /// Reads a script; a line that does not read is reported in `error` and nothing is kept.
    static std::vector<Command> ReadScript(const std::string& text, std::string& error);

    std::vector<Command> script;

    void OnFrame() override;

private:
    void Join();
    void Step(float dt);
    void Report();
    /// One line for each change seen since the last frame.
    void Events();
    /// The stick towards `way` at `strength` (0..1).
    void Steer(glm::vec2 way, float strength = 1.0f);
    /// Swims for the nearest other player's creature and bites it.
    void Chase(vantrel::multiplayer::NewMonstrControl& own, float dt);
    /// Where the bite of `own`'s biting mouth nearest to `prey` lands; none without a biting mouth.
    static std::optional<glm::vec2> BitePoint(const vantrel::multiplayer::NewMonstrControl& own, glm::vec2 prey);
    /// Steers for a target `way` off, round whatever holds the creature back.
    void Pursue(glm::vec2 way, float dt, float strength = 1.0f);

    struct Seen {
        float hp = 0;
        bool dead = false;
        std::int32_t dna = 0;
    };
    std::map<std::int16_t, Seen> seen_;

    /// Seconds in the lobby after a join without a creature before the bot chooses a room again.
    static constexpr float kRejoinSeconds = 10;
    /// A pursuit checks its progress this often; one that gained less than `kProgress` units
    /// while farther than `kNear` swims across for `kDetourSeconds`.
    static constexpr float kProgressSeconds = 1.5f, kProgress = 0.5f, kNear = 4.0f, kDetourSeconds = 2.0f;
    /// A chase nearer than `kNear` to its prey that has not bitten for `kBiteWaitSeconds` turns
    /// `kSweepDegrees` off its line to one side and then the other, `kSweepSeconds` each.
    static constexpr float kBiteWaitSeconds = 2.0f, kSweepSeconds = 1.0f, kSweepDegrees = 70.0f;
    /// Nearer than this to its prey a chase swims at `kTurnStrength` of its full strength.
    static constexpr float kPressed = 2.2f, kTurnStrength = 0.25f;

    bool joined_ = false;
    float joinedAt_ = 0;
    std::size_t next_ = 0;
    float left_ = 0;
    float reportIn_ = 0;
    float clock_ = 0;
    float checkIn_ = 0;
    float lastDistance_ = -1;
    float detour_ = 0;
    float side_ = 1;
    int stuck_ = 0;
    /// The prey of the chase as last seen, and how long the chase has been on it without a bite.
    std::int16_t preyId_ = 0;
    float preyHp_ = 0;
    float biteWait_ = 0;
};

/// Adds the bot to the multiplayer scene of `world` with the script in `file`; false with `error`
/// when the file cannot be read.
bool AddMatchBot(engine::World& world, const std::filesystem::path& file, std::string& error);

}  // namespace app
