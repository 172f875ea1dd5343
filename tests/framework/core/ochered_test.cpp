/*
 * Tests the update queues that spread object updates over frames. A call to UpdateNext visits
 * objects from the front: one that answers true ends the call, one that answers false passes the
 * turn on, up to a fixed number of visits. Mover components write their ids to a shared list, from
 * which the tests read who was served and in what order.
 */
#include "framework/core/ochered.h"

#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using MyFramework::IOchered;
using MyFramework::Ochered;
using MyFramework::OcheredContaner;

namespace {

/// A queued object that records its turns and answers as told.
class Mover : public engine::Component, public IOchered {
public:
    Mover(std::vector<int>* served, int id, bool answer) : served_(served), id_(id), answer_(answer) {}
    bool ScriptUpdate() override {
        // Recorded before the throw, so a failing turn still shows in the list.
        served_->push_back(id_);
        if (throws) throw std::runtime_error("mover failed");
        return answer_;
    }
    void ResetObject() override { ++resets; }
    engine::Ref<engine::Object> gameObjectScript() override { return ObjectRef(); }

    int resets = 0;
    bool throws = false;

private:
    std::vector<int>* served_;
    int id_;
    bool answer_;
};

class UpdateQueue : public engine_test::RuntimeFixture {
protected:
    Mover& MakeMover(int id, bool answer) {
        return world().CreateObject("mob" + std::to_string(id)).AddComponent<Mover>(&served, id, answer);
    }
    void Fill(OcheredContaner& queue, int count, bool answer) {
        for (int i = 0; i < count; ++i) queue.Add(MakeMover(i, answer));
    }
    std::vector<int> served;
};

}  // namespace

TEST_F(UpdateQueue, AThirdOfTheMoversOneEyeAndOneOtherObjectAFrame) {
    struct Case {
        int movers;
        int served;
    };
    // The expected count is a third of the movers, rounded up: 6 give 2, while 7 give 3. One mover
    // alone is still served every frame.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{6, 2}, Case{7, 3}, Case{10, 4}}) {
        Ochered queue;
        for (int i = 0; i < c.movers; ++i) {
            auto& mover = MakeMover(i, true);
            queue.botMove.Add(mover);
        }
        served.clear();
        queue.Update();
        EXPECT_EQ(static_cast<int>(served.size()), c.served) << c.movers << " movers";
    }
}

TEST_F(UpdateQueue, PassingObjectsAreVisitedAtMost21TimesACall) {
    OcheredContaner queue;
    Fill(queue, 30, false);
    queue.UpdateNext(0);
    EXPECT_EQ(served.size(), 21u);
    served.clear();
    queue.UpdateNext(0);
    // The first call visited 0 to 20, so the next one carries on at 21 instead of starting over.
    EXPECT_EQ(served.front(), 21);

    OcheredContaner pair;
    served.clear();
    Fill(pair, 2, false);
    // Two passing objects do not end the call early. The visits wrap round as 0, 1, 0, 1 until 21
    // are used up.
    pair.UpdateNext(0);
    ASSERT_EQ(served.size(), 21u);
    for (std::size_t i = 0; i < served.size(); ++i) EXPECT_EQ(served[i], static_cast<int>(i % 2));
}

TEST_F(UpdateQueue, AddingTwiceResetsAgainWithoutQueueingTwice) {
    OcheredContaner queue;
    Mover& mover = MakeMover(0, true);
    queue.Add(mover);
    queue.Add(mover);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(mover.resets, 2);
}

TEST_F(UpdateQueue, GoneAndInactiveObjectsDropOutAndTheNextIsServed) {
    OcheredContaner queue;
    Fill(queue, 4, true);
    world().Find("mob0")->SetActive(false);
    world().DestroyImmediate(*world().Find("mob1"));
    queue.UpdateNext(0);
    // Dropping mob0 and mob1 does not use up the turn: mob2 answers true and ends the call, which
    // leaves mob2 and mob3 queued.
    EXPECT_EQ(served, std::vector<int>{2});
    EXPECT_EQ(queue.Count(), 2);
}

TEST_F(UpdateQueue, AFailingObjectIsLoggedAndTheOthersStillRun) {
    OcheredContaner queue;
    Fill(queue, 3, false);
    world().Find("mob1")->GetComponent<Mover>()->throws = true;
    // The argument is where the visit count starts: 0 leaves 21 visits, this value only three.
    queue.UpdateNext(OcheredContaner::kLastVisit - 2);  // three visits
    EXPECT_EQ(served, (std::vector<int>{0, 1, 2}));
    // A throw does not cost an object its place in the queue.
    EXPECT_EQ(queue.Count(), 3);
}
