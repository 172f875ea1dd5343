#include "platform/keyvalue/key_value_store.h"

#include "platform/keyvalue/backed_up_file.h"
#include "platform/log/log_sink.h"

namespace platform {
namespace {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out.push_back(c);
    }
    return out;
}

/// Undoes `Escape`; empty for a dangling or unknown escape.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        if (text[i] == '\\') out.push_back('\\');
        else if (text[i] == 't') out.push_back('\t');
        else if (text[i] == 'n') out.push_back('\n');
        else return std::nullopt;
    }
    return out;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        if (std::filesystem::exists(BackupPathOf(file_), error)) LoadFrom(BackupPathOf(file_));
        return;
    }
    if (LoadFrom(file_)) return;
    LogWarning("keyvalue", "unreadable store " + file_.string() + "; using its backup");
    MoveAside(file_);
    values_.clear();
    LoadFrom(BackupPathOf(file_));
}

bool KeyValueStore::LoadFrom(const std::filesystem::path& file) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return false;  // every line ends with a break; a cut file does not
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return false;
        auto key = Unescape(line.substr(0, tab));
        auto value = Unescape(line.substr(tab + 1));
        if (!key || !value) return false;
        values_[std::move(*key)] = std::move(*value);
    }
    return true;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard guard(lock_);
    return values_.find(key) != values_.end();
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    std::lock_guard guard(lock_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard guard(lock_);
    values_.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard guard(lock_);
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

std::optional<std::string> KeyValueStore::GetStringFromBackup(std::string_view key) const {
    KeyValueStore backup(BackupPathOf(file_));
    return backup.GetString(key);
}

bool KeyValueStore::Save() {
    std::lock_guard guard(lock_);
    std::string text;
    for (const auto& [key, value] : values_) text += Escape(key) + '\t' + Escape(value) + '\n';
    return WriteFileKeepingBackup(file_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace platform
