#pragma once
/// `MyPlayerPrefs`: the typed key/value store in which the game keeps everything it remembers
/// between runs, over six preference documents:
///   0 settings and account, 1 single-player slot, 2 multiplayer slot, 3 cloud mirror,
///   4 moderator console names, 5 parties and votes.
/// Values live in the in-memory documents; every read and write takes the one process-wide store
/// lock, and each document is stored in the background by its own writer thread. A write is
/// visible to every reader at once; `ForceSave` asks for it to reach the disk soon, and `Close`
/// (at quit) stores every document at once.
///
/// Untargeted operations address document 0; the `...FromFile` forms take a document number;
/// the slot forms address the current slot `nowSaveFile` (1 or 2). Typed reads of a text that
/// does not parse as their kind throw `ValueTextError`; an empty stored text reads as absent.
/// Thread-safe; meant for the main thread, with the writer threads and the cloud client's
/// receive thread as the other users.
///
/// Sections: building and slot; document 0 values; targeted values; slot values and creatures;
/// scheduling.

#include "platform/keyvalue/key_value_store.h"
#include "storage/prefs/document_store.h"
#include "storage/prefs/prefs_settings.h"
#include "storage/prefs/value_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyFramework {

/// A creature record found in a slot document: its planet id and its record bytes.
struct StoredCreatureRecord {
    std::int32_t planet = 0;
    std::vector<std::uint8_t> bytes;
};

class MyPlayerPrefs {
public:
    MyPlayerPrefs() = delete;

    static constexpr int kDocumentCount = 6;
    static constexpr std::string_view kCreatureGroup = "creatures";

    // ---- Building and slot
    /// Sets where and how the documents are kept; only before the store is built.
    static void Configure(PrefsSettings settings);
    static const PrefsSettings& Settings();
    /// Builds the six documents once per process (every operation below calls it first).
    static void Load();
    static bool IsLoaded();
    /// Stops the writer threads and stores every document at once (the quit path); afterwards
    /// the store may be loaded again (tests use that as a restart).
    static void Close();
    /// The engine's own key/value store beneath the documents, for the few values kept outside
    /// them; builds the store first.
    static platform::KeyValueStore& EngineStore();
    static int NowSaveFile();
    static void ChangeSaveFile(int save);

    // ---- Values of document 0
    static void SetString(std::string_view key, std::string_view value, std::string_view root);
    static void SetString(std::span<const std::uint8_t> key, std::string_view value, std::string_view root);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view root, std::string_view defaultValue);
    static std::string GetString(std::span<const std::uint8_t> key, std::string_view root, std::string_view defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetInt(std::span<const std::uint8_t> key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static std::int32_t GetInt(std::span<const std::uint8_t> key, std::int32_t defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBytes(std::string_view key, std::span<const std::uint8_t> value);
    static std::vector<std::uint8_t> GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue = {});
    static std::vector<std::int32_t> GetInts(std::string_view key, std::span<const std::int32_t> defaultValue);
    /// Whether any group of document 0 holds `key`, whatever its kind and text.
    static bool HasKey(std::string_view key);

    // ---- Values of a given document (0 to 5)
    static void SetIntFromFile(int saveFile, std::string_view key, std::int32_t value);
    static std::int32_t GetIntFromFile(int saveFile, std::string_view key, std::int32_t defaultValue);
    /// An empty array cannot be stored: throws `ValueTextError` and stores nothing.
    static void SetIntsFromFile(int saveFile, std::string_view key, std::span<const std::int32_t> value);
    static std::vector<std::int32_t> GetIntsFromFile(int saveFile, std::string_view key, std::span<const std::int32_t> value);
    static void SetBytesFromFile(int saveFile, std::string_view key, std::span<const std::uint8_t> value);
    static std::vector<std::uint8_t> GetBytesFromFile(int saveFile, std::string_view key);
    static void SetStringFromFile(int saveFile, std::string_view key, std::string_view value, std::string_view root);
    static std::optional<std::string> GetStringFromFile(int saveFile, std::string_view key, std::string_view root);
    /// Removes the first element `key` in document order and marks the document changed.
    static void DeleteKeyFromFile(int saveFile, std::string_view key);
    /// A copy of the (key, text) pairs of group `root` in a document; empty when absent.
    static std::vector<std::pair<std::string, std::string>> GetAllStrings(int saveFile, std::string_view root);

    // ---- Values of the current slot, and creature records
    static bool HasKeyFromFile(std::string_view key);
    static void DeleteKeyFromFile(std::string_view key);
    /// The record bytes as byte text in group "creatures" + slot; schedules no store.
    static void SetCreature(std::string_view key, std::span<const std::uint8_t> value);
    static void SetCreature(int saveFile, std::string_view key, std::span<const std::uint8_t> value);
    /// The local record bytes under `key` in the current slot; empty when absent or unreadable.
    static std::vector<std::uint8_t> GetCreatureRecord(std::string_view key);
    /// Copies the text under `key` in the current slot's creature group, as it stands, to
    /// `asideKey` there, so that a record the game cannot read outlives a new one written over
    /// it; schedules no store. False when `key` holds nothing.
    static bool KeepCreatureAside(std::string_view key, std::string_view asideKey);
    /// Every readable record of a slot in document order; elements whose name or text does not
    /// parse are skipped.
    static std::vector<StoredCreatureRecord> GetAllCreatureRecords(int saveFile);

    // ---- Scheduling
    static void ForceSave(int i);
    /// Stores every document now on the calling thread, changed or not (quit).
    static void ForceSaveOut();
    /// Asks every writer thread to store its changed document at once (pause, background).
    static void StoreChangedSoon();
    static void Reset(int file);

    /// The document objects, for the tools and tests that look inside.
    static Saves& Document(int i);
    static const SafePlayerPrefs& Cipher();

private:
    static void SetText(int document, std::string_view root, std::string_view key, std::string_view value);
    static std::optional<std::string> GetText(int document, std::string_view root, std::string_view key);
    /// The text, or empty when absent or stored empty (typed reads treat both as absent).
    static std::optional<std::string> GetTypedText(int document, std::string_view root, std::string_view key);
};

/// "creatures" followed by the slot number.
std::string CreatureGroup(int saveFile);

}  // namespace MyFramework
