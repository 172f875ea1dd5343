/*
 * Runs an endless task while the eye is visible: wait, close the lids, open them, wait again.
 * `Blink` sets the target angles `cel1` and `cel2`, `MoveLids` turns `ugl1` and `ugl2` towards
 * them frame by frame, and `ApplyLids` writes them to the lid objects. Colouring is separate: it
 * swaps the lids' materials and records the key on the owning part.
 */
#include "creature/materials/creature_animation_blinking.h"

#include "creature/materials/creature_materials.h"
#include "creature/parts/part_of_body.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vantrel {
namespace {

constexpr float kCloseEnough = 0.1f;
constexpr std::size_t kLidKeyIndex = 3;

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

float Random01() {
    static std::minstd_rand generator(20260101u);
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

}  // namespace

void Blinking::Visible() { StartTask(Blink()); }

void Blinking::Invisible() {
    // The task must end first, or a blink in progress would go on turning the lids after they are
    // set open.
    StopAllTasks();
    ugl1.x = 0;
    ugl2.x = -180;
    ApplyLids();
}

void Blinking::ApplyLids() {
    if (up) up->transform.SetLocalEulerAngles(ugl1);
    if (down) down->transform.SetLocalEulerAngles(ugl2);
}

engine::Task Blinking::MoveLids() {
    // Testing the upper lid is enough: both lids have the same 90 degrees to go at the same step,
    // so they arrive together.
    while (std::abs(ugl1.x - cel1) > kCloseEnough) {
        co_await engine::NextFrame();
        float step = speed * float(GetWorld().Time().DeltaTime());
        ugl1.x = MoveTowards(ugl1.x, cel1, step);
        ugl2.x = MoveTowards(ugl2.x, cel2, step);
        ApplyLids();
    }
}

engine::Task Blinking::Blink() {
    for (;;) {
        time0 = 14;
        float t = Random01() + 9;
        time = t;
        // The two waits add up to 14: after t = 9.3 the lids rest 4.7 s, and with a next t of 9.8
        // the eye stays open for 14.5 s between blinks.
        time0 = 14 - t;
        co_await engine::Seconds(t);
        cel1 = cel2 = -90;
        co_await MoveLids();
        cel1 = 0;
        cel2 = -180;
        co_await MoveLids();
        co_await engine::Seconds(time0);
    }
}

void Blinking::SetColor(glm::vec4 col, MaterialCache& materialCache, bool canClear) {
    MaterialCollectionKey key;
    key.texture = 0;
    key.mainColor = key.color = key.color2 = key.conturColor = col;
    key.scale = 1;
    key.contur = 0;
    key.dl = 1;
    key.alpha = 0;
    key.decal = false;
    key.inverseAlpha = false;
    // Asking `Installed` first keeps `Current` from logging an error and installing a fallback;
    // the key is still recorded below.
    if (CreatureMaterials::Installed()) {
        // Only the lids take the skin colour: the eyeball and the pupil under the same object
        // keep their white and their iris.
        auto material = CreatureMaterials::Current().GetMaterial(key, materialCache, canClear);
        for (engine::Object* lid : {up.TryGet(), down.TryGet()}) {
            if (!lid) continue;
            for (const auto& renderer : lid->GetComponentsInChildren<engine::RendererComponent>(true)) renderer->material = material;
        }
    }
    engine::Object* parent = GetObject().Parent();
    engine::Ref<PartOfBody> part = parent ? parent->GetComponent<PartOfBody>() : engine::Ref<PartOfBody>();
    if (!part && parent && parent->Parent()) part = parent->Parent()->GetComponent<PartOfBody>();
    if (!part) return;
    // A record with fewer keys grows to hold the lid's, instead of being written past its end.
    std::vector<MaterialCollectionKey>& keys = part->changeMaterial.materialsKey;
    // With two keys, slots 2 and 3 are filled with copies of key 1, and slot 3 then takes the
    // lid's key.
    if (keys.size() <= kLidKeyIndex) keys.resize(kLidKeyIndex + 1, keys.empty() ? MaterialCollectionKey{} : keys.back());
    keys[kLidKeyIndex] = key;
}

}  // namespace vantrel
