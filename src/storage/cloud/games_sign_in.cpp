// The games-service side of `Cloud`: the sign-in that names the player's cloud records, the
// leaderboard statistics, and the hooks into the creature store, the ledger and the user ids.
#include <cctype>

#include "framework/core/my_corutine.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud.h"
#include "storage/cloud/cloud_save.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"

namespace vantrel {
namespace {

using Outcome = platform::LocalGamesService::SignInOutcome;
// CleanPlayerId puts this before the cleaned service id and GetPlayerID before the raw one, so the
// two results differ when the id holds other than letters and digits.
constexpr std::string_view kPrefix = "gpg_";
constexpr std::size_t kStatistics = 5;

// Holds null until Service creates a default or SetService installs one; go through Service, which
// never returns the null.
std::shared_ptr<platform::LocalGamesService>& TheService() {
    static std::shared_ptr<platform::LocalGamesService> service;
    return service;
}

/// The signed-in player's cloud id, kept by the sign-in on the main thread.
std::string& SignedInId() {
    static std::string id;
    return id;
}

void OnMainThread(std::function<void()> work) {
    MyFramework::MyCorutine::AddActionInMainThread(std::move(work), MyFramework::MyCorutine::Type::All);
}

using ResultCallback = std::function<void(Cloud::AutentificationMainResult)>;

// The shared result is written before the callback runs, so a callback that reads
// autentificationMainResult sees the new value. An empty callback is allowed.
void Deliver(const ResultCallback& callback, Cloud::AutentificationMainResult result) {
    Cloud::autentificationMainResult = result;
    if (callback) callback(result);
}

/// Success: the id, the secret and the result are published on the main thread together.
void FinishSignIn(const ResultCallback& callback) {
    // The callback is captured by copy because this work runs later, when the caller's reference
    // may be gone. The id and secret are set before Deliver, so the callback can use both at once.
    OnMainThread([callback] {
        auto service = Cloud::Service();
        SignedInId() = Cloud::CleanPlayerId(service->PlayerId());
        MyFramework::Network::CloudSave::SetSecret(service->Credential());
        Deliver(callback, Cloud::AutentificationMainResult::Already);
    });
}

void FailSignIn(const ResultCallback& callback) {
    OnMainThread([callback] { Deliver(callback, Cloud::AutentificationMainResult::Error); });
}

// Ends a sign-in attempt in one of three ways: publish success, try once more by hand, or report
// Error. An exception on the way is logged and becomes Error too, so the caller is not left at
// Wait.
void HandleOutcome(Outcome outcome, Cloud::AuthenticationType type, bool useManual, const ResultCallback& callback) {
    try {
        if (outcome == Outcome::Success) return FinishSignIn(callback);
        if (outcome == Outcome::Cancelled && type != Cloud::AuthenticationType::Manual && useManual) {
            // The retry passes Manual as its type, so a second Cancelled fails the test above and
            // goes to FailSignIn. That limits one attempt to a single manual retry.
            Cloud::Service()->SignIn(true, std::function<void(Outcome)>([useManual, callback](Outcome next) {
                                         HandleOutcome(next, Cloud::AuthenticationType::Manual, useManual, callback);
                                     }));
            return;
        }
        FailSignIn(callback);
    } catch (const std::exception& failure) {
        platform::LogWarning("cloud", std::string("the sign-in failed: ") + failure.what());
        FailSignIn(callback);
    }
}

}  // namespace

// The service is made on first use. After SetService with null, the next call makes a new default
// one.
std::shared_ptr<platform::LocalGamesService> Cloud::Service() {
    auto& service = TheService();
    if (!service) service = std::make_shared<platform::LocalGamesService>();
    return service;
}

void Cloud::SetService(std::shared_ptr<platform::LocalGamesService> service) { TheService() = std::move(service); }

// Both conditions count: the service can be signed in while the kept id is still empty, before the
// work of FinishSignIn has run or after ForgetSignIn. A service that throws counts as not signed
// in.
bool Cloud::IsNeedAuthentication() {
    try {
        return !Service()->IsSignedIn() || SignedInId().empty();
    } catch (const std::exception&) {
        return true;
    }
}

std::string Cloud::PlayerId() { return SignedInId(); }

std::string Cloud::GetPlayerID() { return std::string(kPrefix) + Service()->PlayerId(); }

// Works byte by byte, so "a-1.b" becomes "gpg_a_1_b". The cast to unsigned char is needed because
// std::isalnum is undefined for negative values. An empty id still gives the bare prefix.
std::string Cloud::CleanPlayerId(std::string_view serviceId) {
    std::string id(kPrefix);
    for (const char c : serviceId) id.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return id;
}

// When the player is already known, the callback runs before this returns; otherwise the result
// moves to Wait and a later Deliver replaces it.
void Cloud::StartAutentification(const std::function<void(AutentificationMainResult)>& callback, bool useManual) {
    if (!IsNeedAuthentication()) {
        Deliver(callback, AutentificationMainResult::Already);
        return;
    }
    autentificationMainResult = AutentificationMainResult::Wait;
    try {
        auto service = Service();
        // The service may already have a session whose id was not kept here; publishing it is
        // enough, with no new sign-in.
        if (service->IsSignedIn()) return FinishSignIn(callback);
        service->SignIn(false, std::function<void(Outcome)>([useManual, callback](Outcome outcome) {
                            HandleOutcome(outcome, AuthenticationType::Auto, useManual, callback);
                        }));
    } catch (const std::exception& failure) {
        platform::LogWarning("cloud", std::string("the games service failed: ") + failure.what());
        Deliver(callback, AutentificationMainResult::Error);
    }
}

// Index 3 keeps the highest data seen; the other indexes count calls and ignore data. A counter is
// saved and reported on each tenth step: going from 9 to 10 does both, while 11 to 19 change only
// memory.
void Cloud::Add(std::int32_t i, std::int32_t data) {
    try {
        if (i < 0 || static_cast<std::size_t>(i) >= kStatistics) return;
        MainData& ledger = SavesManager::mainData();
        // Held to the end of the function, so the change, the save and the report all see the same
        // value.
        std::lock_guard guard(ledger.lockObject);
        auto& value = ledger.l[static_cast<std::size_t>(i)];
        bool changed = true;
        if (i == 3) {
            changed = value < data;
            if (changed) value = data;
        } else {
            ++value;
        }
        if (value % 10 != 0) return;
        if (changed) SaveArray(0, "l", ledger.l);
        if (autentificationMainResult == AutentificationMainResult::Already) Service()->ReportScore(i, value);
    } catch (const std::exception& failure) {
        platform::LogWarning("cloud", std::string("a leaderboard statistic was not counted: ") + failure.what());
    }
}

// Only the kept id is cleared; the service keeps its session, so the next StartAutentification can
// publish the id again without signing in.
void Cloud::ForgetSignIn() { SignedInId().clear(); }

// The hooks capture nothing and look up the sign-in state when called, so they can be installed
// before the player signs in.
void Cloud::Attach() {
    SavesManager::SetCloudCreatureSink([](std::span<const std::uint8_t> record, std::int32_t planet, bool isSingle) {
        // An empty record is the signal to delete the cloud copy; it is never stored as a
        // creature.
        if (record.empty()) {
            DeleteCreature(planet, isSingle);
        } else {
            SaveCreature(record, planet, isSingle);
        }
    });
    SavesManager::SetCloudCopies({[](std::int32_t planet, bool isSingle) { return LoadCreature(planet, isSingle); },
                                  [](bool isSingle) { return GetAllCreatures(isSingle); },
                                  [](std::span<const std::uint8_t> record, std::int32_t planet, bool isSingle) {
                                      SaveCreature(record, planet, isSingle);
                                  }});
    MainData::SetCloudSink([](const MainData& ledger) { SaveMainData(ledger); });
    MyFramework::UserID::SetSignedInPlayer([]() -> std::optional<std::string> {
        // The kept id serves only as the signed-in flag; the value returned comes from
        // GetPlayerID. The secret hook below tests the same flag, so id and secret are offered or
        // withheld together.
        if (SignedInId().empty()) return std::nullopt;
        return GetPlayerID();
    });
    MyFramework::UserID::SetSignedInSecret([]() -> std::optional<std::vector<std::uint8_t>> {
        if (SignedInId().empty()) return std::nullopt;
        return Service()->Credential();
    });
}

}  // namespace vantrel
