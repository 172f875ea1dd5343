#pragma once
/// The language panel: a button for each of the nine languages, each named in its own language.
/// A choice stores the language in the settings and reloads the main menu, so that every screen
/// is built again in it. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <string>

namespace vantrel::content {

/// The choice of one language, on its button: the framework's language switch for its code.
class LanguageChoice : public engine::Component {
public:
    std::string code;
    /// The click, the settings' language, the texts dropped, the main menu loaded again.
    void Choose();
};

/// Tells the framework's language switch where the language is stored (the settings record) and
/// which scene it reloads (the main menu, without an advert and without saving the creature).
/// `RegisterScreenTemplates` calls it with the panel's registration.
void InstallLanguageSwitch();

/// Closes the panel it sits on.
class LanguagePanelClose : public engine::Component {
public:
    void Close();
};

engine::Object& BuildLanguagePanel(engine::World& world);

}  // namespace vantrel::content
