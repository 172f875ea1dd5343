#pragma once
/// `Cloud`: cloud sync and the games-service sign-in. It keeps the player's saved creatures and the
/// account ledger in step with the cloud-save servers through `CloudSave`: it names the records
/// ("MainData", "Creature.Singleplayer." or "Creature.Multiplayer." + planet id), holds the
/// process-wide cache of their content, queues uploads and sends one per 50 ms tick, skips what
/// has not changed, reads the cloud ledger once at start-up and decides whether the local saves
/// stand or a restore is offered, restores everything on request, and answers the creature
/// store's questions about creatures held in the cloud. Content is raw Deflate on the wire and in
/// the cloud mirror (preference document 3).
///
/// What the cache holds is only what a server acknowledged (or sent): an upload that fails is sent
/// again by the next save. A save within 5 s of the last upload of that record waits and goes up
/// with the newest content. A delete stays pending in the mirror document until a server
/// acknowledges it, also across runs, and drops the record's queued uploads.
///
/// The cloud player id is "gpg_" and the games service's id with every character that is not a
/// letter or digit replaced by "_"; requests carry it with the account's credential.
///
/// Threads: everything on the main thread, except get replies (the transport's receive thread),
/// which touch only the cache, whose entries' content is swapped whole and atomically, and post
/// every result callback to the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "creature/model/creature_record.h"
#include "platform/services/games_service.h"
#include "storage/saves/account_ledger.h"

namespace vantrel {

class Cloud {
public:
    Cloud() = delete;

    using Bytes = std::vector<std::uint8_t>;

    enum class CloudSaveStatus { Ready = 0, Wait = 1, Disable = 2 };
    enum class TypeGet { Read = 0, UseCache = 1, OnlyGet = 2 };
    enum class AutentificationResult { Already = 0, OldVersion = 1, NeedRestore = 2, Error = 3, Disable = 4 };
    enum class RestoreSaveResult { Error = 0, Complite = 1 };
    enum class AutentificationMainResult { Already = 0, Wait = 1, Error = 2 };
    enum class AuthenticationType { Ready = 0, Auto = 1, Manual = 2 };

    using StartCallback = std::function<void(AutentificationResult, const MainData&)>;
    using RestoreCallback = std::function<void(RestoreSaveResult, const MainData&)>;

    /// One cache entry; `data` null: not known in this process; empty: known to be absent.
    struct SaveData0 {
        std::string name;
        bool isCreature = false;  // a "Creature.Singleplayer." or "Creature.Multiplayer." record
        bool isSingle = false;
        std::int32_t planet = 0;

        std::shared_ptr<const Bytes> Data() const;
        void SetData(std::shared_ptr<const Bytes> content);

    private:
        std::atomic<std::shared_ptr<const Bytes>> data;
    };

    static constexpr float kResaveSeconds = 5;
    static constexpr std::uint32_t kTickMs = 50;

    // ---- Status
    static CloudSaveStatus Status();
    static bool NeedWaitCloudSave();
    /// Switches sync on (then runs the start-up when a ledger is given) or off. After a cloud
    /// ledger of a newer format, switching on answers `OldVersion` at once and stays off.
    static void CloudSaveTurn(bool en, bool useManualAu, const MainData* ledger, const StartCallback& callback);
    static void StartCloudSave(const MainData& ledger, const StartCallback& callback, bool useManualAu);
    /// Replaces the mirror and the cache with every record the cloud holds for the player.
    static void RestoreSaveFromCloud(const MainData& ledger, const std::function<void()>& waitAction,
                                     const RestoreCallback& callback);

    // ---- Records
    static void SaveCreature(std::span<const std::uint8_t> record, std::int32_t planet, bool isSingle);
    static void SaveMainData(const MainData& ledger);
    static void DeleteCreature(std::int32_t planet, bool isSingle);
    static std::optional<Bytes> LoadCreature(std::int32_t planet, bool isSingle);
    static bool HasCreature(std::int32_t planet, bool isSingle);
    static std::optional<Creature> GetCreatureFromCash(std::int32_t planet, bool isSingle);
    static std::vector<Creature> GetAllCreatures(bool isSingle);
    static std::string GetCreatureType(bool isSingle);
    static std::shared_ptr<SaveData0> GetSaveData(const std::string& name, TypeGet typeGet,
                                                  const std::function<void(SaveData0&)>& callback);
    /// Queues an upload of `content` under `name` (one queued upload per name, newest content).
    static void Save(const std::string& name, const Bytes& content);
    static void SaveInnerAction(const std::string& name, const Bytes& content);
    /// One upload tick: the answer time-outs, pending deletes, then the oldest due upload.
    static void Tick();
    /// Body of the worker thread "CloudSave": posts `Tick` to the main thread every 50 ms while
    /// the framework is active.
    static void CloudSaveProcess();
    /// How many uploads and deletes wait or are on their way (for the tests and the quit path).
    static std::size_t QueuedCount();

    // ---- Games service and leaderboards
    static std::shared_ptr<platform::LocalGamesService> Service();
    static void SetService(std::shared_ptr<platform::LocalGamesService> service);
    static bool IsNeedAuthentication();
    /// "gpg_" + the service's player id, not cleaned.
    static std::string GetPlayerID();
    /// "gpg_" + the service's id, every character but letters and digits as "_".
    static std::string CleanPlayerId(std::string_view serviceId);
    /// The cloud player id of the signed-in player; "" until a sign-in succeeds.
    static std::string PlayerId();
    static void ForgetSignIn();
    static void StartAutentification(const std::function<void(AutentificationMainResult)>& callback, bool useManual);
    /// State of the sign-in in this process: `Wait` until an attempt ends.
    static inline std::atomic<AutentificationMainResult> autentificationMainResult{AutentificationMainResult::Wait};
    /// Counts leaderboard statistic `i` (0 to 4) in the ledger and reports every tenth value.
    static void Add(std::int32_t i, std::int32_t data);

    /// Hooks the cloud into the creature store and the ledger (their sinks and cloud copies) and
    /// the signed-in id into `UserID`. Called once by the framework services.
    static void Attach();
    /// Back to the state of a new process (tests).
    static void Reset();
};

}  // namespace vantrel
