// The local games service signs in only when asked interactively (or already signed in), and
// not at all when the platform has no account.
#include "platform/services/games_service.h"

#include <gtest/gtest.h>

#include <future>

namespace platform {
namespace {

bool SignIn(LocalGamesService& service, bool interactive) {
    std::promise<bool> result;
    service.SignIn(interactive, [&](bool ok) { result.set_value(ok); });
    return result.get_future().get();
}

TEST(LocalGamesService, SignsInInteractivelyAndStaysSignedIn) {
    LocalGamesService service;
    EXPECT_FALSE(SignIn(service, false)) << "the silent sign-in of a new player fails";
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_TRUE(SignIn(service, true));
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_TRUE(SignIn(service, false));
}

TEST(LocalGamesService, WithoutAnAccountEverySignInFails) {
    LocalGamesService service(false);
    EXPECT_FALSE(SignIn(service, true));
    EXPECT_FALSE(service.IsSignedIn());
}

TEST(LocalGamesService, ScoresAddUpPerBoard) {
    LocalGamesService service;
    service.AddScore(0, 5);
    service.AddScore(0, 7);
    service.AddScore(2, 1);
    EXPECT_EQ(service.Scores(), (std::map<int, std::int64_t>{{0, 12}, {2, 1}}));
}

}  // namespace
}  // namespace platform
