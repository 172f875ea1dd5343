// The part panel's actions:
//
//   1. Deleting parts (Delete, DeleteAll)
//   2. Size and extra rotation of the selected part (Razmer, Povorot)
//   3. The panel out of view (HideInterfase)
//   4. The DNA-points balance and the transfer into the creature
#include "editor/panels/part_panel_controller.h"

#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/fade_panel.h"
#include "framework/ui-effects/message_box.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel::editor {

namespace {

// The two slider mappings pivot on 127.5, half of 255: there the size factor is exactly 1 and the
// extra rotation exactly 0 degrees. A change to these numbers must reach both the handlers
// (`Razmer`, `Povorot`) and their inverses (`SizeSliderOf`, `RotationSliderOf`), or a refilled
// panel shows values its part does not have.
constexpr float kSliderMax = 255.0f;
constexpr float kSliderMiddle = 127.5f;
constexpr float kIconScaleShare = 0.4f;
constexpr float kRotationRange = 60.0f;
constexpr float kRotationHalf = 30.0f;
/// Extra rotations closer to straight than this snap to straight.
constexpr float kRotationSnap = 5.0f;
constexpr float kSlideOut = 500.0f;

/// The confirmation box's texts, held scrambled; the box turns them back into text keys.
constexpr auto kTransferQuestion = MyFramework::ObfuscatedKeyRule::Encode("Перевести очки ДНК существу?");
constexpr auto kTransferConfirm = MyFramework::ObfuscatedKeyRule::Encode("Перевести");

// The scene is reached through the registered controller, so without one nothing is drawn, though
// `Spauwn::dnk` keeps its value.
void ShowFreeDna() {
    const std::string shown = std::to_string(Spauwn::dnk);
    if (CubeC::cubeC) {
        if (engine::Ref<engine::Object> text = CubeC::cubeC->GetWorld().Find("DNK"))
            if (engine::Ref<engine::ui::Text> label = text->GetComponent<engine::ui::Text>()) label->SetText(shown);
    }
}

}  // namespace

std::int32_t SliderByte(float value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(double(value));
    // Clamping before the cast keeps huge values inside the integer's range.
    const auto whole = static_cast<std::int64_t>(std::clamp(rounded, -1e9, 1e9));
    // The second modulo lifts negative remainders into 0..255: -1 gives 255, and 256 wraps to 0
    // instead of stopping at 255.
    return static_cast<std::int32_t>(((whole % 256) + 256) % 256);
}

float CubeC::SizeSliderOf(float scaleZ, float iconScale) {
    if (iconScale == 0.0f) return kSliderMiddle;
    return (scaleZ / kIconScaleShare / iconScale - 0.5f) * kSliderMax;
}

// Inverse of `Povorot`: -30 degrees gives 0, 0 gives 127.5 and 15 gives 191.25.
float CubeC::RotationSliderOf(float pow) { return (pow + kRotationHalf) / kRotationRange * kSliderMax; }

void CubeC::OnCreated() { cubeC = engine::Ref<CubeC>(this); }

void CubeC::OnStart() {
    if (engine::Ref<engine::Object> panel = GetWorld().Find("PanelChar")) sv = panel->GetComponent<Svoictva>();
}

void CubeC::OnDestroyed() {
    // Clears the registration only if it still names this instance, so a controller created before
    // the old one goes is not unregistered by it.
    if (cubeC.TryGet() == this) cubeC.Reset();
}

void CubeC::Click() { MyFramework::GameConstants::PlayPressButtonSound(); }

// ---- 1. Deleting parts

void CubeC::Delete() {
    Click();
    // One arming allows one deletion: the flag drops before anything else happens, so a repeated
    // click on a closing dialog refunds nothing twice.
    if (!viewButt) return;
    viewButt = false;
    if (engine::Ref<engine::Object> dialog = GetWorld().Find("DeleteB")) {
        if (engine::Ref<MyFramework::ViewImages> fade = dialog->GetComponent<MyFramework::ViewImages>()) fade->Hide();
        else dialog->SetActive(false);
    }
    if (!sv || !sv->obj) return;
    Cube& part = *sv->obj;
    if (part.buying) {
        part.Velichin(false);
        Spauwn::dnk += ChastiTela::CalculateDnk(part);
    }
    ShowFreeDna();
    // The twin is taken while the part is still intact; both are needed below for ending overlaps
    // and for destruction.
    engine::Ref<Cube> twin = part.childCube;
    HideInterfase();

    part.DietCounts(false);

    // The pair's overlaps end as if the contacts had ended.
    if (part.glav) {
        // Walks a copy of the list, so the exit handlers may change the original while the loop
        // runs. A main part uses its own overlaps and box; a mirrored one uses those of its twin.
        for (const engine::Ref<Cube>& other : std::vector<engine::Ref<Cube>>(part.triggerCount))
            if (other && part.box) other->OnTriggerExit(*part.box);
    } else if (twin) {
        for (const engine::Ref<Cube>& other : std::vector<engine::Ref<Cube>>(twin->triggerCount))
            if (other && twin->box) other->OnTriggerExit(*twin->box);
    }
    if (twin) GetWorld().Destroy(twin->GetObject());
    GetWorld().Destroy(part.GetObject());
}

void CubeC::DeleteAll() {
    if (!main || !sv) return;
    for (const engine::Ref<Cube>& part : main->GetComponentsInChildren<Cube>()) {
        // Twins are skipped because `Delete` removes them with their main part; parts already on
        // their way out are skipped so they are not refunded again.
        if (!part || !part->glav || part->GetObject().BeingDestroyed()) continue;
        sv->obj = part;
        // `Delete` works on the panel's selection and disarms itself, so both are set anew for
        // each pair.
        viewButt = true;
        Delete();
    }
}

// ---- 2. Size and extra rotation

void CubeC::Razmer(float value) {
    if (!sv || !sv->obj) return;
    Cube& part = *sv->obj;
    const float b = float(SliderByte(value));
    // Byte 0 gives half the normal size and 255 one and a half times: with an icon scale of 2 the
    // scale runs from 0.4 to 1.2.
    const float s = (b / kSliderMax + 0.5f) * part.iconScale * kIconScaleShare;
    part.GetObject().transform.SetLocalScale(glm::vec3(s));
    if (part.childCube) part.childCube->GetObject().transform.SetLocalScale(glm::vec3(s));
    part.chastUpdate = true;
}

void CubeC::Povorot(float value) {
    if (!sv || !sv->obj) return;
    Cube& part = *sv->obj;
    const float b = float(SliderByte(value));
    float angle = b / kSliderMax * kRotationRange - kRotationHalf;
    // Whole bytes never hit 0 degrees exactly (127 gives about -0.12, 128 about +0.12), so
    // straight is reached only through this snap, which covers bytes 107 to 148.
    if (std::abs(angle) < kRotationSnap) {
        // Set silently: the slider must not call this handler again from inside it.
        if (sliderObjPov) sliderObjPov->SetValueWithoutNotify(kSliderMiddle);
        angle = 0.0f;
    }
    part.pow = angle;
    if (!part.child && part.GetObject().Children().size() > 0) part.child = part.GetObject().Children()[0]->SelfRef();
    if (part.childCube) part.childCube->pow = angle;
    part.chastUpdate = true;
}

// ---- 3. The panel out of view

void CubeC::HideInterfase() {
    // Only the targets change here; `Svoictva::OnFrame` eases the widgets towards them in later
    // frames and, as `pos.x` is no longer 0, sends the preview frame away too.
    Svoictva::posC = Svoictva::pos0 - glm::vec3(kSlideOut, 0.0f, 0.0f);
    Svoictva::pos = {kSlideOut, 0.0f, 0.0f};
    Svoictva::posSlM -= glm::vec3(kSlideOut, 0.0f, 0.0f);
}

// ---- 4. The DNA-points balance and the transfer

void CubeC::ShowBalance(std::int32_t shown) {
    if (cubeC && cubeC->textRotActive) cubeC->textRotActive->SetText(std::to_string(shown));
}

bool CubeC::CHangePosition(std::int32_t dd) {
    MainData& ledger = SavesManager::mainData();
    const std::int32_t before = ledger.GetBd();
    bool booked = false;
    // A `dd` of 0 books nothing and just redraws the balance, which `ViewStats` relies on. A debit
    // from an empty balance is dropped without a log line.
    if (dd > 0 || (dd < 0 && before > 0)) {
        booked = ledger.ABd(dd);
        if (!booked) platform::LogInfo("editor", "DNA points: a debit of " + std::to_string(-dd) + " is more than the balance");
    }
    // What is shown is what the ledger holds: a refused debit leaves the balance as it was.
    ShowBalance(ledger.GetBd());
    return booked;
}

bool CubeC::CHangePosition0(std::int32_t dd, std::int32_t index) {
    MainData& ledger = SavesManager::mainData();
    // Checked before any booking, so a bad index cannot change the balance without its counter.
    if (index >= 0 && std::size_t(index) >= ledger.dataI.size()) {
        platform::LogWarning("editor", "DNA points: no counter " + std::to_string(index) + "; nothing booked");
        return false;
    }
    const std::int32_t before = ledger.GetBd();
    bool booked = false;
    if (dd > 0 || (dd < 0 && before > 0)) {
        // Held across the balance and its counter, so other holders of this lock see both changed
        // or neither. The counter takes `dd` with its sign and moves only if the ledger booked it.
        std::lock_guard lock(ledger.lockObject);
        booked = ledger.ABd(dd);
        if (booked && index < 0) {
            ledger.dataA += dd;
            MyFramework::MyPlayerPrefs::SetInt("dataA", ledger.dataA);
        } else if (booked) {
            ledger.dataI[std::size_t(index)] += dd;
            SaveArray(0, "dataI", ledger.dataI);
        }
    }
    ShowBalance(ledger.GetBd());
    return booked;
}

void CubeC::ViewStats(const Creature& creature0) {
    if (!SavesManager::HasCreature(SavesManager::GetPlanet())) return;
    creature = creature0;
    CHangePosition(0);
    if (poisDamText) poisDamText->SetText(std::to_string(Spauwn::dnk));
    DeleteBElec(false);
    if (info) info->SetActive(true);
}

void CubeC::ViewAddDnaPanel() {
    Click();
    const std::int32_t planet = SavesManager::GetPlanet();
    if (!SavesManager::HasCreature(planet)) {
        if (!AllObjects::allObjects || !AllObjects::allObjects->SaveCreature(planet, true)) {
            MyFramework::ScreenMessage::Message("Невозможно сохранить", "Назад", {});
            return;
        }
        // The save's own success report is not enough: the panel opens only once the store really
        // lists the creature.
        if (!SavesManager::HasCreature(planet)) return;
    }
    ViewStats(SavesManager::LoadCreature(planet, false));
}

void CubeC::HideHobotok() {
    Click();
    DeleteBElec(true);
    if (info) info->SetActive(false);
}

void CubeC::DeleteBElec(bool b) {
    for (const engine::Ref<engine::Object>& object : toDelete)
        if (object) object->SetActive(b);
}

void CubeC::SetTestPartLevel(std::int32_t n) {
    Click();
    const std::int32_t hp = SavesManager::mainData().GetBd();
    if (n <= 0 || hp - n < 0) return;
    // The box can outlive the editor scene; the callback checks this reference and does nothing
    // once the controller is gone.
    engine::Ref<CubeC> self(this);
    MyFramework::ScreenMessage::Message(kTransferQuestion, kTransferConfirm,
                                        [self, n, hp] {
                                            if (self) self->ConfirmTransfer(n, hp);
                                        },
                                        "Назад", {});
    MyFramework::ScreenMessage::needClearAfterAction = true;
}

void CubeC::ConfirmTransfer(std::int32_t n, std::int32_t expected) {
    MainData& ledger = SavesManager::mainData();
    if (ledger.GetBd() == 0 || !creature) return;
    // The balance may have changed while the box was open: move nothing it cannot cover.
    if (ledger.GetBd() < n) {
        platform::LogInfo("editor", "DNA points: the balance fell below the transfer while it waited");
        ShowBalance(ledger.GetBd());
        return;
    }
    // The debit comes first, so points never exist in both places. With a balance of 80 and a
    // transfer of 50, the ledger drops to 30; if the creature's DNA does not rise by exactly 50,
    // the refund below restores 80.
    if (!CHangePosition(-n)) return;
    if (ledger.GetBd() != expected - n)
        platform::LogInfo("editor", "DNA points: the balance changed while the transfer waited; it moves all the same");
    const std::int32_t before = creature->statistic.dnk;
    SavesManager::AddDNKCreature(*creature, 0, n, SavesManager::DnaSource::Balance, 0, false);
    if (creature->statistic.dnk - before != n) {
        // A creature that may not play fully takes nothing: the points go back to the account.
        creature->statistic.dnk = before;
        ledger.ABd(n);
        ShowBalance(ledger.GetBd());
        platform::LogInfo("editor", "DNA points: the creature cannot take them; the balance is refunded");
        return;
    }
    // Saved only after the credit is confirmed; the editor's free DNA then rises by the same
    // amount, and both displays follow.
    SavesManager::SaveCreatue(*creature, creature->planet);
    Spauwn::dnk += n;
    if (poisDamText) poisDamText->SetText(std::to_string(Spauwn::dnk));
    ShowFreeDna();
}

}  // namespace vantrel::editor
