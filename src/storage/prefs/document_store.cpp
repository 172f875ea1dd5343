/*
 * Keeps one document in memory and moves it to and from its store, normally on a writer thread of
 * its own. Changes to doc raise hasChange under the store lock; ForceSave only moves the due time
 * and wakes the writer, which then calls SaveAction. SaveAction copies the text under the store
 * lock, enciphers it after releasing that lock, and writes it under the codec lock. Read goes the
 * other way and turns to the backup when the stored text is missing or unreadable.
 */
#include "storage/prefs/document_store.h"

#include "platform/keyvalue/backed_up_file.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/store_locks.h"

#include <pthread.h>

namespace MyFramework {
namespace {

constexpr const char* kEngineKey = "values";

std::string ModuleLine(std::uint8_t id, std::string_view message) {
    return "document " + std::to_string(id) + ": " + std::string(message);
}

}  // namespace

// Recursive because locked calls nest: SetText holds it while CheckedDocument runs Load, which
// takes it again.
std::recursive_mutex& StoreLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::mutex& CodecLock() {
    static std::mutex lock;
    return lock;
}

// Document 0 counts as written from the start, so it never tries the legacy pair or reports a
// first write.
Saves::Saves(std::filesystem::path filePath, std::string_view name, std::uint8_t id, Context context)
    : filePath_(std::move(filePath)), nameByte_(NameSum(name)), id_(id), was_(id == 0), context_(std::move(context)) {}

Saves::~Saves() { StopWriter(); }

CipherDocument Saves::Identity() const { return {id_, nameByte_, was_.load(), filePath_.string()}; }

std::optional<std::string> Saves::ReadStoredText() const {
    if (id_ == 0) return context_.engineStore->GetString(kEngineKey);
    auto bytes = platform::ReadWholeFile(filePath_);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> Saves::ReadBackupText() const {
    if (id_ == 0) return context_.engineStore->GetStringFromBackup(kEngineKey);
    auto bytes = platform::ReadWholeFile(platform::BackupPathOf(filePath_));
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Saves::MoveStoredAside(const std::string& text) const {
    if (id_ != 0) {
        // Moving the bad file away also keeps the next store from making it the backup in place of
        // the one there.
        const auto aside = platform::MoveAside(filePath_);
        platform::LogWarning("prefs", ModuleLine(id_, "unreadable; kept as " + aside.string()));
        return;
    }
    // Document 0 shares its store with other values, so only its text is kept aside.
    const auto base = context_.engineStore->File().string() + ".values";
    platform::WriteFileKeepingBackup(base, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    const auto aside = platform::MoveAside(base);
    platform::LogWarning("prefs", ModuleLine(id_, "unreadable; kept as " + aside.string()));
}

void Saves::Read(bool wasWritten) {
    if (id_ != 0 && wasWritten) was_ = true;
    // Only the stored texts are touched under the codec lock. Deciphering them derives the keys
    // from document 0 under the store lock, so it runs outside: the codec lock is never held
    // while the store lock is taken.
    const auto stored = [this] {
        std::lock_guard codec(CodecLock());
        return ReadStoredText();
    }();
    if (stored) {
        try {
            doc = context_.cipher->Decrypt(*stored, Identity());
            return;
        } catch (const std::exception& error) {
            platform::LogWarning("prefs", ModuleLine(id_, std::string(error.what()) + "; trying its backup"));
            std::lock_guard codec(CodecLock());
            MoveStoredAside(*stored);
        }
    }
    const auto backup = [this] {
        std::lock_guard codec(CodecLock());
        return ReadBackupText();
    }();
    if (!backup) {
        // With no backup either, as on a first start, the document begins empty and is not marked
        // changed.
        doc = PreferenceDocument();
        return;
    }
    try {
        doc = context_.cipher->Decrypt(*backup, Identity());
        hasChange = true;  // so that the restored content replaces the unreadable one soon
        platform::LogWarning("prefs", ModuleLine(id_, "restored from its backup"));
    } catch (const std::exception& error) {
        platform::LogWarning("prefs", ModuleLine(id_, std::string("backup unreadable too (") + error.what() +
                                                          "); starting empty"));
        doc = PreferenceDocument();
    }
}

bool Saves::WriteStoredText(const std::string& text) {
    if (id_ == 0) {
        context_.engineStore->SetString(kEngineKey, text);
        return context_.engineStore->Save();
    }
    return platform::WriteFileKeepingBackup(filePath_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Saves::SaveAction() {
    {
        std::lock_guard guard(lockObject_);
        // Pushes the next background store off by the spacing, whether this one succeeds or not.
        timeSave_ = Clock::now() + context_.timing.spacing;
    }
    std::string text;
    {
        std::lock_guard store(StoreLock());
        // Lowered together with taking the text, so a value set while the write is running raises
        // it again and is stored next time.
        hasChange = false;
        text = doc.Text();
    }
    bool written = false;
    try {
        // Enciphered before the codec lock is taken: the keys come from document 0 under the
        // store lock, and the store lock is never taken while the codec lock is held.
        const std::string sealed = context_.cipher->Encrypt(text, Identity());
        std::lock_guard codec(CodecLock());
        written = WriteStoredText(sealed);
    } catch (const std::exception& error) {
        platform::LogWarning("prefs", ModuleLine(id_, std::string("store failed: ") + error.what()));
    }
    if (!written) {
        std::lock_guard store(StoreLock());
        hasChange = true;  // stored again at the next allowed poll, not only after the next change
        return false;
    }
    ++storeCount_;
    // The exchange lets just the first success through. The callback runs with none of this
    // method's locks held, since it changes document 0 and takes the store lock.
    if (!was_.exchange(true) && context_.onFirstWrite) context_.onFirstWrite(id_);
    return true;
}

void Saves::Reset() {
    std::lock_guard store(StoreLock());
    doc = PreferenceDocument();
    hasChange = true;
}

void Saves::ForceSave() {
    std::lock_guard guard(lockObject_);
    // Making the store due now cancels the remaining spacing; waking the writer alone would end in
    // its time check.
    timeSave_ = Clock::now();
    wakeRequested_ = true;
    wake_.notify_all();
}

void Saves::ForceSaveUrgent() {
    std::lock_guard guard(lockObject_);
    timeSave_ = Clock::now();
    wakeRequested_ = true;
    // The start delay is ended by urgent_, not by wakeRequested_.
    urgent_ = true;
    wake_.notify_all();
}

void Saves::StartWriter() {
    if (writer_.joinable()) return;
    {
        std::lock_guard guard(lockObject_);
        // Cleared so that a writer can be started again after StopWriter.
        stopping_ = false;
    }
    writer_ = std::thread([this] { WriterLoop(); });
    const std::string name = "MyPlayerPrefs" + std::to_string(id_) + ".Save";
    // Linux allows 15 characters in a thread name, so "MyPlayerPrefs0.Save" becomes
    // "MyPlayerPrefs0.".
    pthread_setname_np(writer_.native_handle(), name.substr(0, 15).c_str());
}

void Saves::StopWriter() {
    {
        std::lock_guard guard(lockObject_);
        stopping_ = true;
        wake_.notify_all();
    }
    if (writer_.joinable()) writer_.join();
}

void Saves::WriterLoop() {
    std::unique_lock guard(lockObject_);
    // An ordinary ForceSave during this delay stays noted in wakeRequested_ and makes the first
    // poll return at once.
    wake_.wait_for(guard, context_.timing.startDelay, [this] { return stopping_ || urgent_; });
    while (!stopping_) {
        wake_.wait_for(guard, context_.timing.poll, [this] { return stopping_ || wakeRequested_; });
        wakeRequested_ = false;
        urgent_ = false;
        // Too early means another round: the change flag stays up, so a later poll finds it.
        if (stopping_ || Clock::now() < timeSave_) continue;
        // SaveAction locks lockObject_ itself, and that mutex is not recursive, so holding it here
        // would deadlock.
        guard.unlock();
        bool changed = false;
        {
            std::lock_guard store(StoreLock());
            changed = hasChange;
        }
        const bool failed = changed && !SaveAction();
        // Sleeps without the lock, so ForceSave is not blocked meanwhile, though StopWriter waits
        // for the pause to end.
        if (failed) std::this_thread::sleep_for(context_.timing.failurePause);
        guard.lock();
    }
}

}  // namespace MyFramework
