/*
 * A press writes the record first and changes the scene second, because the live applier and
 * `Current` both read the value back from storage. Marks follow the stored value, not the press:
 * `MarkOption` has each button of the option compare itself with it, so one pass clears the old
 * mark and shows the new one. Cloud saving is kept in a preference instead of the record, and
 * `Click` leaves its marking to the cloud functions.
 */
#include "ui/settings/settings_button.h"

#include "creature/scene/part_catalogue_scene.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"
#include "ui/menus/hex_button.h"
#include "ui/settings/settings.h"

namespace vantrel {
namespace {

constexpr const char* kCloudQuestion = "Включить облачное сохранение?";
constexpr const char* kYes = "Да";
constexpr const char* kNo = "Нет";

}  // namespace

void SettinsGex::OnStart() {
    // Only the first start marks the button; later changes reach it through `MarkOption`.
    if (init) return;
    init = true;
    Mark(Current());
}

bool SettinsGex::Current() const {
    SettingsParam& saved = vantrel::Settings();
    switch (opt) {
        case OPTION::GRAFICA: return saved.grafica() == i;
        // For the two-way options `i` 1 means on and any other number off: with `i` 0 this button
        // is current while `ekonom()` is false.
        case OPTION::BATTERY: return saved.ekonom() == (i == 1);
        case OPTION::HARD: return int(saved.difficulty()) == i;
        case OPTION::CONTROL: return saved.controll() == (i == 1);
        case OPTION::CLOUD: return CloudSaveOn() == (i == 1);
    }
    return false;
}

void SettinsGex::Mark(bool chosen) {
    if (engine::Object* own = marker.TryGet()) own->SetActive(chosen);
    // Both kinds of marker are optional, and a button that has both gets both switched.
    if (auto button = GetObject().GetComponent<menus::ButtonGex>())
        if (engine::SpriteRenderer* ringMarker = button->chooseGameObject.TryGet()) ringMarker->GetObject().SetActive(chosen);
}

void SettinsGex::MarkOption(engine::World& world, OPTION option) {
    // Inactive buttons are searched too, so those on a hidden ring do not keep an outdated mark.
    for (engine::Object* root : world.Roots())
        for (const engine::Ref<SettinsGex>& found : root->GetComponentsInChildren<SettinsGex>(true))
            if (SettinsGex* button = found.TryGet(); button && button->opt == option) button->Mark(button->Current());
}

void SettinsGex::Click() {
    SettingsParam& saved = vantrel::Settings();
    SettingsApplier* live = SettingsApplier::settings.TryGet();
    switch (opt) {
        case OPTION::GRAFICA:
            saved.grafica(i);
            if (live) live->GraficaLevel();
            break;
        case OPTION::BATTERY:
            saved.ekonom(i == 1);
            // Static, so the frame cap changes even with no live applier; the other options are
            // then only stored.
            SettingsApplier::Eko();
            break;
        case OPTION::HARD:
            saved.difficulty(Difficulty(i));
            if (live) live->Difficulty();
            break;
        case OPTION::CONTROL:
            saved.controll(i == 1);
            if (live) live->Controll();
            break;
        case OPTION::CLOUD:
            // The mark moves only once the player has answered.
            if (i == 1) EnableCloudSave(GetWorld());
            else DisableCloudSave(GetWorld());
            return;
    }
    MarkOption(GetWorld(), opt);
}

bool SettinsGex::CloudSaveOn() { return MyFramework::MyPlayerPrefs::GetBool(kCloudSaveKey, false); }

void SettinsGex::EnableCloudSave(engine::World& world) {
    if (CloudSaveOn()) {
        MarkOption(world, OPTION::CLOUD);
        return;
    }
    // The answer callbacks keep this plain pointer, so the world must still exist when one of them
    // runs.
    engine::World* where = &world;
    MyFramework::ScreenMessage::Message(
        kCloudQuestion, kYes,
        [where] {
            // Stored before marking, since `Current` reads this preference.
            MyFramework::MyPlayerPrefs::SetBool(kCloudSaveKey, true);
            MarkOption(*where, OPTION::CLOUD);
            ChastiTelaScene::EnableCloudSaveWait();  // signs in and reads the cloud, behind its waiting box
        },
        kNo, [where] { MarkOption(*where, OPTION::CLOUD); });
}

void SettinsGex::DisableCloudSave(engine::World& world) {
    ChastiTelaScene::DisableCloudSave();
    MarkOption(world, OPTION::CLOUD);
}

}  // namespace vantrel
