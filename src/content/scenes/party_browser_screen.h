#pragma once
/// The lobby's party browser, over the lobby: a panel with the list of parties (or one party's
/// entries) as a grid of portrait cards, its title, the vote heading of a party's page, help and
/// back; over it the detail view of one creature with its vote buttons and, for creators, the
/// prize panel. `PartysCreatures` and its two companions drive it. Main thread.

namespace engine {
class Object;
}

namespace vantrel::content {

/// Builds the browser on `canvas` (closed) and returns its root.
engine::Object& BuildPartyBrowser(engine::Object& canvas);

}  // namespace vantrel::content
