#pragma once
/// LoadStringsToText: put in a scene, it reads the quoted-string table of the chat's system lines
/// when the scene starts, so that the first line shown later does not wait for the file. It looks
/// up each of its keys and drops the answers. A table that cannot be read is one line in the log.
/// Main thread only.

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace MyFramework {

/// TextSetup: one key to look up.
struct TextSetup {
    std::string key;
};

class LoadStringsToText : public engine::Component {
public:
    std::vector<TextSetup> strings;

    void OnStart() override;
};

}  // namespace MyFramework
