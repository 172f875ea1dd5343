/*
 * Connects menu buttons to the links table and to the shown state of panels. The handlers are
 * independent of each other; the one value kept here between scenes is the static b, which OnStart
 * puts into the drop-down and Change reads back.
 */
#include "ui/services/small_windows.h"

#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/object.h"
#include "ui/services/links.h"

namespace vantrel {
namespace {

// An unset or vanished object is skipped, so a window may lack a panel.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.TryGet()) target->SetActive(shown);
}

}  // namespace

void SocialLins::ToVK() { Links::Open(vk); }
void SocialLins::ToFacebook() { Links::Open(facebook); }
void SocialLins::ToTiktok() { Links::Open(tiktok); }
void SocialLins::ToTelegram() { Links::Open(telegram); }
void SocialLins::ToTelegramChat() { Links::Open(telegramChat); }
void SocialLins::ToInstagram() { Links::Open(instagram); }

void OtherGames::OpenFirst() { Links::Open(kFirst); }
void OtherGames::OpenSecond() { Links::Open(kSecond); }
void OtherGames::OpenThird() { Links::Open(kThird); }

// Destroys the object for good, while NoActive keeps it for showing again.
void CloseWindow::Close() { engine::Destroy(GetObject()); }
void CloseWindow::NoActive() { GetObject().SetActive(false); }
void CloseWindow::OpenSite() { Links::Open(Links::kCommunity); }
void CloseWindow::OpenPolicy() { Links::Open(Links::kPrivacy); }

void CloseWindow::SettingsOn() {
    SetShown(pause, false);
    SetShown(Settings, true);
}

void CloseWindow::SettingsOff() {
    SetShown(pause, true);
    SetShown(Settings, false);
}

void BWindow::OpenWindows() { SetShown(tr, true); }
void BWindow::Close() { SetShown(tr, false); }

void ChangePodzem::OnStart() {
    // Set without notifying, so that restoring the choice does not count as a new one.
    if (engine::ui::Dropdown* list = dropdown.TryGet()) list->SetValueWithoutNotify(b);
}

void ChangePodzem::Change() {
    if (engine::ui::Dropdown* list = dropdown.TryGet()) b = list->Value();
}

void ViewButtonController::OnStart() {
    // Only ever hides: when the flag is true, the object keeps the state the scene gave it.
    if (!ChastiTelaScene::USE_DACHBOARD) GetObject().SetActive(false);
}

}  // namespace vantrel
