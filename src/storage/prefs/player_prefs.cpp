/*
 * Gives the game typed get and set calls over the preference documents, which are built on first
 * use. The typed calls meet in SetText and GetText, which find the document through
 * CheckedDocument and touch it under the store lock; values are kept as text and converted on the
 * way. One static PrefsState holds the key/value store, the cipher, the documents and the periodic
 * thread. Load builds these in a fixed order, and Close stops the threads before freeing what they
 * use. Setters only mark a document changed; its writer or ForceSaveOut stores it.
 */
#include "storage/prefs/player_prefs.h"

#include "framework/core/my_corutine.h"
#include "framework/core/my_time.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/store_locks.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"

#include <charconv>
#include <condition_variable>
#include <memory>
#include <pthread.h>
#include <thread>

namespace MyFramework {
namespace {

constexpr const char* kEngineStoreFile = "preferences.kv";

/// The periodic save thread: posts a save to the main thread about once a minute.
class PeriodicSaveThread {
public:
    explicit PeriodicSaveThread(const PrefsSettings& settings) : settings_(settings) {
        // The thread starts in the constructor body, when the lock and flag it uses already exist.
        // The settings are held by reference and must outlive it.
        thread_ = std::thread([this] { Run(); });
        pthread_setname_np(thread_.native_handle(), "MyPlayerPrefs.S");
    }
    ~PeriodicSaveThread() {
        {
            std::lock_guard guard(lock_);
            // Set under the lock, so the thread cannot miss it between testing the flag and going
            // to sleep.
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void Run() {
        std::unique_lock guard(lock_);
        if (wake_.wait_for(guard, settings_.timing.periodicStartDelay, [this] { return stopping_; })) return;
        float nextPost = 0.0f;  // the game time that the clock must pass before the next post
        while (!wake_.wait_for(guard, settings_.timing.periodicInterval, [this] { return stopping_; })) {
            const float now = GameTime();
            // Game time must have moved on as well: after a post at 61 s the next needs more than
            // 71 s, so a standing game clock posts nothing more.
            if (!(nextPost < now)) continue;
            nextPost = now + kPeriodicGameSeconds;
            // Copied so that the posted action, which runs later, does not depend on this object
            // still being there.
            const auto isPlaying = settings_.isPlayingCreature;
            settings_.postToMainThread([isPlaying] { vantrel::SavesManager::PeriodicSave(isPlaying && isPlaying()); });
        }
    }

    /// Game time that must pass between two periodic saves.
    static constexpr float kPeriodicGameSeconds = 10.0f;

    float GameTime() const { return settings_.gameTime ? settings_.gameTime() : MyTime::time.load(); }

    const PrefsSettings& settings_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// Members are destroyed from last to first, so the periodic thread ends before the documents, and
// the documents end before the cipher and the store they point to. Keep this order when adding a
// member.
struct PrefsState {
    PrefsSettings settings;
    bool loaded = false;
    int nowSaveFile = 0;
    std::unique_ptr<platform::KeyValueStore> engineStore;
    std::unique_ptr<SafePlayerPrefs> cipher;
    std::array<std::unique_ptr<Saves>, MyPlayerPrefs::kDocumentCount> saves;
    std::unique_ptr<PeriodicSaveThread> periodic;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// A new name would not only miss the existing file but also change the name byte its keys are
// derived from. Id 3 gives a name ending in ".myPlayerPrefs03.xml".
std::string DocumentFileName(const std::string& applicationId, int id) {
    return applicationId + ".myPlayerPrefs0" + std::to_string(id) + ".xml";
}

// Loads on first use, so callers need no set-up; a number outside the documents throws
// out_of_range. The reference is valid until Close.
Saves& CheckedDocument(int i) {
    MyPlayerPrefs::Load();
    if (i < 0 || i >= MyPlayerPrefs::kDocumentCount) throw std::out_of_range("no preference document " + std::to_string(i));
    return *State().saves[static_cast<std::size_t>(i)];
}

std::string WasKey(int id) { return "Was" + std::to_string(id); }

// Document 0 has to be read first: the flags of the other documents and the key material for their
// pairs come from it. The calls back into MyPlayerPrefs from here do not build again because Load
// has already set loaded.
void BuildDocuments(PrefsState& state) {
    std::filesystem::create_directories(state.settings.dataDir);
    state.engineStore = std::make_unique<platform::KeyValueStore>(state.settings.dataDir / kEngineStoreFile);
    state.cipher = std::make_unique<SafePlayerPrefs>(state.settings.cipher, [] { return UserID::GetUserId64(); });
    // Runs on whichever thread made the store. It records the flag in document 0 and wakes that
    // document's writer, so that after a restart the legacy pair is no longer tried.
    Saves::Context context{state.cipher.get(), state.engineStore.get(), state.settings.timing, [](std::uint8_t id) {
                               MyPlayerPrefs::SetBool(WasKey(id), true);
                               MyPlayerPrefs::ForceSave(0);
                           }};
    state.saves[0] = std::make_unique<Saves>(std::filesystem::path(), "", 0, context);
    state.saves[0]->Read(true);
    for (int id = 1; id < MyPlayerPrefs::kDocumentCount; ++id) {
        const std::string name = DocumentFileName(state.settings.applicationId, id);
        auto document = std::make_unique<Saves>(state.settings.dataDir / name, name, static_cast<std::uint8_t>(id), context);
        state.saves[static_cast<std::size_t>(id)] = std::move(document);
        // A missing flag means the file may still be in the legacy form, so false lets Read fall
        // back to that pair.
        state.saves[static_cast<std::size_t>(id)]->Read(MyPlayerPrefs::GetBool(WasKey(id), false));
    }
}

}  // namespace

std::string CreatureGroup(int saveFile) { return std::string(MyPlayerPrefs::kCreatureGroup) + std::to_string(saveFile); }

// ---- Building and slot

void MyPlayerPrefs::Configure(PrefsSettings settings) {
    std::lock_guard store(StoreLock());
    // The cipher, documents and threads are built from the settings, so a change counts only
    // before Load or after Close.
    if (State().loaded) {
        platform::LogWarning("prefs", "settings changed after the store was built; ignored");
        return;
    }
    State().settings = std::move(settings);
}

const PrefsSettings& MyPlayerPrefs::Settings() { return State().settings; }

platform::KeyValueStore& MyPlayerPrefs::EngineStore() {
    Load();
    return *State().engineStore;
}

bool MyPlayerPrefs::IsLoaded() { return State().loaded; }

void MyPlayerPrefs::Load() {
    // Another thread waits here until the build is complete, while a nested call on the building
    // thread passes the recursive lock and leaves at the loaded test.
    std::lock_guard store(StoreLock());
    auto& state = State();
    if (state.loaded) return;
    state.loaded = true;  // the reads made while building must not start a second build
    if (state.settings.dataDir.empty()) state.settings.dataDir = DefaultDataDir();
    BuildDocuments(state);
    state.nowSaveFile = GetInt(ObfuscatedKeys::dfggdffgfgcfgjgh, 1);
    vantrel::SavesManager::SetTypeGame(state.nowSaveFile);
    for (auto& document : state.saves) document->StartWriter();  // every document is read first
    // Filled in before the periodic thread exists, because that thread calls it without testing
    // for empty.
    if (!state.settings.postToMainThread) {
        state.settings.postToMainThread = [](std::function<void()> action) {
            MyCorutine::AddActionInMainThread(std::move(action), MyCorutine::Type::All);
        };
    }
    state.periodic = std::make_unique<PeriodicSaveThread>(state.settings);
}

void MyPlayerPrefs::Close() {
    auto& state = State();
    if (!state.loaded) return;
    // Goes first, so that no further periodic save is posted while the store comes down.
    state.periodic.reset();
    // Joined before the store lock is taken: a writer may need that lock to finish, so joining
    // while holding it could deadlock.
    for (auto& document : state.saves) document->StopWriter();
    // A stopping writer leaves unsaved changes behind, so they are stored here on the calling
    // thread.
    ForceSaveOut();
    std::lock_guard store(StoreLock());
    for (auto& document : state.saves) document.reset();
    state.engineStore.reset();
    state.cipher.reset();
    state.loaded = false;
    state.nowSaveFile = 0;
    UserID::ForgetCachedIds();
    vantrel::SavesManager::ForgetState();
}

int MyPlayerPrefs::NowSaveFile() {
    Load();
    return State().nowSaveFile;
}

void MyPlayerPrefs::ChangeSaveFile(int save) {
    Load();
    if (save == State().nowSaveFile) return;
    State().nowSaveFile = save;
    // The slot is held in memory and also kept in document 0, from which Load restores it.
    SetInt(ObfuscatedKeys::dfggdffgfgcfgjgh, save);
    ForceSave(0);
}

// ---- Core text access

void MyPlayerPrefs::SetText(int document, std::string_view root, std::string_view key, std::string_view value) {
    // Held over both the flag and the value, so that SaveAction cannot take the text between them
    // and clear the flag of a change it has not seen.
    std::lock_guard store(StoreLock());
    Saves& saves = CheckedDocument(document);
    saves.hasChange = true;
    if (!saves.doc.Set(root, key, value)) {
        platform::LogWarning("prefs", "refused a value whose key or group is not a valid name: " + std::string(root) +
                                          "/" + std::string(key));
    }
}

// Tells a missing value (nullopt) from a stored empty one; the string getters rely on that.
std::optional<std::string> MyPlayerPrefs::GetText(int document, std::string_view root, std::string_view key) {
    std::lock_guard store(StoreLock());
    return CheckedDocument(document).doc.Get(root, key);
}

std::optional<std::string> MyPlayerPrefs::GetTypedText(int document, std::string_view root, std::string_view key) {
    auto text = GetText(document, root, key);
    // An empty text counts as missing here, so typed getters return their default instead of
    // parsing nothing.
    if (text && text->empty()) return std::nullopt;
    return text;
}

// ---- Values of document 0

void MyPlayerPrefs::SetString(std::string_view key, std::string_view value, std::string_view root) { SetText(0, root, key, value); }
void MyPlayerPrefs::SetString(std::span<const std::uint8_t> key, std::string_view value, std::string_view root) {
    SetText(0, root, Decode(key), value);
}
void MyPlayerPrefs::SetString(std::string_view key, std::string_view value) { SetText(0, "string", key, value); }

std::string MyPlayerPrefs::GetString(std::string_view key, std::string_view root, std::string_view defaultValue) {
    // The default replaces only a missing value; a stored empty string comes back empty.
    return GetText(0, root, key).value_or(std::string(defaultValue));
}
std::string MyPlayerPrefs::GetString(std::span<const std::uint8_t> key, std::string_view root, std::string_view defaultValue) {
    return GetString(Decode(key), root, defaultValue);
}
std::string MyPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetString(key, "string", defaultValue);
}

void MyPlayerPrefs::SetInt(std::string_view key, std::int32_t value) { SetIntFromFile(0, key, value); }
void MyPlayerPrefs::SetInt(std::span<const std::uint8_t> key, std::int32_t value) { SetIntFromFile(0, Decode(key), value); }
std::int32_t MyPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) { return GetIntFromFile(0, key, defaultValue); }
std::int32_t MyPlayerPrefs::GetInt(std::span<const std::uint8_t> key, std::int32_t defaultValue) {
    return GetIntFromFile(0, Decode(key), defaultValue);
}

void MyPlayerPrefs::SetFloat(std::string_view key, float value) { SetText(0, "float", key, ValueText::FloatToString(value)); }
float MyPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto text = GetTypedText(0, "float", key);
    return text ? ValueText::StringToFloat(*text) : defaultValue;
}

void MyPlayerPrefs::SetBool(std::string_view key, bool value) { SetText(0, "bool", key, ValueText::BoolToString(value)); }
bool MyPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    const auto text = GetTypedText(0, "bool", key);
    return text ? ValueText::StringToBool(*text) : defaultValue;
}

void MyPlayerPrefs::SetBytes(std::string_view key, std::span<const std::uint8_t> value) { SetBytesFromFile(0, key, value); }
std::vector<std::uint8_t> MyPlayerPrefs::GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue) {
    const auto text = GetTypedText(0, "bytes", key);
    if (!text) return {defaultValue.begin(), defaultValue.end()};
    return ValueText::StringToBytes(*text);
}

std::vector<std::int32_t> MyPlayerPrefs::GetInts(std::string_view key, std::span<const std::int32_t> defaultValue) {
    return GetIntsFromFile(0, key, defaultValue);
}

bool MyPlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard store(StoreLock());
    return CheckedDocument(0).doc.Has(key);
}

// ---- Values of a given document

void MyPlayerPrefs::SetIntFromFile(int saveFile, std::string_view key, std::int32_t value) {
    SetText(saveFile, "int", key, ValueText::IntToString(value));
}
std::int32_t MyPlayerPrefs::GetIntFromFile(int saveFile, std::string_view key, std::int32_t defaultValue) {
    const auto text = GetTypedText(saveFile, "int", key);
    return text ? ValueText::StringToInt(*text) : defaultValue;
}

void MyPlayerPrefs::SetIntsFromFile(int saveFile, std::string_view key, std::span<const std::int32_t> value) {
    SetText(saveFile, "ints", key, ValueText::IntsToString(value));
}
std::vector<std::int32_t> MyPlayerPrefs::GetIntsFromFile(int saveFile, std::string_view key, std::span<const std::int32_t> value) {
    const auto text = GetTypedText(saveFile, "ints", key);
    if (!text) return {value.begin(), value.end()};
    return ValueText::StringToInts(*text);
}

void MyPlayerPrefs::SetBytesFromFile(int saveFile, std::string_view key, std::span<const std::uint8_t> value) {
    SetText(saveFile, "bytes", key, ValueText::BytesToString(value));
}
std::vector<std::uint8_t> MyPlayerPrefs::GetBytesFromFile(int saveFile, std::string_view key) {
    const auto text = GetTypedText(saveFile, "bytes", key);
    // A missing value and an empty one both give an empty array, so callers cannot tell them
    // apart.
    return text ? ValueText::StringToBytes(*text) : std::vector<std::uint8_t>{};
}

void MyPlayerPrefs::SetStringFromFile(int saveFile, std::string_view key, std::string_view value, std::string_view root) {
    SetText(saveFile, root, key, value);
}
std::optional<std::string> MyPlayerPrefs::GetStringFromFile(int saveFile, std::string_view key, std::string_view root) {
    return GetText(saveFile, root, key);
}

void MyPlayerPrefs::DeleteKeyFromFile(int saveFile, std::string_view key) {
    std::lock_guard store(StoreLock());
    Saves& saves = CheckedDocument(saveFile);
    saves.hasChange = true;
    saves.doc.Delete(key);
}

std::vector<std::pair<std::string, std::string>> MyPlayerPrefs::GetAllStrings(int saveFile, std::string_view root) {
    std::lock_guard store(StoreLock());
    // The elements are returned by value, so callers can walk them after the lock is released.
    return CheckedDocument(saveFile).doc.Elements(root);
}

// ---- Current slot and creature records

bool MyPlayerPrefs::HasKeyFromFile(std::string_view key) {
    std::lock_guard store(StoreLock());
    return CheckedDocument(NowSaveFile()).doc.Has(key);
}

void MyPlayerPrefs::DeleteKeyFromFile(std::string_view key) { DeleteKeyFromFile(NowSaveFile(), key); }

void MyPlayerPrefs::SetCreature(std::string_view key, std::span<const std::uint8_t> value) {
    SetCreature(NowSaveFile(), key, value);
}

void MyPlayerPrefs::SetCreature(int saveFile, std::string_view key, std::span<const std::uint8_t> value) {
    // The slot number picks both the document and the group: slot 2 uses document 2 and the group
    // ending in 2.
    SetText(saveFile, CreatureGroup(saveFile), key, ValueText::BytesToString(value));
}

std::vector<std::uint8_t> MyPlayerPrefs::GetCreatureRecord(std::string_view key) {
    // Read once, so that the document and the group name belong to the same slot.
    const int slot = NowSaveFile();
    const auto text = GetTypedText(slot, CreatureGroup(slot), key);
    if (!text) return {};
    try {
        return ValueText::StringToBytes(*text);
    } catch (const ValueTextError& error) {
        // A damaged record is logged and given as empty, the same answer as for a missing one.
        platform::LogWarning("prefs", "creature " + std::string(key) + " unreadable: " + error.what());
        return {};
    }
}

bool MyPlayerPrefs::KeepCreatureAside(std::string_view key, std::string_view asideKey) {
    const int slot = NowSaveFile();
    // The text is copied undecoded, so a record that cannot be read is kept exactly as it stands.
    const auto text = GetTypedText(slot, CreatureGroup(slot), key);
    if (!text) return false;
    // Writing only when the copy differs keeps a repeated call from marking the document changed.
    if (GetTypedText(slot, CreatureGroup(slot), asideKey) != text) SetText(slot, CreatureGroup(slot), asideKey, *text);
    return true;
}

std::vector<StoredCreatureRecord> MyPlayerPrefs::GetAllCreatureRecords(int saveFile) {
    std::vector<StoredCreatureRecord> records;
    for (const auto& [name, text] : GetAllStrings(saveFile, CreatureGroup(saveFile))) {
        if (name.size() < 3 || text.empty()) continue;
        std::int32_t planet = 0;
        const char* begin = name.data() + 2;  // after "C."
        const auto parsed = std::from_chars(begin, name.data() + name.size(), planet);
        // The number must fill the rest of the name: C.12 gives planet 12, while C.12b stops at
        // the b and is skipped.
        if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) continue;
        try {
            records.push_back({planet, ValueText::StringToBytes(text)});
        } catch (const ValueTextError&) {
            continue;
        }
    }
    return records;
}

// ---- Scheduling

void MyPlayerPrefs::ForceSave(int i) { CheckedDocument(i).ForceSave(); }

void MyPlayerPrefs::ForceSaveOut() {
    // Stores every document on the calling thread, changed or not, and goes on to the next when
    // one fails.
    for (int i = 0; i < kDocumentCount; ++i) CheckedDocument(i).SaveAction();
    // The first store of a file document sets its flag in document 0, which was stored before it.
    bool flagsChanged = false;
    {
        std::lock_guard store(StoreLock());
        flagsChanged = CheckedDocument(0).hasChange;
    }
    // Without this second store a fresh flag could be lost at exit, and the next start would treat
    // the file as never written.
    if (flagsChanged) CheckedDocument(0).SaveAction();
}

void MyPlayerPrefs::StoreChangedSoon() {
    // Only wakes the writers; each stores its document in the background, and only if it is marked
    // changed.
    for (int i = 0; i < kDocumentCount; ++i) CheckedDocument(i).ForceSaveUrgent();
}

// Clears memory only; the stored text stays until the document is next stored.
void MyPlayerPrefs::Reset(int file) { CheckedDocument(file).Reset(); }

Saves& MyPlayerPrefs::Document(int i) { return CheckedDocument(i); }

const SafePlayerPrefs& MyPlayerPrefs::Cipher() {
    Load();
    return *State().cipher;
}

}  // namespace MyFramework
