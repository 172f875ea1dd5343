#pragma once
/// `NewMonstrControl` ("new creature control"): a player's creature in a match. The room server
/// makes one for each connection; every client of the room gets its copy, and on the owner's
/// client it is the local player (`isLocal`). It sits on the creature's root beside its
/// statistics (`Specifications`) and its networked locomotion (`MoveNet`).
///
/// Both halves live here. The client half joins (call 23, then call 0 with the saved creature),
/// sends the stick or tap input as four int16 values, smooths the server's state between
/// packages, and shows what the server decides. The server half checks every request against
/// its own record, runs the creature headless (movement, mouths, damage, death, abilities) and
/// tells the clients; `network->ServerRole()` tells the halves apart. On a server every room
/// shares one world, so nothing of a room's state lives in a static here: the room is found
/// through the session's main object (`NetworkPregraga`).
///
/// Its values travel in the match's wire codes (wire_code.h).
///
/// Main thread only, on both sides.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "creature/model/creature_record.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace MyFramework::Network {
class Net;
}

namespace vantrel {
class AbilityController;
class MoveNet;
class Specifications;
}  // namespace vantrel

namespace vantrel::multiplayer {

class NetworkPregraga;

class NewMonstrControl : public MyFramework::Network::NetworkObject {
public:
    /// Call ids of the table, on the wire.
    enum Call : std::uint8_t {
        kSendMonstr = 0,
        kViewAdsFromServer = 1,
        kResetMobFromClient = 2,
        kRestartRPC = 3,
        kDamage0 = 4,
        kOnElectricalDischargeFromClient = 5,
        kOnElectricalDischargeFromServer = 6,
        kOnShipFromClient = 7,
        kOnShipFromServer = 8,
        kOnStrelaFromClient = 9,
        kOnStrelaFromServer = 10,
        kOnPoisonFromClient = 11,
        kOnPoisonFromServer = 12,
        kExper = 13,
        kSendDnk = 14,
        kSendDamageKoefFromClient = 15,
        kSendResistKoefFromClient = 16,
        kSendResistKoefToClient = 17,
        kSendDamageKoefToClient = 18,
        kChangeTeam = 19,
        kSetTeamColor = 20,
        kPlayerLeave = 21,
        kLeader = 22,
        kBanOrMute = 23,
        kResetTotal = 24,
        kModerationBan = 25,
        kKick = 26,
        kAntiBot = 27,
    };

    /// Values of the input and state buffers.
    static constexpr std::size_t kClientValues = 4, kServerValues = 6;
    /// New-client floats: without and with the team colour.
    static constexpr std::size_t kNewClientFloats = 6, kNewClientFloatsWithColour = 10;
    /// Anti-bot rule: awards within `kAntibotMinutes` that raise the question, and how long an
    /// unanswered question keeps a player from awards, in milliseconds.
    static constexpr std::uint32_t antibotTime = 1200000;
    static constexpr std::int32_t minutes = 20;
    static constexpr std::size_t maxScore = 400;
    /// Seconds a dead owner waits for the restart before asking again.
    static constexpr float kRespawnRetrySeconds = 5;
    /// Seconds a dead creature stays in the room before it is removed (server).
    static constexpr std::uint32_t kDeadRemoveMilliseconds = 180000;

    // --- Statics of the local player (client only) ----------------------------------------
    /// The local player's object and creature, while they exist.
    static inline engine::Ref<NewMonstrControl> localObj, localCreature;
    static inline bool localModerator = false;
    /// Match bookkeeping for the end-of-match DNA offer.
    static inline std::int32_t startdnk = 0, startPlanet = 0, level = 0, nowdnk = 0;
    /// Cap on the sum of a creature's mouth damage (a lobby tuning value).
    static inline float maxDamageRoActive = 500000000.0f;
    /// What the match scene does for the local player: the leaderboard counters (call 22), the
    /// position-reset button shown or hidden (call 26), leaving for the editor (anti-bot box).
    static inline std::function<void(std::int32_t i, std::int32_t delta)> onLeader;
    static inline std::function<void(bool shown)> onResetOffer;
    static inline std::function<void()> onLeaveToEditor;
    /// The local player's creature was built (the scene hands it its buttons and icons).
    static inline std::function<void(NewMonstrControl& own)> onLocalCreature;
    /// Room server: what a checked record becomes before it is built, so that a creature without
    /// a mouth can still eat and fight (the game lends it the single-player game's starter kit).
    static inline std::function<Creature(const Creature&)> starterKit;
    /// Stat levels of a record are kept within 1..this.
    static constexpr std::int32_t kMaxStatLevel = 25;

    // --- The creature -------------------------------------------------------------------
    bool wasInit = false;
    float changeHp = 0;
    engine::Ref<engine::Object> trans;
    engine::Ref<Specifications> spec;
    engine::Ref<MoveNet> moveNet;
    /// Smoothed position and rotation from the server's packages.
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationQuaternion eulerAngles;
    bool init3 = false;
    /// The record of call 0, as clamped and checked.
    Creature creature{false};
    std::int32_t total = 0;
    std::int32_t totalCreature = 0;
    std::int32_t planet = 0;

    // --- Who the player is (from the server's record) -----------------------------------
    std::vector<std::uint8_t> userIDNow;
    bool isModerator = false;
    std::uint8_t timeMute = 0, timeBan = 0;

    // --- Match state --------------------------------------------------------------------
    bool canResetPosition = false;
    bool teamColorWasChanged = false;
    bool intiDamageRoActive = false;
    bool useAntibot = false;
    /// Millisecond stamps of the player's awards (server, anti-bot rule).
    std::vector<std::uint32_t> scoreControll;
    std::uint32_t lastTimeActive = 0;
    /// Server: the anti-bot question is out and unanswered; no awards until it is answered.
    bool antibotAsked = false;
    std::uint32_t antibotAskedAt = 0;
    /// Server: milliseconds of the death, for the removal of a creature left dead.
    std::uint32_t deadSince = 0;
    engine::TaskHandle damE, resE, smE;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void PlayerLeaveAction() override;
    void SendToServer() override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;
    void GetFromClient() override;
    void LaunchAtNewClientsLast(const std::vector<float>& data) override;
    std::vector<float> SendToNewClientLast_float() override;

    /// The room this creature plays in: the session's main object, or null.
    NetworkPregraga* Room() const;
    /// Whether a point lies outside the room square of `network` (more than `roomSize` + 0.5
    /// from the centre on either axis).
    static bool NeedResetToRoom(float positionX, float positionY, const MyFramework::Network::Net& network);
    /// Opens the join hand-shake (client, local player).
    void RespForm();
    /// Refreshes the three factor circles.
    void SetColors();
    /// Keeps a received record within its bounds: creature level 1..50, stat levels 1..25.
    static void ClampRecord(Creature& record);
    /// The ability controller a call of the table acts on, or null.
    AbilityController* Ability(std::uint8_t call) const;
    /// Clears the anti-bot stamps.
    void ResetAntibot();
    void TimeReset();

    // --- The calls, in table order --------------------------------------------------------
    void SendMonstr(const std::vector<std::uint8_t>& array, const std::vector<std::uint8_t>& advData, bool canFullPlay, bool prem,
                    const std::vector<float>& userColor);
    void ViewAdsFromServer(bool viewAds, float wait);
    void ResetMobFromClient();
    void RestartRPC();
    void Damage0(float hp, float maxHp);
    void OnElectricalDischargeFromClient();
    void OnElectricalDischargeFromServer();
    void OnShipFromClient();
    void OnShipFromServer();
    void OnStrelaFromClient();
    void OnStrelaFromServer();
    void OnPoisonFromClient();
    void OnPoisonFromServer();
    void Exper(std::int32_t dna, std::int32_t exp, std::uint8_t eatType);
    void SendDnk(std::int32_t dnk);
    void SendDamageKoefFromClient(std::uint8_t k);
    void SendResistKoefFromClient(std::uint8_t k);
    void SendResistKoefToClient(std::uint8_t k);
    void SendDamageKoefToClient(std::uint8_t k);
    void ChangeTeam(std::int16_t newTeam);
    void SetTeamColor(const std::vector<float>& color0);
    void PlayerLeave();
    void Leader(std::int32_t i, std::int32_t delta);
    void BanOrMute(std::uint8_t banType0, std::uint8_t timeOver, bool moderation, const std::vector<std::uint8_t>& userID);
    void ResetTotal(std::int32_t total, const std::vector<std::uint8_t>& data);
    void ModerationBan(std::uint8_t d, std::int32_t day, const std::vector<std::uint8_t>& user, const std::string& nick);
    void Kick(const std::vector<std::uint8_t>& user);
    void AntiBot(const std::vector<std::uint8_t>& data);

    // --- Server half ------------------------------------------------------------------------
    /// Server: an award of `dna` match DNA and `exp` experience for eating or a kill: booked in
    /// the player's record, then call 13 and, below full health, the heal of call 4. None while
    /// the anti-bot question is unanswered.
    void AwardOnServer(std::int32_t dna, std::int32_t exp, std::uint8_t eatType);
    /// Server: the creature's health changed; call 4 to every client (and the death's call 1).
    void HealthChangedOnServer();
    /// Server: one 10 Hz step of this player: the anti-bot rule, the removal of a creature left
    /// dead, the gathered health change.
    void StepOnServer();
    /// Server: the respawn of call 2: a spawn position, forced values, call 3 to all.
    void ResetMobFromServer();

private:
    void Assemble();
    void InitializeOnServer();
    void HandShakeOnServer();
    void SendMonstrOnServer(const std::vector<std::uint8_t>& array, const std::vector<std::uint8_t>& advData,
                            const std::vector<float>& userColor);
    void AbilityCheck(std::uint8_t call);
    void ChangeTeamOnServer();
    void ResetTotalOnServer(std::int32_t newTotal, const std::vector<std::uint8_t>& data);
    void ModerationBanOnServer(std::uint8_t d, std::int32_t day, const std::vector<std::uint8_t>& user, const std::string& nick);
    void KickOnServer(const std::vector<std::uint8_t>& user);
    void AntiBotAnswered();
    void FactorOnServer(bool damage, std::uint8_t k);
    /// The one-step fade of a factor circle towards `target` alpha.
    engine::Task SetAlpha(engine::Ref<engine::Object> circle, float target);
    /// The respawn waits of call 1 (client, owner).
    engine::Task RespawnWait(bool viewAds, float wait);
    /// Three frames after assembly: damage checks, mouth-damage cap, passive-effect limit.
    engine::Task DamageCheck();
    void ApplyFactorIcon(bool damage, std::uint8_t k);
    void AbilityRequest(std::uint8_t kind);
    void AbilityOrder(std::uint8_t kind);
    bool IsOwnerClient() const;
    /// Tells the room that the ranking may have changed (the scoreboard re-sorts).
    void TellRankingChanged();

    engine::TaskHandle respawnWait_;
    engine::TaskHandle damageCheck_;
    /// Server: the health last told to the clients, and whether the creature was dead then.
    float toldHp_ = -1, toldMaxHp_ = -1;
    bool dead_ = false;
    /// Server: the hand-shake was answered (call 23), and the last factor order's time.
    bool handShakeDone_ = false;
};

}  // namespace vantrel::multiplayer
