#pragma once
/// StoredBindings: keeps the five rebindable pad buttons in preference document 0, so that keys
/// the player rebinds survive a restart. The game installs it at start
/// (`Joy::SetBindingPreferences`). Main thread only.

#include "framework/input/binding_preferences.h"

namespace vantrel {

class StoredBindings final : public MyFramework::BindingPreferences {
public:
    std::optional<std::string> GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void ForceSave() override;
};

}  // namespace vantrel
