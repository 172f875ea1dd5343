/*
 * Keeps a process-wide map from template name to builder and calls the matching builder for each
 * request.
 */
#include "framework/ui-effects/screen_templates.h"

#include "engine/runtime/runtime.h"
#include "framework/core/my_debug.h"

#include <map>

namespace MyFramework {

namespace {

// The map is created on first use, so Register also works during static initialization of other
// sources. The std::less<> comparator lets find take a string_view without building a std::string.
std::map<std::string, ScreenTemplates::Builder, std::less<>>& builders() {
    static std::map<std::string, ScreenTemplates::Builder, std::less<>> registered;
    return registered;
}

}  // namespace

void ScreenTemplates::Register(std::string name, Builder builder) { builders()[std::move(name)] = std::move(builder); }

bool ScreenTemplates::Has(std::string_view name) { return builders().find(name) != builders().end(); }

engine::Object* ScreenTemplates::Instantiate(std::string_view name) {
    auto found = builders().find(name);
    if (found == builders().end()) {
        MyDebug::Log("ScreenTemplates: no template named " + std::string(name), MyDebug::LogViewType::Full);
        return nullptr;
    }
    // The builder must be callable: an empty std::function throws std::bad_function_call here.
    return &found->second(engine::Runtime::Current().GetWorld());
}

void ScreenTemplates::Clear() { builders().clear(); }

}  // namespace MyFramework
