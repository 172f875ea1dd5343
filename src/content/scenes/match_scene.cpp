#include "content/scenes/match_scene.h"

#include <array>
#include <string>

#include "content/creature/body_skins.h"
#include "content/match/match_world_templates.h"
#include "content/match/scoreboard_board.h"
#include "content/scenes/match_chat.h"
#include "content/scenes/moderator_console.h"
#include "content/scenes/planet_backdrop.h"
#include "content/scenes/pond_scene.h"
#include "content/templates/tap_cursor.h"
#include "content/templates/virtual_stick.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "creature/combat/specifications.h"
#include "creature/parts/ability_input.h"
#include "creature/parts/net_move.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ochered.h"
#include "framework/text/localization.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/multiplayer_prefabs.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/rating.h"
#include "multiplayer/match/rating_view_case.h"
#include "ui/hud/forces_view.h"
#include "ui/hud/ping_viewer.h"
#include "world/camera/game_camera.h"

namespace vantrel::content {
namespace {

using multiplayer::LocalGamer;
using multiplayer::NewMonstrControl;
using MyFramework::Network::SendFunctionType;

constexpr const char* kHudName = "MatchHud";
constexpr float kFactorButton = 52.0f;
constexpr float kFactorsRim = 4.0f;
constexpr std::array<int, 4> kFactors{1, 2, 4, 8};
constexpr float kBoostersButtonWidth = 320.0f;
constexpr float kBoostersButtonHeight = 48.0f;

/// One factor button of the selector: asks the server for its factor.
class FactorButton : public engine::Component {
public:
    int factor = 1;
    bool damage = true;
    void Press() {
        if (LocalGamer* selector = LocalGamer::localGamer.TryGet()) {
            if (damage) {
                selector->SetKoefDamage(factor);
            } else {
                selector->SetKoefResist(factor);
            }
        }
    }
};

/// The button that brings a creature that left the field back in (shown while offered).
class ResetButton : public engine::Component {
public:
    void Press() {
        if (NewMonstrControl* own = LocalGamer::localGameObject.TryGet())
            own->SendFunction(NewMonstrControl::kKick, SendFunctionType::Send, {std::vector<std::uint8_t>{}});
    }
};

/// A row of the four factor buttons with its marker, under `label`'s icon; answers the marker.
engine::ui::RectTransform& AddFactorRow(engine::Object& parent, const std::string& name, std::string_view icon, bool damage,
                                        float y, std::array<engine::Ref<engine::ui::RectTransform>, 4>& buttons) {
    auto row =
        Widget(parent, name).Size(5.0f * (kFactorButton + theme::kSpacing), kFactorButton).Anchor({0.5f, 0.5f}).At(0.0f, y);
    Icon(row, icon, kFactorButton * 0.7f).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(0.0f, 0.0f);
    auto marker = Widget(row, "Marker").Size(kFactorButton + 8.0f, kFactorButton + 8.0f).Anchor({0.0f, 0.5f});
    auto& ring = marker.Object().AddComponent<engine::ui::Image>();
    ring.sprite = UiSprite("circle");
    ring.colour = theme::kWarm;
    ring.raycastTarget = false;
    for (std::size_t i = 0; i < kFactors.size(); ++i) {
        const float x = (float(i) + 1.0f) * (kFactorButton + theme::kSpacing) + kFactorButton * 0.5f;
        auto button = TextButton(row, "x" + std::to_string(kFactors[i]), "x" + std::to_string(kFactors[i]))
                          .Size(kFactorButton, kFactorButton)
                          .Anchor({0.0f, 0.5f})
                          .At(x, 0.0f);
        engine::Object& object = button;
        auto& press = object.AddComponent<FactorButton>();
        press.factor = kFactors[i];
        press.damage = damage;
        button.OnPress(press, &FactorButton::Press);
        buttons[i] = object.GetComponent<engine::ui::RectTransform>();
        if (i == 0) marker.At(x, 0.0f);
    }
    return *marker.Object().GetComponent<engine::ui::RectTransform>();
}

/// The button beside the factor selector that hides it (it slides off to the left and the
/// button takes its place) and brings it back. The selector starts shown.
void AddBoostersButton(engine::Object& hud, engine::ui::RectTransform& selector) {
    const glm::vec2 shown = selector.anchoredPosition;
    const float width = selector.sizeDelta.x;
    auto marker = [&](const char* name, glm::vec2 at) -> engine::ui::RectTransform& {
        return Widget(hud, name).Size(1.0f, 1.0f).Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(at.x, at.y).Rect();
    };
    engine::ui::RectTransform& on = marker("BoostersShown", shown);
    engine::ui::RectTransform& off = marker("BoostersHidden", {-width - theme::kSpacing, shown.y});
    auto button = IconButton(hud, "back", MyFramework::LocalizedText(ForcesView::kHideKey), "BoostersButton")
                      .Size(kBoostersButtonWidth, kBoostersButtonHeight)
                      .Anchor({0.0f, 0.0f})
                      .Pivot({0.0f, 0.0f})
                      .At(0.0f, shown.y);
    engine::Object& object = button;
    auto& view = object.AddComponent<ForcesView>();
    view.tr = engine::Ref<engine::ui::RectTransform>(&selector);
    view.trOn = engine::Ref<engine::ui::RectTransform>(&on);
    view.trOff = engine::Ref<engine::ui::RectTransform>(&off);
    view.scaleObject = view.tr;
    view.t = button.Text();
    if (engine::Ref<engine::Object> icon = object.Find("Icon")) view.arrow = icon->GetComponent<engine::ui::Image>();
    view.xOn = shown.x + width + theme::kSpacing;
    view.xOff = shown.x;
    view.Show(false);
    button.OnPress(view, &ForcesView::Chat);
}

/// The session's round trip, small in the bottom right corner under the ability buttons.
void AddPingLine(engine::Object& hud) {
    auto line = Label(hud, "", "Ping")
                    .Style(theme::kCaption)
                    .Align(engine::TextAlignment::Right)
                    .NoWrap()
                    .Size(200.0f, 24.0f)
                    .Anchor({1.0f, 0.0f})
                    .Pivot({1.0f, 0.0f})
                    .At(-theme::kSpacing, 2.0f);
    auto& viewer = line.Object().AddComponent<PingViewer>();
    viewer.ping = engine::Ref<engine::ui::Text>(&line.Text());
}

}  // namespace

engine::Object& AddMatch(engine::World& world, engine::Object& camera, engine::Object& water) {
    InstallMatchWorld();
    BuildMapSprites(world, nullptr);
    // The field's floor lies under the room where it is; the water's own pass draws it, shaded at
    // a planet's share of the screen.
    DrawFixedFloorInWater(AddGameFloor(world), water, camera);
    if (auto backdrop = water.GetComponent<engine::BackdropRenderer>(); backdrop && backdrop->material)
        backdrop->material->resolution = kWaterResolution;
    AddGamePartCatalogue(world);
    engine::Object& cursor = BuildTapCursor(world);
    auto& follow = camera.AddComponent<CamContrl>();
    follow.multi = true;
    follow.SetEnabled(false);  // the local player's creature starts it
    camera.AddComponent<MyFramework::Ochered>();

    VirtualStickSetup steering;
    steering.camera = camera.GetComponent<engine::Camera>();
    steering.cursor = cursor.SelfRef();
    engine::Object& stickObject = BuildVirtualStick(world, steering);
    engine::Ref<VirtualStick> stick = stickObject.GetComponentInChildren<VirtualStick>();
    MoveNet::giveStickCreature = [stick](const engine::Ref<engine::Object>& creature) {
        if (VirtualStick* s = stick.TryGet()) s->monstr = creature;
    };

    engine::Object& hud = AddGameHud(world);
    hud.SetName(kHudName);
    engine::Ref<AbilityInput> abilities = hud.GetComponent<AbilityInput>();

    // The factor selector, bottom left.
    auto selector = RimmedPanel(hud, "Factors", kFactorsRim)
                        .Size(5.0f * (kFactorButton + theme::kSpacing) + theme::kSpacing,
                              2.0f * kFactorButton + 3.0f * theme::kSpacing)
                        .Anchor({0.0f, 0.0f})
                        .Pivot({0.0f, 0.0f})
                        .At(theme::kSpacing, theme::kSpacing);
    auto& gamer = selector.Object().AddComponent<LocalGamer>();
    std::array<engine::Ref<engine::ui::RectTransform>, 4> damageButtons, resistButtons;
    gamer.activeAmage1 = &AddFactorRow(selector, "Damage", "spike", true, (kFactorButton + theme::kSpacing) * 0.5f,
                                       damageButtons);
    gamer.activeAmage2 = &AddFactorRow(selector, "Resist", "heart", false, -(kFactorButton + theme::kSpacing) * 0.5f,
                                       resistButtons);
    gamer.d1 = damageButtons[0], gamer.d2 = damageButtons[1], gamer.d4 = damageButtons[2], gamer.d8 = damageButtons[3];
    gamer.r1 = resistButtons[0], gamer.r2 = resistButtons[1], gamer.r4 = resistButtons[2], gamer.r8 = resistButtons[3];
    AddBoostersButton(hud, selector.Rect());
    AddPingLine(hud);

    // Team or solo play, under the status panel.
    auto mode = Widget(hud, "PlayMode").Size(48.0f, 48.0f).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(theme::kSpacing, -120.0f);
    engine::Object& team = Icon(mode, "star", 44.0f).Name("TeamPlay").Active(false);
    engine::Object& solo = Icon(mode, "heart", 44.0f).Name("SoloPlay").Active(false);
    auto& prefabs = hud.AddComponent<multiplayer::MultiplayerPrefabs>();
    prefabs.teamPlay = team.SelfRef();
    prefabs.soloPlay = solo.SelfRef();
    // In a team room the team icon asks for another team.
    auto teamChange = TextButton(hud, MyFramework::LocalizedText("Сменить команду"), "ChangeTeam")
                          .Size(220.0f, 52.0f)
                          .Anchor({0.0f, 1.0f})
                          .Pivot({0.0f, 1.0f})
                          .At(theme::kSpacing + 56.0f, -118.0f);
    teamChange.OnPress(prefabs, &multiplayer::MultiplayerPrefabs::ChangeTeam);
    engine::Object& teamChangeObject = teamChange;
    teamChangeObject.SetActive(false);
    // The local player's creature takes the ability buttons and shows how the room plays.
    NewMonstrControl::onLocalCreature = [abilities, prefabsRef = engine::Ref<multiplayer::MultiplayerPrefabs>(&prefabs),
                                         teamChangeRef = teamChangeObject.SelfRef()](NewMonstrControl& own) {
        if (AbilityInput* input = abilities.TryGet()) input->creature = own.spec;
        const multiplayer::NetworkPregraga* room = own.Room();
        const bool teams = room != nullptr && room->IsTeamPlay();
        if (multiplayer::MultiplayerPrefabs* shown = prefabsRef.TryGet()) shown->ShowPlayMode(teams);
        if (engine::Object* button = teamChangeRef.TryGet()) button->SetActive(teams);
        // A new room: a console left open in the last one closes.
        if (ModeratorConsole* console = ModeratorConsole::match.TryGet()) console->Close();
    };

    // The scoreboard re-sorts whenever the room's ranking may have changed.
    AddScoreboard(hud, mode);
    multiplayer::NetworkPregraga::onPlayersChanged = [](multiplayer::NetworkPregraga&) { multiplayer::Rating::Refresh(); };
    BuildMatchChat(hud);
    // The notices (a new level, the room left empty) rise up the middle, clear of the chat on the
    // left and of the scoreboard, the room's name and the ability buttons on the right, at every
    // width of the screen.
    if (engine::Ref<engine::Object> notice = hud.Find("NewLevel")) {
        auto rect = notice->GetComponent<engine::ui::RectTransform>();
        const float left = 2.0f * theme::kSpacing + kMatchChatWidth;
        const float right = 2.0f * theme::kSpacing + kScoreboardWidth;
        rect->anchorMin.x = 0.0f;
        rect->anchorMax.x = 1.0f;
        rect->sizeDelta.x = -(left + right);
        rect->anchoredPosition.x = 0.5f * (left - right);
    }
    // A moderator's console of one player in the room, opened from a chat or scoreboard row.
    BuildModeratorConsole(hud, true);
    multiplayer::RatingViewCase::onModeration = [](NewMonstrControl& target) {
        if (ModeratorConsole* console = ModeratorConsole::match.TryGet()) console->View(target);
    };

    auto reset = TextButton(hud, MyFramework::LocalizedText("Вернуться на поле"), "ResetButton").Size(300.0f, 64.0f).Top(120.0f);
    engine::Object& resetObject = reset;
    auto& press = resetObject.AddComponent<ResetButton>();
    reset.OnPress(press, &ResetButton::Press);
    resetObject.SetActive(false);
    engine::Ref<engine::Object> resetRef(&resetObject);
    NewMonstrControl::onResetOffer = [resetRef](bool shown) {
        if (engine::Object* button = resetRef.TryGet()) button->SetActive(shown);
    };
    hud.SetActive(false);
    return hud;
}

void SetUpMatchServerWorld(engine::World& world) {
    // Nothing of a room server is ever drawn: its creatures get plain materials, no skins.
    InstallCreatureLook(true, false);
    InstallMatchWorld();
    ChastiTelaScene::Add(world, true, HeadlessCreatureMaterialsSetUp());
}

void ShowMatch(engine::World& world, bool shown) {
    for (engine::Object* root : world.Roots()) {
        if (root->Name() == kHudName) root->SetActive(shown);
    }
}

}  // namespace vantrel::content
