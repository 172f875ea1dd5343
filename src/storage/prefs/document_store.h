#pragma once
/// `Saves`: one preference document with where it is stored, whether it has changed, and its
/// writer thread. Document 0 is kept under "values" in the engine's key/value store, documents
/// 1 to 5 in files of their own; both hold the Base64 text of the enciphered document.
///
/// Nothing a player earned may be lost, so: a store goes to a temporary file that is flushed and
/// renamed over the old one, which is kept as the backup; a document that does not decipher or
/// parse is moved aside, logged, and its backup read instead; a failed store leaves the document
/// marked changed so that it is stored again. The writer thread times its stores in real time.
///
/// Threads: values change on the main thread under the store lock; the writer thread stores the
/// document in the background; `SaveAction` may run on any thread. The object owns its thread
/// and joins it in `StopWriter` (or its destructor).

#include "platform/keyvalue/key_value_store.h"
#include "storage/prefs/document_cipher.h"
#include "storage/prefs/preference_document.h"
#include "storage/prefs/prefs_settings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace MyFramework {

class Saves {
public:
    using Clock = std::chrono::steady_clock;

    /// What a document needs from its store. The pointers outlive the document.
    struct Context {
        const SafePlayerPrefs* cipher = nullptr;
        platform::KeyValueStore* engineStore = nullptr;  // document 0 only
        WriterTiming timing;
        /// Called once, after the first successful store of a document 1 to 5 (sets "Was" + id).
        std::function<void(std::uint8_t id)> onFirstWrite;
    };

    /// `filePath` is empty for document 0; `name` is the file name (empty for document 0).
    Saves(std::filesystem::path filePath, std::string_view name, std::uint8_t id, Context context);
    ~Saves();
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    /// Reads the document from its store (or its backup); `was` as remembered in document 0.
    void Read(bool wasWritten);
    void StartWriter();
    /// Stops and joins the writer thread; idempotent.
    void StopWriter();

    /// Asks the writer to store the document at its next poll if it has changes.
    void ForceSave();
    /// As `ForceSave`, and also cuts the writer's start delay short (pause and background).
    void ForceSaveUrgent();
    /// Stores the document now on the calling thread. False when the store write failed (the
    /// document then stays marked changed).
    bool SaveAction();
    /// Empties the document in memory and marks it changed; the writer stores it later.
    void Reset();

    /// The in-memory document and its change flag: guarded by the store lock.
    PreferenceDocument doc;
    bool hasChange = false;

    std::uint8_t Id() const { return id_; }
    bool Was() const { return was_; }
    const std::filesystem::path& FilePath() const { return filePath_; }
    CipherDocument Identity() const;
    /// Number of store writes that succeeded (for tests and the benchmark).
    int StoreCount() const { return storeCount_.load(); }

private:
    std::optional<std::string> ReadStoredText() const;
    std::optional<std::string> ReadBackupText() const;
    void MoveStoredAside(const std::string& text) const;
    bool WriteStoredText(const std::string& text);
    void WriterLoop();

    std::filesystem::path filePath_;
    std::uint8_t nameByte_ = 0;
    std::uint8_t id_ = 0;
    std::atomic<bool> was_ = false;
    Context context_;

    std::mutex lockObject_;  // guards timeSave_, the wake flags and stopping_
    std::condition_variable wake_;
    Clock::time_point timeSave_{};
    bool wakeRequested_ = false;
    bool urgent_ = false;
    bool stopping_ = false;
    std::thread writer_;
    std::atomic<int> storeCount_ = 0;
};

}  // namespace MyFramework
