/*
 * Serves objects in a circle, with a position that is kept between calls so that each frame
 * resumes where the last one stopped. Entries that have gone are erased only when the position
 * reaches them, so until then they still count towards the number of mover calls per frame.
 */
#include "framework/core/ochered.h"

#include "framework/core/my_debug.h"

#include <algorithm>
#include <cmath>

namespace MyFramework {

engine::Ref<Ochered> Ochered::ochered;
engine::Ref<Objects> Objects::objects;

void OcheredContaner::Add(IOchered& obj) {
    const bool queued = std::any_of(ioch.begin(), ioch.end(), [&](const Entry& entry) { return entry.object == &obj; });
    if (!queued) {
        auto* component = dynamic_cast<engine::Component*>(&obj);
        ioch.push_back({&obj, engine::Ref<engine::Component>(component), component != nullptr});
    }
    obj.ResetObject();
}

void OcheredContaner::Remove(IOchered& obj) {
    auto found = std::find_if(ioch.begin(), ioch.end(), [&](const Entry& entry) { return entry.object == &obj; });
    if (found != ioch.end()) ioch.erase(found);
}

bool OcheredContaner::Serveable(Entry& entry) {
    // This test must come first, because the raw pointer may be used only while the component
    // still exists.
    if (entry.Gone()) return false;
    try {
        const engine::Ref<engine::Object> sceneObject = entry.object->gameObjectScript();
        return sceneObject && sceneObject->ActiveSelf();
    } catch (...) {
        MyDebug::Log("IOch error", MyDebug::LogViewType::Full);
        return false;
    }
}

void OcheredContaner::UpdateNext(int indexIteration) {
    for (int visit = indexIteration;; ++visit) {
        if (ioch.empty()) return;
        if (index >= static_cast<int>(ioch.size())) index = 0;
        Entry& entry = ioch[static_cast<std::size_t>(index)];
        if (Serveable(entry)) {
            // ScriptUpdate may add or remove entries, which can invalidate the Entry reference, so
            // the pointer is copied out first. Moving the position on beforehand means an object
            // that throws is not retried at once.
            IOchered* served = entry.object;
            ++index;
            bool spent = false;
            try {
                spent = served->ScriptUpdate();
            } catch (const std::exception& error) {
                // One object's failure must not stop the queue: log it and serve the next.
                MyDebug::Log(error);
            } catch (...) {
                MyDebug::Log("IOch update failed", MyDebug::LogViewType::Full);
            }
            if (spent || visit >= kLastVisit) return;
        } else {
            // The position stays put, because the following entry slides into the erased place.
            ioch.erase(ioch.begin() + index);
            if (visit >= kLastVisit) return;
        }
    }
}

void Ochered::OnEnable() { ochered = engine::Ref<Ochered>(this); }

void Ochered::Update() {
    const float share = static_cast<float>(botMove.Count()) * kMoverShare;
    // Rounding up gives 10 movers 4 calls (3.333) and 3 movers one (0.9999). An empty queue gives
    // 0 and takes the single-call branch, which returns at once.
    const int calls = static_cast<int>(std::ceil(share));
    if (calls < 2) {
        botMove.UpdateNext(0);
    } else {
        for (int i = 0; i < calls; ++i) botMove.UpdateNext(0);
    }
    glaz.UpdateNext(0);
    otherObjects.UpdateNext(0);
}

void Objects::OnCreated() { objects = engine::Ref<Objects>(this); }

}  // namespace MyFramework
