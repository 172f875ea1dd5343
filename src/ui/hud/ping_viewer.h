#pragma once
/// PingViewer: the round-trip time of the online session in a corner of the match: "Ping: N ms",
/// N the average of the room session's first connection. Outside a session the line keeps what
/// it showed last. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

class PingViewer : public engine::Component {
public:
    /// The line it writes.
    engine::Ref<engine::ui::Text> ping;

    /// The average round trip of the room session in milliseconds, when one is connected.
    static std::optional<std::uint32_t> SessionPing();
    static std::string Line(std::uint32_t milliseconds) { return "Ping: " + std::to_string(milliseconds) + " ms"; }

    void OnFrame() override;
};

}  // namespace vantrel
