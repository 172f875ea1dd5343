#pragma once
/// ScreenTemplates: the screens that framework code makes by name ("LoadingScreen",
/// "ScreenMessage", "PopUpMessage", "WaitLoading", ...). The content layer registers a builder
/// for each at start; the framework asks for a fresh copy when it needs one. Main thread only.

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <string_view>

namespace MyFramework {

class ScreenTemplates {
public:
    /// Builds a new copy of a template into the world, under the root, and returns it.
    using Builder = std::function<engine::Object&(engine::World& world)>;

    /// Replaces an earlier builder of the same name.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    /// A new copy, or nullptr (and one log line) when no builder has that name.
    static engine::Object* Instantiate(std::string_view name);
    static void Clear();
};

}  // namespace MyFramework
