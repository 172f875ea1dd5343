#pragma once
/// CubeC ("cube control"): the controller behind the action controls of the editor's part panel.
/// One instance sits on the editor's main camera and registers itself as `CubeC::cubeC` when it
/// is created. It deletes the selected part with its mirrored twin (refunding the part's DNA to
/// the editor's free DNA), drives the size and extra-rotation sliders of the selected part, owns
/// the two body sliders (segment width and body length, whose handlers belong to the body
/// shaper), shows the account's DNA-points balance and moves DNA points from that balance into
/// the edited creature after a confirmation box.
///
/// Slider values run 0..255. Money: "DNA" is the edited creature's free DNA (`Spauwn::dnk`),
/// "DNA points" the account's balance in the ledger (`MainData::bd`, changed only through
/// `MainData::ABd`, which refuses to overdraw). Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include "creature/model/creature_record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel::editor {

class Cube;
class Svoictva;

class CubeC : public engine::Component {
public:
    /// The instance of the open editor; empty when no editor scene is open.
    static inline engine::Ref<CubeC> cubeC;
    /// The first child of the part last taken from the catalogue (written by the catalogue preview).
    static inline engine::Ref<engine::Object> obj;
    /// The part last taken from the catalogue (written by the catalogue preview).
    static inline engine::Ref<engine::Object> obj0;

    /// The part-properties panel "PanelChar"; its `obj` is the selected part (found at start).
    engine::Ref<Svoictva> sv;
    /// Size of the selected part, 0..255; handler `Razmer`.
    engine::Ref<engine::ui::Slider> sliderObjSize;
    /// Extra rotation of the selected part, 0..255; handler `Povorot`.
    engine::Ref<engine::ui::Slider> sliderObjPov;
    /// Width of the selected body segment, 0..255 (handler: the body shaper's `Shirina`).
    engine::Ref<engine::ui::Slider> sliderShirinaCreature;
    /// Body length, 0..255 (handler: the body shaper's `Dlina`).
    engine::Ref<engine::ui::Slider> sliderDlCreature;
    /// The root under which the placed parts live.
    engine::Ref<engine::Object> main;
    /// Shows the account's DNA-points balance.
    engine::Ref<engine::ui::Text> textRotActive;
    /// Shows the creature's free DNA in the transfer panel.
    engine::Ref<engine::ui::Text> poisDamText;
    /// The DNA-transfer panel.
    engine::Ref<engine::Object> info;
    /// Objects hidden while the transfer panel is open (empty entries allowed).
    std::vector<engine::Ref<engine::Object>> toDelete;
    /// The creature that receives transferred DNA (set by `ViewStats`).
    std::optional<Creature> creature;
    /// Arms `Delete`: set by the upgrade panel's delete path and by `DeleteAll`, cleared by `Delete`.
    bool viewButt = false;

    /// Deletes the selected part and its twin, refunding a bought part's DNA (needs `viewButt`).
    void Delete();
    /// Deletes every placed main part, one mirrored pair at a time.
    void DeleteAll();
    /// Size slider handler: scales the selected part and its twin to (b / 255 + 0.5) x 0.4 x icon scale.
    void Razmer(float value);
    /// Extra-rotation slider handler: -30..+30 degrees, snapping to 0 within 5 degrees.
    void Povorot(float value);
    /// Moves the part-properties panel out of view.
    static void HideInterfase();
    /// Opens the DNA-transfer panel for `creature0` (only when the current planet has a stored creature).
    void ViewStats(const Creature& creature0);
    /// Closes the DNA-transfer panel.
    void HideHobotok();
    /// Shows (`b`) or hides every live object of `toDelete`.
    void DeleteBElec(bool b);
    /// Changes the DNA-points balance by `dd` (a debit larger than the balance is refused) and
    /// shows the result; returns whether the ledger booked it.
    bool CHangePosition(std::int32_t dd);
    /// The same, also booking `dd` to a ledger counter: `index` < 0 to `dataA`, else to
    /// `dataI[index]`; an `index` outside `dataI` is refused and logged.
    static bool CHangePosition0(std::int32_t dd, std::int32_t index);
    /// Transfers `n` DNA points from the balance to the creature, after a confirmation box.
    void SetTestPartLevel(std::int32_t n);
    /// Opens the transfer panel for the current planet's creature (the editor's DNA button).
    void ViewAddDnaPanel();

    /// The size slider value that shows a part of `scaleZ` with `iconScale`.
    static float SizeSliderOf(float scaleZ, float iconScale);
    /// The rotation slider value that shows an extra rotation `pow` (degrees).
    static float RotationSliderOf(float pow);

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    /// Carries out a confirmed transfer of `n` points when the balance still was `expected`.
    void ConfirmTransfer(std::int32_t n, std::int32_t expected);
    static void ShowBalance(std::int32_t shown);
    static void Click();
};

/// Round half to even of a slider value, taken modulo 256 (the byte the sliders stand for).
std::int32_t SliderByte(float value);

}  // namespace vantrel::editor
