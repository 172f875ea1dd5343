// The games-service sign-in that names the cloud records, and the leaderboard statistics.
#include "storage/cloud/cloud.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/core/my_corutine.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"

namespace vantrel {
namespace {

using Main = Cloud::AutentificationMainResult;

// Cloud keeps its service and sign-in in static state, so each test ends by resetting both;
// otherwise one test's signed-in player would still be there in the next.
class GamesSignIn : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        ScratchStore::SetUp();
        MyFramework::MyCorutine::Init();
    }
    void TearDown() override {
        Cloud::Reset();
        Cloud::SetService(nullptr);
        ScratchStore::TearDown();
    }
    // Starts a sign-in and runs the queued coroutines on this thread until the answer arrives. It
    // gives up after 2000 rounds of 2 ms, at least 4 seconds, and then returns an empty optional,
    // which fails the callers' comparisons.
    std::optional<Main> SignIn(bool useManual) {
        std::optional<Main> result;
        Cloud::StartAutentification([&](Main answer) { result = answer; }, useManual);
        for (int i = 0; i < 2000 && !result; ++i) {
            MyFramework::MyCorutine::RunQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }
};

TEST_F(GamesSignIn, TheCloudIdIsThePrefixedServiceIdWithOnlyLettersAndDigits) {
    EXPECT_EQ(Cloud::CleanPlayerId("a.b-c"), "gpg_a_b_c");
    EXPECT_EQ(Cloud::CleanPlayerId("Z9"), "gpg_Z9");
}

TEST_F(GamesSignIn, ACancelledSilentSignInTriesTheBoxOnlyWhenAllowedAndOnlyOnce) {
    auto service = std::make_shared<platform::LocalGamesService>();
    int boxes = 0;
    // The box answers at once with a refusal and counts how often it was shown.
    service->SetSignInBox([&boxes](const std::function<void(bool)>& answer) {
        ++boxes;
        answer(false);
    });
    Cloud::SetService(service);
    EXPECT_EQ(SignIn(false), Main::Error);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(SignIn(true), Main::Error);
    EXPECT_EQ(boxes, 1) << "the interactive attempt, cancelled, is not tried again";
    EXPECT_EQ(Cloud::PlayerId(), "");

    service->SetSignInBox([](const std::function<void(bool)>& answer) { answer(true); });
    EXPECT_EQ(SignIn(true), Main::Already);
    EXPECT_EQ(Cloud::PlayerId(), Cloud::CleanPlayerId(service->PlayerId()));
    // Signed in already: the answer comes within the call.
    std::optional<Main> atOnce;
    // The queue is not run here, so an answer that was only queued would leave atOnce empty.
    Cloud::StartAutentification([&](Main answer) { atOnce = answer; }, false);
    EXPECT_EQ(atOnce, Main::Already);
}

TEST_F(GamesSignIn, StatisticsAreStoredAndReportedAtEveryTenthValue) {
    auto service = std::make_shared<platform::LocalGamesService>();
    Cloud::SetService(service);
    ASSERT_EQ(SignIn(true), Main::Already);
    MainData& ledger = SavesManager::mainData();
    // Statistic 0 counts calls and ignores the value 123: nine calls store 9 and report nothing,
    // and the tenth makes 10, which is reported.
    for (int i = 0; i < 9; ++i) Cloud::Add(0, 123);
    EXPECT_EQ(ledger.l[0], 9);
    EXPECT_TRUE(service->Scores().empty());
    Cloud::Add(0, 123);
    EXPECT_EQ(service->Scores().at(0), 10);

    // Statistic 3 keeps the largest value given. 20 and 30 are multiples of ten and reach the
    // service, while 25 is only stored.
    Cloud::Add(3, 20);
    EXPECT_EQ(service->Scores().at(3), 20);
    Cloud::Add(3, 25);
    EXPECT_EQ(ledger.l[3], 25);
    EXPECT_EQ(service->Scores().at(3), 20) << "25 is no tenth value";
    Cloud::Add(3, 30);
    EXPECT_EQ(service->Scores().at(3), 30);
    // The service's score is set to 0 first, so finding 30 afterwards proves a new report and not
    // a leftover.
    service->ReportScore(3, 0);
    Cloud::Add(3, 7);  // the maximum stays 30 and is reported again
    EXPECT_EQ(ledger.l[3], 30);
    EXPECT_EQ(service->Scores().at(3), 30);
    // A first value of 1 is not a multiple of ten, so the service gets no entry.
    Cloud::Add(5, 1);
    EXPECT_EQ(service->Scores().count(5), 0U);
}

}  // namespace
}  // namespace vantrel
