/*
 * Routes each exception the engine reports to the innermost open expectation scope, or fails the
 * running test if none is open. Scopes chain through one shared pointer, so they must close in
 * reverse order of opening.
 */
#include "support/caught_exceptions.h"

#include "engine/core/caught_exceptions.h"

#include <gtest/gtest.h>

namespace test_support {
namespace {

// Null while no scope is open.
ExpectCaughtExceptions* expecting = nullptr;

}  // namespace

ExpectCaughtExceptions::ExpectCaughtExceptions() : previous_(expecting) { expecting = this; }

ExpectCaughtExceptions::~ExpectCaughtExceptions() { expecting = previous_; }

void InstallCaughtExceptionCheck() {
    engine::SetCaughtExceptionHook([](std::string_view where, std::string_view what) {
        std::string message = std::string(where) + ": " + std::string(what);
        if (expecting != nullptr) {
            expecting->Record(std::move(message));
        } else {
            ADD_FAILURE() << "an exception reached the engine's safety net unexpectedly, in " << message;
        }
    });
}

}  // namespace test_support
