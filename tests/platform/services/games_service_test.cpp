// The local games service signs in only when asked interactively (or already signed in), and
// not at all when the platform has no account.
#include "platform/services/games_service.h"

#include <gtest/gtest.h>

#include <future>

#include "support/child_process.h"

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

LocalGamesService::SignInOutcome Outcome(LocalGamesService& service, bool interactive) {
    std::promise<LocalGamesService::SignInOutcome> result;
    service.SignIn(interactive, std::function<void(LocalGamesService::SignInOutcome)>(
                                    [&](LocalGamesService::SignInOutcome outcome) { result.set_value(outcome); }));
    return result.get_future().get();
}

TEST(LocalGamesService, TwoInstallsOnOneAccountFolderAreOnePlayer) {
    test_support::ScratchDir folder;
    std::string id;
    std::vector<std::uint8_t> credential;
    {
        LocalGamesService first(true, folder.Path());
        EXPECT_EQ(Outcome(first, false), LocalGamesService::SignInOutcome::Cancelled);
        EXPECT_EQ(first.PlayerId(), "");
        EXPECT_EQ(Outcome(first, true), LocalGamesService::SignInOutcome::Success);
        id = first.PlayerId();
        credential = first.Credential();
    }
    EXPECT_NE(id.find_first_of(".-"), std::string::npos) << id;
    EXPECT_EQ(credential.size(), 32U);
    LocalGamesService second(true, folder.Path());
    EXPECT_EQ(Outcome(second, false), LocalGamesService::SignInOutcome::Success) << "signed in before, so silently now";
    EXPECT_EQ(second.PlayerId(), id);
    EXPECT_EQ(second.Credential(), credential);
}

TEST(LocalGamesService, DecliningTheSignInBoxCancelsAndKeepsThePlayerSignedOut) {
    LocalGamesService service;
    bool accept = false;
    service.SetSignInBox([&](const std::function<void(bool)>& answer) { answer(accept); });
    EXPECT_EQ(Outcome(service, true), LocalGamesService::SignInOutcome::Cancelled);
    EXPECT_FALSE(service.IsSignedIn());
    accept = true;
    EXPECT_EQ(Outcome(service, true), LocalGamesService::SignInOutcome::Success);
    EXPECT_FALSE(service.PlayerId().empty());
    LocalGamesService none(false);
    EXPECT_EQ(Outcome(none, true), LocalGamesService::SignInOutcome::Failed);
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
