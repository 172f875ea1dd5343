#pragma once
/// A switch that is on or off: a click flips it and tells its listeners the new state. The
/// check graphic shows only while it is on. `SetIsOnWithoutNotify` changes it without telling
/// anyone (when a screen shows a stored setting). Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/selectable.h"

#include <vector>

namespace engine::ui {

class Toggle : public Selectable {
public:
    Ref<Graphic> checkmark;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void AddListener(Callback<bool> listener) { listeners.push_back(std::move(listener)); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmitKey() override;

protected:
    void ShowState() override;

private:
    bool isOn = false;
    std::vector<Callback<bool>> listeners;
};

}  // namespace engine::ui
