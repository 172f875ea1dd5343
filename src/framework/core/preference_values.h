#pragma once
/// The few stored preference values the framework reads and writes (the log level under
/// "MyDebug.logType"). The storage layer's preference documents stand behind it and fill it in
/// at start with `PreferenceValues::Set`; until then reads give their defaults and writes are
/// dropped. Main thread.

#include <memory>
#include <string_view>

namespace MyFramework {

class PreferenceValues {
public:
    virtual ~PreferenceValues() = default;
    /// The int stored under `key` in the active document, or `defaultValue`.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// Writes document `document` at once, without the usual spacing.
    virtual void ForceSave(int document) = 0;

    static void Set(std::shared_ptr<PreferenceValues> values);
    /// The values filled in, or nullptr.
    static std::shared_ptr<PreferenceValues> Get();
};

}  // namespace MyFramework
