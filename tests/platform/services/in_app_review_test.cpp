// The review service answers on its own thread: a flow asked for can be launched once, and the
// launch ends when the player has answered on the sheet.
#include "platform/services/in_app_review.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace platform {
namespace {

TEST(LocalReviewService, ARequestedFlowLaunchesOnceAndEndsWithThePlayersAnswer) {
    LocalReviewService service;
    // Both promises are fulfilled on the service's thread, and the blocking get() on this thread
    // is what makes the test wait for the answer.
    std::promise<std::optional<ReviewInfo>> requested;
    std::promise<std::thread::id> requestThread;
    service.RequestReviewFlow([&](std::optional<ReviewInfo> info, const std::string&) {
        // The thread id is set before the info, so it is already there once the wait for the info
        // ends.
        requestThread.set_value(std::this_thread::get_id());
        requested.set_value(info);
    });
    const std::optional<ReviewInfo> info = requested.get_future().get();
    ASSERT_TRUE(info);
    EXPECT_NE(requestThread.get_future().get(), std::this_thread::get_id()) << "answers come on the service's thread";

    // A promise can be fulfilled only once, so each launch gets its own.
    std::promise<ReviewErrorCode> launched;
    service.LaunchReviewFlow(*info, [&](ReviewErrorCode code) { launched.set_value(code); });
    EXPECT_TRUE(service.SheetShown());
    // The sheet must be down as soon as Answer returns, while the result code comes through the
    // callback and has to be waited for.
    service.Answer(4);
    EXPECT_FALSE(service.SheetShown());
    EXPECT_EQ(launched.get_future().get(), ReviewErrorCode::NoError);
    EXPECT_EQ(service.LastStars(), 4);

    std::promise<ReviewErrorCode> again;
    // The spent info is refused through the callback, with no sheet put up.
    service.LaunchReviewFlow(*info, [&](ReviewErrorCode code) { again.set_value(code); });
    EXPECT_EQ(again.get_future().get(), ReviewErrorCode::InvalidRequest) << "one launch per flow";
    EXPECT_FALSE(service.SheetShown());
    EXPECT_EQ(LocalReviewService::ErrorName(ReviewErrorCode::InvalidRequest), "InvalidRequest");
}

TEST(LocalReviewService, AClosedSheetEndsTheLaunchWithoutStars) {
    LocalReviewService service;
    std::promise<std::optional<ReviewInfo>> requested;
    service.RequestReviewFlow([&](std::optional<ReviewInfo> info, const std::string&) { requested.set_value(info); });
    const auto info = requested.get_future().get();
    std::promise<ReviewErrorCode> launched;
    service.LaunchReviewFlow(*info, [&](ReviewErrorCode code) { launched.set_value(code); });
    // Zero stars stands for closing the sheet: the launch still ends, with PlayerClosedSheet
    // instead of NoError.
    service.Answer(0);
    EXPECT_EQ(launched.get_future().get(), ReviewErrorCode::PlayerClosedSheet);
    EXPECT_EQ(service.LastStars(), 0);
}

}  // namespace
}  // namespace platform
