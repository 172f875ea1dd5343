#pragma once
/// The test harness fails every test in which an exception reaches the engine's safety net
/// (a callback, a task, a scene builder) unless the test says it expects one, with an
/// `ExpectCaughtExceptions` in scope; the scope then counts them.

#include <string>
#include <vector>

namespace test_support {

class ExpectCaughtExceptions {
public:
    ExpectCaughtExceptions();
    ~ExpectCaughtExceptions();
    ExpectCaughtExceptions(const ExpectCaughtExceptions&) = delete;
    ExpectCaughtExceptions& operator=(const ExpectCaughtExceptions&) = delete;

    int Count() const { return static_cast<int>(messages_.size()); }
    /// "where: what" for each one caught, in order.
    const std::vector<std::string>& Messages() const { return messages_; }

    void Record(std::string message) { messages_.push_back(std::move(message)); }

private:
    ExpectCaughtExceptions* previous_;
    std::vector<std::string> messages_;
};

/// Installs the hook; called by the test main.
void InstallCaughtExceptionCheck();

}  // namespace test_support
