#pragma once
/// The editor's two menu levels. A tab (`Category0`) shows one content group; a second-level
/// button (`Category`) opens one panel of it: a part ring, a texture ring, the body parameters or
/// a colour category. The panel opened last is parked (`kParked`, and inactive) when another opens, and the
/// selection frames "Plashka2" (tabs) and "Plashka3" (second level) move to the button pressed.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/image.h"

#include <cstdint>
#include <vector>

namespace vantrel::editor {

class RotetionC;
class Category0;

/// Category: a second-level button.
class Category : public engine::Component {
public:
    static constexpr const char* kFrameName = "Plashka3";
    /// The scene objects whose ring rotators `RotationOff` stops.
    static constexpr const char* kRotatorNames[3] = {"ButtonCv", "ButtonMv", "ButtonRot"};

    /// The panel opened last, the frame "Plashka3", and the colour category opened last.
    static inline engine::Ref<engine::Object> oldObj;
    static inline engine::Ref<engine::Object> plashka;
    static inline engine::Ref<Category> lalstCat;

    /// Its panel, and the panels hidden when it opens.
    engine::Ref<engine::Object> obj;
    std::vector<engine::Ref<engine::Object>> panels;
    /// The ring rotator.
    engine::Ref<RotetionC> rot;
    /// Its tab.
    engine::Ref<Category0> category0;
    /// Material slot a colour category opens.
    std::int32_t cvet = 0;
    /// Opens the body colour picker / the part colour picker.
    bool b1 = false;
    bool b2 = false;
    /// Scene references (not read).
    engine::Ref<engine::Object> teloColor, chastColor;

    /// A ring or colour panel.
    void Butt();
    /// A colour category.
    void CvetButt();
    /// The body parameter panel.
    void ButtPar();
    /// The part contour slider takes the selected part's contour.
    void SetNewCont();

    /// Shows the body picker (b1), the part picker (b2) or neither.
    static void SetActiveColor(bool b1, bool b2);
    /// Stops the rotators of the rings.
    static void RotationOff();

    void OnStart() override;

private:
    void Open(engine::Object& panel);
    void FrameScale(float scale);
};

/// Category0: a first-level tab.
class Category0 : public engine::Component {
public:
    static constexpr const char* kFrameName = "Plashka2";
    static constexpr const char* kContentName = "ContentChasti";

    /// The tab content opened last, and the frames "Plashka2" and "Plashka3".
    static inline engine::Ref<engine::Object> oldObj;
    static inline engine::Ref<engine::Object> plashka;
    static inline engine::Ref<engine::Object> plashka3;

    /// Its content, the panels hidden when it opens, its icon.
    engine::Ref<engine::Object> obj;
    std::vector<engine::Ref<engine::Object>> panels;
    engine::Ref<engine::ui::Image> image;
    std::int32_t cvet = 0;
    /// "ContentChasti", found at start.
    engine::Ref<engine::Object> panel;

    void Butt();
    void CvetButt();
    /// Scales the tab's parent by f and its icon by 1.2 f.
    void Resize(float f);

    void OnStart() override;

private:
    void FindFrames();
};

/// ResizeRedactorButton: enlarges a tab group and takes five objects out of sight.
class ResizeRedactorButton : public engine::Component {
public:
    engine::Ref<Category0> tr;
    engine::Ref<engine::Object> t1, t2, t3, t4, t5;

    void Resize();
};

}  // namespace vantrel::editor
