#pragma once
/// The framework's screen templates, built from the theme's widget builders: the loading
/// screen, the message box, the toast, the waiting overlay and the debug console. `RegisterScreenTemplates` hands
/// their builders to the framework by name; the app calls it once at start. Main thread only.

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel::content {

/// Sort orders of the framework's canvases: above every game screen, the loading screen on top.
inline constexpr int kMessageBoxOrder = 100;
inline constexpr int kToastOrder = 110;
inline constexpr int kWaitingOrder = 120;
inline constexpr int kLoadingScreenOrder = 200;

engine::Object& BuildLoadingScreen(engine::World& world);
engine::Object& BuildScreenMessage(engine::World& world);
engine::Object& BuildPopUpMessage(engine::World& world);
engine::Object& BuildWaitLoading(engine::World& world);
engine::Object& BuildConsole(engine::World& world);

/// Registers every template above under its name (and the language panel's switch).
void RegisterScreenTemplates();
/// Makes the debug log show its console from the "Console" template.
void InstallConsole();

}  // namespace vantrel::content
