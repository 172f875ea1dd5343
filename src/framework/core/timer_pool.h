#pragma once
/// TimerPool: runs a chain of actions after a delay, each followed by polling of its own
/// completion test, on a temporary object "Timer" that removes itself when the chain is done.
/// `Start` while a pool runs extends its chain (its waiting time stays). All waits are game time
/// and follow the time scale. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <functional>
#include <vector>

namespace MyFramework {

class TimerPool final : public engine::Component {
public:
    using Action = std::function<void()>;
    /// Answers true while the action is still busy (poll again), false once it is done.
    using Condition = std::function<bool()>;

    static engine::Ref<TimerPool> timerPool;

    /// Adds to the running pool, or makes a new one that starts after `time` seconds.
    static void Start(Action act, Condition finalAct, float time);

    void StartTimer(Action act, Condition finalAct, float time);
    void Add(Action act, Condition finalAct);

    std::vector<Action> actions;
    std::vector<Condition> finalAction;
    float time = 0;
    /// Seconds between two polls.
    float delta = 1;

private:
    engine::Task Run();
};

}  // namespace MyFramework
