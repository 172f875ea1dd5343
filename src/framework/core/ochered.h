#pragma once
/// Ochered ("queue"): spreads the per-frame work of many world objects over frames. Objects sit
/// in three circular queues and each frame serves only a slice of each: about a third of the mob
/// movers, one eye and one other pooled object. A turn is one `ScriptUpdate` call; its answer
/// says whether the turn was spent (true) or passes at once to the next object (false). One call
/// visits at most 21 entries, so objects that pass or have gone cannot stall a frame. An object
/// whose scene object is gone or inactive (itself, not its parents) drops out at its turn; an
/// exception from its update is logged and the queue goes on with the others.
///
/// One `Ochered` component lives in each game scene (on the main camera) and is the static
/// `ochered` while enabled. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace MyFramework {

/// IOchered ("I-queue"): an object served by the update queue.
class IOchered {
public:
    virtual ~IOchered() = default;
    /// This object's periodic work; true ends the queue's turn for this frame.
    virtual bool ScriptUpdate() = 0;
    /// Called every time the object is added to a queue (also when already queued).
    virtual void ResetObject() = 0;
    /// The scene object it belongs to; an empty reference means it is gone.
    virtual engine::Ref<engine::Object> gameObjectScript() = 0;
};

/// OcheredContaner ("queue container"): one circular queue.
class OcheredContaner {
public:
    static constexpr int kLastVisit = 20;

    /// Appends `obj` unless it is already queued; either way calls its `ResetObject`. An object
    /// that is a component is held by a weak reference and drops out once destroyed.
    void Add(IOchered& obj);
    /// Removes the first occurrence; the serving position stays.
    void Remove(IOchered& obj);
    int Count() const { return static_cast<int>(ioch.size()); }
    /// Serves the queue once, visits numbered from `indexIteration` up to 20.
    void UpdateNext(int indexIteration);

    int index = 0;

private:
    struct Entry {
        IOchered* object;
        engine::Ref<engine::Component> component;  // empty for objects that are not components
        bool isComponent;
        bool Gone() const { return isComponent && !component; }
    };

    bool Serveable(Entry& entry);

    std::vector<Entry> ioch;
};

class Ochered final : public engine::Component {
public:
    static engine::Ref<Ochered> ochered;

    /// The share of `botMove` served each frame.
    static constexpr float kMoverShare = 0.3333f;

    OcheredContaner botMove;
    OcheredContaner glaz;  // "eyes"
    OcheredContaner otherObjects;

    void OnEnable() override;
    void OnFrame() override { Update(); }

    /// The frame slice; the match's clean-up also calls it many times in a row.
    void Update();
};

/// Stores itself in `objects` when created; nothing reads it.
class Objects final : public engine::Component {
public:
    static engine::Ref<Objects> objects;
    void OnCreated() override;
};

/// A marker component of the queue's scene set-up; it has no behaviour.
class OcheredScripts final : public engine::Component {};

}  // namespace MyFramework
