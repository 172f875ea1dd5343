#pragma once
/// The error thrown when code uses a reference whose target is gone (or was never set).
/// The frame loop catches it like any other exception from a callback, logs it and goes on.

#include <stdexcept>
#include <string>

namespace engine {

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::string& typeName)
        : std::logic_error("use of an empty reference to " + typeName) {}
};

}  // namespace engine
