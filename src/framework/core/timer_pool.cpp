/*
 * Keeps at most one current pool in `timerPool`: `Start` extends it or creates it, and `Run` walks
 * its two parallel lists by index until none are left.
 */
#include "framework/core/timer_pool.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace MyFramework {

engine::Ref<TimerPool> TimerPool::timerPool;

void TimerPool::Start(Action act, Condition finalAct, float time) {
    if (timerPool) {
        timerPool->Add(std::move(act), std::move(finalAct));
        return;
    }
    engine::Object& object = engine::Runtime::Current().GetWorld().CreateObject("Timer");
    TimerPool& pool = object.AddComponent<TimerPool>();
    timerPool = engine::Ref<TimerPool>(pool);
    pool.StartTimer(std::move(act), std::move(finalAct), time);
}

void TimerPool::StartTimer(Action act, Condition finalAct, float startTime) {
    // Queued before the task starts, so `Run` finds a first action.
    Add(std::move(act), std::move(finalAct));
    time = startTime;
    StartTask(Run());
}

// Empty functions are pushed too, since both lists must keep matching indexes.
void TimerPool::Add(Action act, Condition finalAct) {
    actions.push_back(std::move(act));
    finalAction.push_back(std::move(finalAct));
}

engine::Task TimerPool::Run() {
    co_await engine::Seconds(time);
    // Actions added meanwhile are reached too: the size is read again at every position.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) actions[i]();
        while (true) {
            const bool busy = finalAction[i] ? finalAction[i]() : false;
            // Waits even when the action is already done or has no test, so with `delta` at 1
            // consecutive actions start at least a second apart.
            co_await engine::Seconds(delta);
            if (!busy) break;
        }
    }
    // Cleared before the object is destroyed, so the next `Start` makes a new pool.
    timerPool = nullptr;
    GetWorld().Destroy(GetObject());
}

}  // namespace MyFramework
