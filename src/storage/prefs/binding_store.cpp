/*
 * Forwards pad-binding reads, writes and save requests to preference document 0, checking HasKey
 * first so that a missing key gives nullopt rather than an empty text.
 */
#include "storage/prefs/binding_store.h"

#include "storage/prefs/player_prefs.h"

namespace vantrel {

std::optional<std::string> StoredBindings::GetString(std::string_view key) {
    if (!MyFramework::MyPlayerPrefs::HasKey(key)) return std::nullopt;
    return MyFramework::MyPlayerPrefs::GetString(key, "");
}

void StoredBindings::SetString(std::string_view key, std::string_view value) {
    MyFramework::MyPlayerPrefs::SetString(key, value);
}

void StoredBindings::ForceSave() { MyFramework::MyPlayerPrefs::ForceSave(0); }

}  // namespace vantrel
