#pragma once
/// `PartysCreatures` ("parties' creatures"): the lobby's party browser. Its list page shows the
/// cached parties (`LobbyManager::parties`), newest first, each with its date and the portrait
/// of the creature leading its vote; a party's page shows its entries, most votes first, each
/// with its share, the player's own vote selected; a press on an entry opens its detail view
/// (`PartyCreatureView`). Back goes from a party's page to the list and from the list out. Pages
/// fill one button a frame, so a long party never stalls a frame; a page that is left adds
/// nothing more. The help box says what a vote does. Main thread.

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace engine::ui {
class Text;
}

namespace MyFramework {
class ScrollViewLayout;
}

namespace vantrel::multiplayer {

class PartyCreatureButton;
class PartyCreatureView;

class PartysCreatures : public engine::Component {
public:
    static constexpr const char* kTitleKey = "Вечеринки";
    static constexpr const char* kHelpKey = "Что дает голосование";
    static constexpr const char* kHelpButtonKey = "Хорошо";

    /// The browser of the lobby screen, while it exists.
    static inline engine::Ref<PartysCreatures> partysCreatures;
    /// The party whose page is shown; none on the list or when closed.
    static inline std::optional<std::int32_t> NowParty;

    engine::Ref<engine::ui::Text> title, title2;
    engine::Ref<MyFramework::ScrollViewLayout> scroll;
    engine::Ref<PartyCreatureButton> partyCreatureButtonPrefab;
    engine::Ref<PartyCreatureView> partyCreatureView;
    /// The panel shown while the browser is open (the object with the tasks stays active).
    engine::Ref<engine::Object> panel;
    /// On a party's page: back returns to the list.
    bool canBack = false;

    void OnCreated() override;
    void OnDestroyed() override;

    /// Opens the list of parties.
    void View();
    /// Opens the page of party `partyID`.
    void ViewParty(std::int32_t partyID);
    /// Back: from a party's page to the list, from the list out.
    void Hide();
    /// Closes everything and lets the buttons go.
    void HideFull();
    /// The help box.
    void Ask();

private:
    engine::Task ListTask();
    engine::Task PartyTask(std::int32_t partyID);
    void ClearList();
    PartyCreatureButton* NewButton();

    engine::TaskHandle task_;
};

}  // namespace vantrel::multiplayer
