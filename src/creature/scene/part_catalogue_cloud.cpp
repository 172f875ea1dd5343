// The catalogue object's cloud-save start-up and the boxes around it: on the first main-menu visit
// of a process the cloud-save client starts and cloud saves start (chosen before), are offered
// (every 11th start in a row with them off) or stay off with a silent sign-in for the
// leaderboards; then the answers of the cloud start-up and of a restore lead the player on.
#include "creature/scene/part_catalogue_scene.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_screen.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud.h"
#include "storage/cloud/cloud_save.h"
#include "storage/prefs/player_prefs.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/screenshot.h"
#include "storage/saves/share_image.h"

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;
using MyFramework::ScreenMessage;

constexpr const char* kCloudSaveKey = "CloudSave";
constexpr const char* kCountStartGame = "CountStartGame";
constexpr const char* kLastStartGameTime = "LastStartGameTime";
constexpr int kStartsBeforeOffer = 10;
/// The widest picture the share button takes of the view.
constexpr int kShareWidth = 1280;

void AutentificationEnd(Cloud::AutentificationResult result, const MainData& ledger);
void RestoreResult(Cloud::RestoreSaveResult result, const MainData& ledger);

// Stamps the start time into the account's ledger before the merge, so Sync already sees it. In
// the Already case the argument is that same ledger.
void SyncMainData(const MainData& ledger) {
    ChastiTelaScene::SendNewTime();
    SavesManager::mainData().Sync(ledger);
}

void ReloadMainMenu() { MyFramework::Scenes::LoadScene(MyFramework::Scene::MainMenu, false, true); }

void RestoreProgress() {
    ScreenMessage::Message("Синхронизация сохранений", "", "Отмена", [] { ChastiTelaScene::DisableCloudSave(); }, "", {});
}

// Packs the creatures of both slots in the active save version and hands each to the cloud under
// its planet and game kind. Runs only when the cloud answers Already; on NeedRestore the player is
// asked first.
void QueueEveryLocalCreature() {
    for (const bool single : {true, false}) {
        const int slot = single ? SavesManager::SingleGameSave : SavesManager::MultiplayerSave;
        for (Creature& creature : SavesManager::GetAllCreature(slot)) {
            const auto record = creature_bytes::ToArray(creature, static_cast<std::uint8_t>(SavesManager::nowActiveVersion),
                                                        ChastiTela::Current());
            Cloud::SaveCreature(record, creature.planet, single);
        }
    }
}

void AutentificationEnd(Cloud::AutentificationResult result, const MainData& ledger) {
    ScreenMessage::SetActiveButton(true);
    switch (result) {
        case Cloud::AutentificationResult::Already:
            MyPlayerPrefs::SetBool(kCloudSaveKey, true);
            ScreenMessage::Delete();
            QueueEveryLocalCreature();
            SyncMainData(SavesManager::mainData());
            break;
        case Cloud::AutentificationResult::NeedRestore: {
            // The cloud's ledger waits in memory for the player's answer: the local one is not
            // overwritten before a restore has succeeded.
            ScreenMessage::Delete();
            // The button is pressed after this callback has returned, when the reference may no
            // longer be valid, so the lambda shares ownership of a copy.
            auto cloudLedger = std::make_shared<MainData>(ledger);
            ScreenMessage::Message(
                "Синхронизировать локальные сохранения игры с облачными?", "Да",
                [cloudLedger] {
                    // The choice is stored before the restore has ended, and RestoreResult does
                    // not clear it on an error, so the next process start turns cloud saves on
                    // again.
                    MyPlayerPrefs::SetBool(kCloudSaveKey, true);
                    Cloud::RestoreSaveFromCloud(*cloudLedger, RestoreProgress, RestoreResult);
                },
                "Отключить",
                [] {
                    Cloud::CloudSaveTurn(false, false, nullptr, {});
                    MyPlayerPrefs::SetBool(kCloudSaveKey, false);
                });
            break;
        }
        default: {
            ScreenMessage::Delete();
            ChastiTelaScene::ErrorCloudSave();
            // The box appears only while the choice is still stored: after a cancel,
            // DisableCloudSave has cleared it and a late failure stays silent. Clearing it here
            // keeps the next process start from trying again.
            if (MyPlayerPrefs::GetBool(kCloudSaveKey, false)) {
                MyPlayerPrefs::SetBool(kCloudSaveKey, false);
                ScreenMessage::Message("Ошибка синхронизации", "Хорошо", [] {});
            }
            break;
        }
    }
}

// Both outcomes reload the main menu, but only when the player presses the button. The reload does
// not repeat CloudStartUp, whose work is done once a process.
void RestoreResult(Cloud::RestoreSaveResult result, const MainData& ledger) {
    platform::LogInfo("cloud",
                      std::string("RestoreResult ") + (result == Cloud::RestoreSaveResult::Complite ? "Complite" : "Error"));
    ScreenMessage::SetActiveButton(true);
    ScreenMessage::Delete();
    if (result == Cloud::RestoreSaveResult::Complite) {
        SyncMainData(ledger);  // the cloud's ledger merged into the account's, which stores it
        SavesManager::GetAllCreature(SavesManager::SingleGameSave);
        SavesManager::GetAllCreature(SavesManager::MultiplayerSave);
        ScreenMessage::Message("Сохранения успешно синхронизированы", "Хорошо", ReloadMainMenu);
    } else {
        ScreenMessage::Message("Ошибка синхронизации", "Хорошо", ReloadMainMenu);
    }
}

}  // namespace

// A start in another scene returns before firstOpenScene is cleared, so the work waits for the
// first visit to the main menu.
void ChastiTelaScene::CloudStartUp() {
    if (MyFramework::Scenes::SceneNow() != MyFramework::Scene::MainMenu || !firstOpenScene) return;
    MyFramework::Network::CloudSave::StartClient();
    if (USE_CLOUD_SAVE && MyPlayerPrefs::GetBool(kCloudSaveKey, false)) {
        MyPlayerPrefs::SetInt(kCountStartGame, 0);
        Cloud::CloudSaveTurn(true, false, &SavesManager::mainData(), AutentificationEnd);
    } else {
        const std::int32_t n = MyPlayerPrefs::GetInt(kCountStartGame, 0);
        // A new player's first start reads 0 and stores 1, the tenth stores 10, and the eleventh
        // reads 10: 11 > 10 makes the offer and restarts the count. With USE_CLOUD_SAVE off the
        // count just keeps growing.
        if (n + 1 > kStartsBeforeOffer && USE_CLOUD_SAVE) {
            MyPlayerPrefs::SetInt(kCountStartGame, 0);
            EnableCloudSave();
        } else {
            Cloud::CloudSaveTurn(false, false, nullptr, {});
            if (USE_CLOUD_SAVE || USE_DACHBOARD) Cloud::StartAutentification({}, false);
            // No answer is awaited on this path, so the start time is stamped at once. The other
            // two paths leave it to the handling of the cloud's or the player's answer.
            SendNewTime();
            MyPlayerPrefs::SetInt(kCountStartGame, n + 1);
        }
    }
    firstOpenScene = false;
}

void ChastiTelaScene::EnableCloudSave() {
    ScreenMessage::Delete();
    ScreenMessage::Message(
        "Включить облачные сохранения?", "Да",
        [] {
            // Must come before the turn-on call: the answer can arrive inside it, and
            // AutentificationEnd reads this choice to decide whether to report a failure. Stored
            // afterwards, it would also overwrite the false that a failure leaves.
            MyPlayerPrefs::SetBool(kCloudSaveKey, true);
            EnableCloudSaveWait();
        },
        "Нет", [] { DisableCloudSave(); });
}

void ChastiTelaScene::EnableCloudSaveWait() {
    Cloud::CloudSaveTurn(true, true, &SavesManager::mainData(), AutentificationEnd);
    // An answer given at once (a ledger of a newer format seen earlier) has already closed the
    // box and reported; the waiting box is for an answer still to come.
    if (Cloud::NeedWaitCloudSave()) ViewCloudSaveTurnOnMessage();
}

void ChastiTelaScene::ViewCloudSaveTurnOnMessage() {
    ScreenMessage::Message("Включение облачных сохранений...", "Отмена", [] { DisableCloudSave(); });
}

// The way out for the "Нет" and "Отмена" buttons: forgets the choice, so later starts count
// towards the next offer, and stamps the start time through ErrorCloudSave.
void ChastiTelaScene::DisableCloudSave() {
    Cloud::CloudSaveTurn(false, false, nullptr, {});
    MyPlayerPrefs::SetBool(kCloudSaveKey, false);
    ErrorCloudSave();
}

// Leaves the stored choice alone, so AutentificationEnd can still read it afterwards.
void ChastiTelaScene::ErrorCloudSave() {
    SendNewTime();
    Cloud::CloudSaveTurn(false, false, nullptr, {});
}

void ChastiTelaScene::ViewLibrary() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (openLibrary) openLibrary(GetWorld());
}

void ChastiTelaScene::Share() {
    MyFramework::GameConstants::PlayPressButtonSound();
    int w = MyFramework::MyScreen::width;
    int h = MyFramework::MyScreen::height;
    if (w > kShareWidth) {
        // A view of 2560 by 1440 becomes 1280 by 720. The division is in floating point because an
        // integer one would give 0 for a landscape view.
        h = static_cast<int>(static_cast<float>(h) / static_cast<float>(w) * static_cast<float>(kShareWidth));
        w = kShareWidth;
    }
    // Checked after the scaling, because cutting to an integer can bring the height of a very flat
    // view to 0.
    if (w <= 0 || h <= 0) return;
    Screenshot* shooter = Screenshot::screenshot;
    // The shared Screenshot may belong to another world; then, or when there is none, this object
    // gets its own.
    if (!shooter || &shooter->GetWorld() != &GetWorld()) shooter = &GetObject().AddComponent<Screenshot>();
    const bool editor = MyFramework::Scenes::SceneNow() == MyFramework::Scene::Redactor;
    PictureRef picture;
    try {
        picture = editor ? shooter->GetImage(h, h, true, false, false, false)
                         : shooter->GetImage(w, h, false, false, false, false);
    } catch (const std::exception& error) {
        platform::LogWarning("share", std::string("the view could not be pictured: ") + error.what());
    }
    // An exception above leaves the picture empty, so both kinds of failure end in this one
    // message.
    if (!picture) {
        MyFramework::ScreenMessage::PopUpMessage("Ошибка картинки", 1.5f, "");
        return;
    }
    const std::int32_t planet = SavesManager::GetPlanet();
    std::string text;
    if (editor) {
        text = MyFramework::XmlIO::ReadString("texts", "Уровень", "text") + " " + std::to_string(SavesManager::GetLevel(planet)) +
               "!\n" + MyFramework::XmlIO::ReadString("texts", "Расту", "text");
    } else {
        text = MyFramework::XmlIO::ReadString("texts", "Не пугает", "text");
    }
    // The pixels have to be taken out before the texture is destroyed on the next line.
    platform::Image pixels = picture->Pixels();
    Screenshot::DestroyTexture(picture);
    ShareImage::Share(std::move(pixels), std::move(text), SavesManager::GetNameCreature(planet), ImageFormat::PNG);
}

// Works once until needSetNewTime is set again, so the paths that reach it more than once do not
// move the time. Preferences and ledger get the same value.
void ChastiTelaScene::SendNewTime() {
    if (!needSetNewTime) return;
    const std::int32_t t = SavesManager::ColculateData();
    MyPlayerPrefs::SetInt(kLastStartGameTime, t);
    MainData& ledger = SavesManager::mainData();
    ledger.lastOpenTime = t;
    ledger.userIDSum = MyFramework::UserID::GetUserIDSum();
    needSetNewTime = false;
}

}  // namespace vantrel
