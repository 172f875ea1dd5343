// Cloud sync: the record cache, the upload queue and its tick, pending deletes, the start-up read
// with its conflict rule, the restore, and the creature store's cloud questions.
#include "storage/cloud/cloud.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/my_time.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud_messages.h"
#include "storage/cloud/cloud_save.h"
#include "storage/library/picture_codec.h"
#include "storage/prefs/player_prefs.h"

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;
using MyFramework::Network::CloudSave;

constexpr const char* kModule = "cloud";
constexpr std::string_view kMainData = "MainData";
// Prefix of the preference keys that record a deletion made here and not yet acknowledged.
// Deleting the singleplayer creature of planet 7 stores a mark under
// "pendingDelete_Creature.Singleplayer.7", and PendingDeletes cuts the prefix off again to get the
// cloud name back.
constexpr std::string_view kPendingDelete = "pendingDelete_";
// This one document holds both the mirrored cloud values and the pending-delete marks. Resetting
// it therefore drops the marks too, which is why the restore reads them first and writes them
// back.
constexpr int kMirrorDocument = 3;

struct Upload {
    std::string name;
    Cloud::Bytes content;
};

// State shared by the functions here for the life of the process. cacheLock covers the list in
// `saves` and not the content of an entry, which is swapped whole through SetData. The queue, the
// upload times and the in-flight bookkeeping have no lock and rely on staying on the main thread.
struct SyncState {
    Cloud::CloudSaveStatus status = Cloud::CloudSaveStatus::Wait;
    // Stays true until the cloud's ledger has been read and judged. Once it is false,
    // StartCloudSave answers Already without asking the cloud again.
    bool needStartInit = true;
    // Set when the cloud's ledger carries a newer version than this build knows. From then on
    // CloudSaveTurn refuses to switch sync on, until Reset clears the flag.
    bool oldVersion = false;
    std::mutex cacheLock;
    // Entries are shared because a network reply keeps its own pointer: one that DeleteCreature
    // removes from this list stays valid for a reply still on its way.
    std::vector<std::shared_ptr<Cloud::SaveData0>> saves;
    std::deque<Upload> queue;                  // main thread; one entry per name
    std::map<std::string, float> lastUploads;  // main thread: when each name last went up
    std::vector<std::string> deletesInFlight;  // main thread
    std::size_t uploadsInFlight = 0;           // main thread: sent, neither acknowledged nor given up
};

SyncState& State() {
    static SyncState state;
    return state;
}

float Now() { return MyFramework::MyTime::time.load(); }

void OnMainThread(std::function<void()> work) {
    MyFramework::MyCorutine::AddActionInMainThread(std::move(work), MyFramework::MyCorutine::Type::All);
}

// Empty input means an empty record and is never handed to the decompressor. Bytes that fail to
// decompress give nullopt, so a caller can tell a damaged record from an empty one.
std::optional<Cloud::Bytes> Inflate(const Cloud::Bytes& compressed) {
    if (compressed.empty()) return Cloud::Bytes{};
    try {
        return IOJPG::Decompress(compressed);
    } catch (const std::exception& failure) {
        platform::LogWarning(kModule, std::string("cloud bytes do not inflate: ") + failure.what());
        return std::nullopt;
    }
}

Cloud::Bytes Deflate(const Cloud::Bytes& content) { return content.empty() ? Cloud::Bytes{} : IOJPG::Compress(content); }

std::string PendingDeleteKey(const std::string& name) { return std::string(kPendingDelete) + name; }

std::vector<std::string> PendingDeletes() {
    std::vector<std::string> names;
    for (const auto& [key, text] : MyPlayerPrefs::GetAllStrings(kMirrorDocument, "bytes")) {
        if (key.starts_with(kPendingDelete)) names.push_back(key.substr(kPendingDelete.size()));
    }
    return names;
}

// The value is a single non-zero-length byte because IsPendingDelete tests for non-empty bytes; an
// empty value would read as no mark. The save is forced at once so that the deletion is not left
// to some later save of the document.
void KeepPendingDelete(const std::string& name) {
    const std::uint8_t mark[] = {1};
    MyPlayerPrefs::SetBytesFromFile(kMirrorDocument, PendingDeleteKey(name), mark);
    MyPlayerPrefs::ForceSave(kMirrorDocument);
}

bool IsPendingDelete(const std::string& name) {
    return !MyPlayerPrefs::GetBytesFromFile(kMirrorDocument, PendingDeleteKey(name)).empty();
}

// Exceptions derived from std::exception stop here, so a failing callback cannot break out of
// GetSaveData or into the network code that delivers a reply. A null callback is allowed.
void Finish(const std::function<void(Cloud::SaveData0&)>& callback, Cloud::SaveData0& entry) {
    if (!callback) return;
    try {
        callback(entry);
    } catch (const std::exception& failure) {
        platform::LogWarning(kModule, std::string("a cloud entry's callback failed: ") + failure.what());
    }
}

// A record that cannot be parsed gives nullopt instead of throwing, which lets GetAllCreatures
// skip that one and still return the others.
std::optional<Creature> ParseCreature(const Cloud::Bytes& content, std::int32_t planet) {
    try {
        return creature_bytes::FromArray(content, planet, false, false, ChastiTela::Current());
    } catch (const std::exception&) {
        platform::LogInfo(kModule, "GetCreatureFromCash error");
        return std::nullopt;
    }
}

/// The conflict rule on the cloud's ledger block `c`.
void ApplyConflictRule(const std::shared_ptr<const Cloud::Bytes>& c, const MainData& ledger,
                       const Cloud::StartCallback& callback) {
    SyncState& state = State();
    // Captures the callback and the chosen ledger by value, because the posted work runs later,
    // when the references passed to this function may be gone.
    auto answer = [callback](Cloud::AutentificationResult result, const MainData& data) {
        if (callback) OnMainThread([callback, result, data] { callback(result, data); });
    };
    // Null means the entry has never received content, so the read failed and nothing is known
    // about the cloud. That differs from empty content, handled below, where the cloud answered
    // that it has no ledger.
    if (!c) {
        state.status = Cloud::CloudSaveStatus::Disable;
        return answer(Cloud::AutentificationResult::Error, ledger);
    }
    // The first four bytes are the version, lowest byte first: 2, 1, 0, 0 gives 2 + 256 = 258. The
    // top byte is widened to unsigned before the shift so that it cannot overflow a signed int.
    // This test must come before the length test, since a newer ledger may have another length and
    // would then be reported as Error instead of OldVersion.
    if (c->size() > 3) {
        const std::int32_t version = static_cast<std::int32_t>((*c)[0] | ((*c)[1] << 8) | ((*c)[2] << 16) |
                                                               (static_cast<std::uint32_t>((*c)[3]) << 24));
        if (version > MainData::VERSION) {
            state.oldVersion = true;
            state.status = Cloud::CloudSaveStatus::Disable;
            state.needStartInit = false;
            return answer(Cloud::AutentificationResult::OldVersion, ledger);
        }
    }
    // The cloud answered but holds no ledger, so there is nothing to conflict with. The local
    // ledger stands and uploads may begin.
    if (c->empty()) {
        state.needStartInit = false;
        state.status = Cloud::CloudSaveStatus::Ready;
        return answer(Cloud::AutentificationResult::Already, ledger);
    }
    if (c->size() != MainData::Length) {
        state.status = Cloud::CloudSaveStatus::Disable;
        return answer(Cloud::AutentificationResult::Error, ledger);
    }
    state.needStartInit = false;
    state.status = Cloud::CloudSaveStatus::Ready;
    const MainData cloudLedger(*c);
    // The cast makes the subtraction 64-bit, so it cannot overflow. With equal userIDSum, times
    // 1000 and 986 differ by 14 and count as the same save, while 1000 and 985 differ by 15 and
    // lead to NeedRestore. The sign does not matter: a cloud ledger older than the local one is
    // reported in the same way.
    const std::int64_t d = static_cast<std::int64_t>(ledger.lastOpenTime) - cloudLedger.lastOpenTime;
    if (d > -15 && d < 15 && ledger.userIDSum == cloudLedger.userIDSum)
        return answer(Cloud::AutentificationResult::Already, ledger);
    // This answer carries the cloud's ledger and not the local one, so the callback can compare
    // the two. Nothing is restored here; status is already Ready, as RestoreSaveFromCloud
    // requires.
    answer(Cloud::AutentificationResult::NeedRestore, cloudLedger);
}

}  // namespace

// ---- Cache entries

std::shared_ptr<const Cloud::Bytes> Cloud::SaveData0::Data() const { return data.load(); }
void Cloud::SaveData0::SetData(std::shared_ptr<const Bytes> content) { data.store(std::move(content)); }

Cloud::CloudSaveStatus Cloud::Status() { return State().status; }
bool Cloud::NeedWaitCloudSave() { return State().status == CloudSaveStatus::Wait; }

std::string Cloud::GetCreatureType(bool isSingle) { return isSingle ? "Creature.Singleplayer." : "Creature.Multiplayer."; }

// Finds or creates the one entry for the name under the lock, then releases it before loading or
// calling back. The mutex is not recursive, so a callback that came back here with the lock held
// would deadlock. With Read, the returned entry may still hold null or older content, because the
// reply can arrive later; use the callback for the result.
std::shared_ptr<Cloud::SaveData0> Cloud::GetSaveData(const std::string& name, TypeGet typeGet,
                                                     const std::function<void(SaveData0&)>& callback) {
    SyncState& state = State();
    std::shared_ptr<SaveData0> entry;
    {
        std::lock_guard guard(state.cacheLock);
        for (const auto& existing : state.saves) {
            if (existing->name == name) {
                entry = existing;
                break;
            }
        }
        if (!entry) {
            entry = std::make_shared<SaveData0>();
            entry->name = name;
            // The kind and planet are taken from the name: "Creature.Singleplayer.12" gives
            // isSingle true and planet 12, and a suffix that is not a number gives planet 0. A
            // name such as "MainData" matches neither prefix and is not marked as a creature.
            for (const bool single : {true, false}) {
                const std::string prefix = GetCreatureType(single);
                if (!name.starts_with(prefix)) continue;
                entry->isCreature = true;
                entry->isSingle = single;
                try {
                    entry->planet = std::stoi(name.substr(prefix.size()));
                } catch (const std::exception&) {
                    entry->planet = 0;
                }
            }
            state.saves.push_back(entry);
        }
    }
    switch (typeGet) {
        case TypeGet::Read:
            try {
                // The callback runs after a failed read as well, and the entry then keeps whatever
                // it held before. It has to look at Data() and cannot take being called as a sign
                // of success.
                CloudSave::GetFromCloud(Cloud::PlayerId(), name,
                                        [entry, callback](CloudSave::CloudSaveStatus status, const std::optional<Bytes>& bytes) {
                                            if (status == CloudSave::CloudSaveStatus::Correct) {
                                                // A reply that does not inflate is a failed read.
                                                if (auto content = Inflate(bytes.value_or(Bytes{}))) {
                                                    entry->SetData(std::make_shared<const Bytes>(std::move(*content)));
                                                }
                                            }
                                            Finish(callback, *entry);
                                        });
            } catch (const std::exception& failure) {
                platform::LogWarning(kModule, std::string("a cloud read could not be sent: ") + failure.what());
                Finish(callback, *entry);
            }
            break;
        case TypeGet::UseCache:
            // Null means not loaded yet. The mirror is read once, and a missing value is stored as
            // empty content, so later calls find a non-null pointer and do not read the mirror
            // again.
            if (!entry->Data()) {
                // A mirror value that does not inflate reads as absent.
                auto content = Inflate(CloudSave::MirrorValue(Cloud::PlayerId(), name));
                entry->SetData(std::make_shared<const Bytes>(content ? std::move(*content) : Bytes{}));
            }
            Finish(callback, *entry);
            break;
        case TypeGet::OnlyGet: Finish(callback, *entry); break;
    }
    return entry;
}

// ---- Uploads

void Cloud::Save(const std::string& name, const Bytes& content) {
    // Nothing is sent from here; Tick takes entries from the queue later. Several saves of one
    // name between two uploads thus cost a single upload.
    SyncState& state = State();
    for (Upload& queued : state.queue) {
        if (queued.name == name) {
            queued.content = content;  // the newest content goes up, in the place of the older
            return;
        }
    }
    state.queue.push_back({name, content});
}

void Cloud::SaveCreature(std::span<const std::uint8_t> record, std::int32_t planet, bool isSingle) {
    // Outside Ready the save is dropped, not queued for later.
    if (State().status != CloudSaveStatus::Ready) return;
    const std::string name = GetCreatureType(isSingle) + std::to_string(planet);
    // The creature exists again, so its earlier deletion must be forgotten. With the mark left in
    // place, Tick would send a delete for the record that is about to be uploaded.
    if (IsPendingDelete(name)) MyPlayerPrefs::DeleteKeyFromFile(kMirrorDocument, PendingDeleteKey(name));
    Save(name, Bytes(record.begin(), record.end()));
}

void Cloud::SaveMainData(const MainData& ledger) {
    if (State().status != CloudSaveStatus::Ready) return;
    Save(std::string(kMainData), ledger.ToBytes());
}

void Cloud::SaveInnerAction(const std::string& name, const Bytes& content) {
    SyncState& state = State();
    auto entry = GetSaveData(name, TypeGet::UseCache, nullptr);
    const auto known = entry->Data();
    // Compares uncompressed content with what a server last acknowledged or the mirror holds.
    // Equal content is not sent, and the upload time stays untouched, so a real change right
    // afterwards is not held back.
    if (known && *known == content) return;
    platform::LogInfo(kModule, "CloudSave " + name);
    // Stamped when sending and not on acknowledgement, so a failed attempt also has to wait out
    // kResaveSeconds before the name can go up again.
    state.lastUploads[name] = Now();
    auto held = std::make_shared<const Bytes>(content);
    // The cache takes the content once a server has it, so a failed upload goes again.
    ++state.uploadsInFlight;
    CloudSave::SendToCloud(
        Cloud::PlayerId(), name, Deflate(content),
        [entry, held] {
            entry->SetData(held);
            --State().uploadsInFlight;
        },
        [] { --State().uploadsInFlight; });
}

// Works in any sync status, since the stored mark lets Tick send the delete once sync is Ready,
// even after a restart. The queued upload is removed first, as it would otherwise put the record
// back into the cloud. The mirror value and cache entry go too, so that a later UseCache read does
// not find the old creature.
void Cloud::DeleteCreature(std::int32_t planet, bool isSingle) {
    SyncState& state = State();
    const std::string name = GetCreatureType(isSingle) + std::to_string(planet);
    std::erase_if(state.queue, [&name](const Upload& upload) { return upload.name == name; });
    KeepPendingDelete(name);
    if (!Cloud::PlayerId().empty())
        MyPlayerPrefs::DeleteKeyFromFile(kMirrorDocument, CloudSave::MirrorKey(Cloud::PlayerId(), name));
    std::lock_guard guard(state.cacheLock);
    std::erase_if(state.saves, [&name](const auto& entry) { return entry->name == name; });
}

void Cloud::Tick() {
    SyncState& state = State();
    // Runs before the status test, so requests without an answer are expired even while sync is
    // waiting or disabled.
    CloudSave::ExpireUnanswered();
    if (state.status != CloudSaveStatus::Ready || Cloud::PlayerId().empty() || !CloudSave::IsStarted()) return;
    for (const std::string& name : PendingDeletes()) {
        // A mark stays until the server acknowledges the delete, so without this list the same
        // delete would be sent again on each tick.
        if (std::find(state.deletesInFlight.begin(), state.deletesInFlight.end(), name) != state.deletesInFlight.end()) continue;
        state.deletesInFlight.push_back(name);
        auto settled = [name] { std::erase(State().deletesInFlight, name); };
        try {
            CloudSave::DeleteFromCloud(
                Cloud::PlayerId(), name,
                [name, settled] {
                    // The mark goes only on acknowledgement. The failure path just calls settled,
                    // which leaves the mark in place and lets a later tick try again.
                    MyPlayerPrefs::DeleteKeyFromFile(kMirrorDocument, PendingDeleteKey(name));
                    MyPlayerPrefs::ForceSave(kMirrorDocument);
                    settled();
                },
                settled);
        } catch (const std::exception& failure) {
            settled();
            platform::LogWarning(kModule, std::string("a delete could not be sent: ") + failure.what());
        }
    }
    const float now = Now();
    for (auto it = state.queue.begin(); it != state.queue.end(); ++it) {
        const auto last = state.lastUploads.find(it->name);
        // A name uploaded too recently is passed over without blocking those behind it. The second
        // test covers a clock that has gone back: with the last upload at 500 and now at 3, the
        // difference is -497, below any positive limit, and the name would wait until the clock
        // caught up.
        if (last != state.lastUploads.end() && now - last->second < kResaveSeconds && now >= last->second) continue;
        // The upload is moved out before the erase, which invalidates the iterator. The loop must
        // not continue after that, so the return below is needed for more than pacing.
        Upload upload = std::move(*it);
        state.queue.erase(it);
        try {
            SaveInnerAction(upload.name, upload.content);
        } catch (const std::exception& failure) {
            platform::LogWarning(kModule, "the upload of " + upload.name + " failed: " + failure.what());
        }
        return;  // one upload a tick
    }
}

// Counts work not yet settled. A delete in flight still has its mark and is counted once through
// it: two queued uploads, one in flight and one marked delete give 4.
std::size_t Cloud::QueuedCount() { return State().queue.size() + State().uploadsInFlight + PendingDeletes().size(); }

// Sleeps away from the queue and posts each Tick to the main thread, where the unlocked sync state
// belongs. The loop ends when SleepWhileActive returns false.
void Cloud::CloudSaveProcess() {
    while (MyFramework::MyFrameworksManager::SleepWhileActive(std::chrono::milliseconds(kTickMs))) {
        OnMainThread([] { Tick(); });
    }
}

// ---- Switching and start-up

void Cloud::CloudSaveTurn(bool en, bool useManualAu, const MainData* ledger, const StartCallback& callback) {
    SyncState& state = State();
    if (en && state.oldVersion) {
        state.status = CloudSaveStatus::Disable;
        if (callback && ledger) callback(AutentificationResult::OldVersion, *ledger);
        return;
    }
    // Switching off leaves the queue as it is; Tick sends nothing until the status is Ready again.
    // Switching on without a ledger stays in Wait, and StartCloudSave has to follow.
    state.status = en ? CloudSaveStatus::Wait : CloudSaveStatus::Disable;
    if (!en) return;
    // Forces a fresh read of the cloud's ledger. Otherwise a second switch-on would answer Already
    // without applying the conflict rule.
    state.needStartInit = true;
    if (ledger) StartCloudSave(*ledger, callback, useManualAu);
}

void Cloud::StartCloudSave(const MainData& ledger, const StartCallback& callback, bool useManualAu) {
    SyncState& state = State();
    if (state.status == CloudSaveStatus::Disable) {
        if (callback) callback(AutentificationResult::Disable, ledger);
        return;
    }
    // Holds copies of the ledger and callback, as it may run after sign-in, when this call has
    // long returned.
    auto readLedger = [ledger, callback] {
        SyncState& s = State();
        if (!s.needStartInit) {
            s.status = CloudSaveStatus::Ready;
            if (callback) OnMainThread([callback, ledger] { callback(AutentificationResult::Already, ledger); });
            return;
        }
        GetSaveData(std::string(kMainData), TypeGet::Read,
                    [ledger, callback](SaveData0& entry) { ApplyConflictRule(entry.Data(), ledger, callback); });
    };
    if (!IsNeedAuthentication() && !Cloud::PlayerId().empty()) return readLedger();
    state.status = CloudSaveStatus::Wait;
    StartAutentification(
        [ledger, callback, readLedger](AutentificationMainResult result) {
            // Already is the one sign-in result that leads on to the ledger read; the others
            // disable sync and report Error.
            if (result == AutentificationMainResult::Already) return readLedger();
            State().status = CloudSaveStatus::Disable;
            if (callback) callback(AutentificationResult::Error, ledger);
        },
        useManualAu);
}

void Cloud::RestoreSaveFromCloud(const MainData& ledger, const std::function<void()>& waitAction,
                                 const RestoreCallback& callback) {
    SyncState& state = State();
    auto post = [callback, ledger](RestoreSaveResult result) {
        if (callback) OnMainThread([callback, ledger, result] { callback(result, ledger); });
    };
    // Being called too early is reported as Error but leaves the status alone, unlike a failed
    // request, which disables sync.
    if (state.status != CloudSaveStatus::Ready) {
        platform::LogInfo(kModule, "RestoreSaveFromCloud... error " + std::to_string(static_cast<int>(state.status)));
        return post(RestoreSaveResult::Error);
    }
    if (waitAction) OnMainThread(waitAction);
    platform::LogInfo(kModule, "RestoreSaveFromCloud...");
    try {
        CloudSave::GetAllDataCloud(
            Cloud::PlayerId(), [post](CloudSave::CloudSaveStatus status, std::optional<std::vector<CloudSave::Data>> records) {
                platform::LogInfo(kModule, std::string("CloudSaveStatus ") +
                                               (status == CloudSave::CloudSaveStatus::Correct ? "Correct" : "Error"));
                if (status != CloudSave::CloudSaveStatus::Correct || !records) {
                    OnMainThread([] { State().status = CloudSaveStatus::Disable; });
                    return post(RestoreSaveResult::Error);
                }
                // The mirror document is the preference store's: it is rewritten on the main thread.
                OnMainThread([records = std::move(*records), post] {
                    SyncState& s = State();
                    platform::LogInfo(kModule, "Get data: " + std::to_string(records.size()));
                    // Read before the Reset, which would wipe the marks along with the mirror. The
                    // same list then keeps records deleted here from coming back, although the
                    // cloud still returns them.
                    const auto pending = PendingDeletes();
                    MyPlayerPrefs::Reset(kMirrorDocument);
                    for (const std::string& name : pending) KeepPendingDelete(name);
                    for (const CloudSave::Data& record : records) {
                        if (!MyFramework::Network::CloudMessages::IsRecordName(record.name)) {
                            platform::LogWarning(kModule, "a restored record with a name the game does not make is skipped");
                            continue;
                        }
                        if (std::find(pending.begin(), pending.end(), record.name) != pending.end()) continue;  // deleted here
                        // The mirror keeps the bytes compressed, as they arrived, and the UseCache
                        // path of GetSaveData inflates them when needed.
                        MyPlayerPrefs::SetBytesFromFile(kMirrorDocument, CloudSave::MirrorKey(Cloud::PlayerId(), record.name),
                                                        record.data);
                        auto entry = GetSaveData(record.name, TypeGet::OnlyGet, nullptr);
                        // Sync may have been switched off while the reply was on its way. The
                        // mirror is still filled, but the cached content is left as it was.
                        if (s.status == CloudSaveStatus::Disable) continue;
                        if (auto content = Inflate(record.data))
                            entry->SetData(std::make_shared<const Bytes>(std::move(*content)));
                    }
                    MyPlayerPrefs::ForceSave(kMirrorDocument);
                    post(RestoreSaveResult::Complite);
                });
            });
    } catch (const std::exception& failure) {
        platform::LogWarning(kModule, std::string("the restore could not be sent: ") + failure.what());
        state.status = CloudSaveStatus::Disable;
        post(RestoreSaveResult::Error);
    }
}

// ---- Creature access

std::optional<Cloud::Bytes> Cloud::LoadCreature(std::int32_t planet, bool isSingle) {
    if (State().status != CloudSaveStatus::Ready) return std::nullopt;
    const auto content = GetSaveData(GetCreatureType(isSingle) + std::to_string(planet), TypeGet::UseCache, nullptr)->Data();
    // Empty content is how the cache records an absent creature, so it is reported as none.
    if (!content || content->empty()) return std::nullopt;
    return *content;
}

bool Cloud::HasCreature(std::int32_t planet, bool isSingle) { return LoadCreature(planet, isSingle).has_value(); }

std::optional<Creature> Cloud::GetCreatureFromCash(std::int32_t planet, bool isSingle) {
    const auto content = LoadCreature(planet, isSingle);
    if (!content) return std::nullopt;
    return ParseCreature(*content, planet);
}

std::vector<Creature> Cloud::GetAllCreatures(bool isSingle) {
    SyncState& state = State();
    std::vector<Creature> creatures;
    if (state.status != CloudSaveStatus::Ready) return creatures;
    std::vector<std::shared_ptr<SaveData0>> entries;
    {
        std::lock_guard guard(state.cacheLock);
        // Copies the pointers so that parsing runs without the lock. Creatures that have no cache
        // entry yet are not found, even when the mirror holds them.
        entries = state.saves;
    }
    for (const auto& entry : entries) {
        if (!entry->isCreature || entry->isSingle != isSingle) continue;
        const auto content = entry->Data();
        if (!content || content->empty()) continue;
        if (auto creature = ParseCreature(*content, entry->planet)) creatures.push_back(std::move(*creature));
    }
    return creatures;
}

// Clears the state in memory only. The mirror and the pending-delete marks stay in the preference
// document, so unfinished deletes are sent again once sync is Ready.
void Cloud::Reset() {
    SyncState& state = State();
    state.status = CloudSaveStatus::Wait;
    state.needStartInit = true;
    state.oldVersion = false;
    {
        std::lock_guard guard(state.cacheLock);
        state.saves.clear();
    }
    state.queue.clear();
    state.lastUploads.clear();
    state.deletesInFlight.clear();
    state.uploadsInFlight = 0;
    autentificationMainResult = AutentificationMainResult::Wait;
    ForgetSignIn();
}

}  // namespace vantrel
