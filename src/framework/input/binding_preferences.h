#pragma once
/// Where the five button bindings are kept: texts of the first preference document. The storage
/// layer fills this in at start (`Joy::SetBindingPreferences`); with none, the defaults are used
/// and nothing is saved. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace MyFramework {

class BindingPreferences {
public:
    virtual ~BindingPreferences() = default;
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// Writes the document at once.
    virtual void ForceSave() = 0;
};

}  // namespace MyFramework
