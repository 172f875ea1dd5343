/*
 * Holds one process-wide shared pointer, empty until `Set` fills it; a later `Set` replaces it
 * without invalidating pointers `Get` already returned.
 */
#include "framework/core/preference_values.h"

namespace MyFramework {
namespace {
std::shared_ptr<PreferenceValues>& Current() {
    static std::shared_ptr<PreferenceValues> values;
    return values;
}
}  // namespace

void PreferenceValues::Set(std::shared_ptr<PreferenceValues> values) { Current() = std::move(values); }

std::shared_ptr<PreferenceValues> PreferenceValues::Get() { return Current(); }

}  // namespace MyFramework
