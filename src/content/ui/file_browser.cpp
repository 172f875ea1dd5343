/*
 * Runs a picture chooser with two kinds of view: a root view of two fixed entries, and a folder
 * view filled by a task. Both start with Clear, which stops the running task and drops the rows
 * and the selection. An empty nowPath marks the root view, and nowFile holds the selected row. A
 * press travels from the row's button to FileBrowserEntry::Press, then to its action or to
 * FileBrowser::Press, which selects a file or opens a folder. Paths are tested with InRoots when a
 * folder is opened and again before a file goes to the library.
 */
#include "content/ui/file_browser.h"

#include "content/ui/library_window.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "engine/render/texture.h"
#include "framework/core/game_constants.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "platform/files/data_folder.h"
#include "platform/log/log_sink.h"
#include "platform/services/device_gallery.h"
#include "storage/library/library_creatures.h"
#include "storage/library/picture_codec.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vantrel::content {
namespace {

constexpr float kBrowserWidth = 900.0f;
constexpr float kBrowserHeight = 600.0f;
// Also sizes the thumbnail and the label's left offset in AddButton, so the row's parts move
// together.
constexpr float kRowHeight = 76.0f;
constexpr float kRowGap = 6.0f;
constexpr float kToast = 1.5f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

// weakly_canonical also accepts a path whose last parts do not exist. A failure gives an empty
// path, which InRoots counts as outside.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path{} : resolved;
}

// Compares the last four characters: "a.png" and "a.PNG" pass, "a.Png" does not.
bool IsPngName(const std::filesystem::path& path) {
    const std::string name = path.string();
    if (name.size() < 4 || name[name.size() - 4] != '.') return false;
    const std::string tail = name.substr(name.size() - 3);
    return tail == "png" || tail == "PNG";
}

}  // namespace

// ---- One entry -----------------------------------------------------------------------------------

void FileBrowserEntry::SetText(const std::string& name) {
    if (engine::ui::Text* label = text.TryGet()) label->SetText(name);
}

// Shows the sprite first and swaps in the thumbnail only once it is ready, so each early return
// leaves a usable icon. Reads path, isFolder and both image references, which must be set before
// the call.
void FileBrowserEntry::Initial() {
    engine::ui::Image* sprite = icon.TryGet();
    engine::ui::RawImage* picture = iconTexture.TryGet();
    if (!sprite || !picture) return;
    // The empty path is tested first because the gallery entry has isFolder set as well, yet
    // should show the picture sprite.
    sprite->sprite = UiSprite(path.empty() ? "picture" : isFolder ? "folder" : "picture");
    sprite->GetObject().SetActive(true);
    picture->GetObject().SetActive(false);
    if (path.empty() || isFolder) return;
    try {
        // Asked before loading, so a picture that is turned down here is never loaded in full.
        if (!LibraryCreatures::IsCreature(path)) return;
        std::optional<platform::Image> full = platform::DeviceGallery::Load(path);
        if (!full ||
            !IOJPG::HasData(*full, LibraryPictureFormat::versionData2Compress, LibraryPictureFormat::typeData, !IsPngName(path)))
            return;
        // The entry keeps a small copy; the full picture goes as soon as its header is read.
        picture->texture = std::make_shared<engine::Texture>(platform::ScaledToFit(*full, FileBrowser::kThumbnailSide));
        full.reset();
        sprite->GetObject().SetActive(false);
        picture->GetObject().SetActive(true);
    } catch (const std::exception& error) {
        platform::LogInfo("file browser", std::string("no thumbnail for ") + path.filename().string() + ": " + error.what());
        // Puts the sprite back whichever step threw; one bad picture costs only its own thumbnail
        // and the listing goes on.
        sprite->GetObject().SetActive(true);
        picture->GetObject().SetActive(false);
    }
}

void FileBrowserEntry::Press() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // An action entry has to end here: its path is empty, and FileBrowser::Press would answer that
    // by going back to the root view.
    if (action) {
        action();
        return;
    }
    if (FileBrowser* browser = manager.TryGet()) browser->Press(*this);
}

// ---- The browser ---------------------------------------------------------------------------------

bool FileBrowser::InRoots(const std::filesystem::path& path, const std::vector<std::filesystem::path>& roots) {
    const std::filesystem::path resolved = Resolved(path);
    if (resolved.empty()) return false;
    return std::any_of(roots.begin(), roots.end(), [&](const std::filesystem::path& root) {
        const std::filesystem::path base = Resolved(root);
        if (base.empty()) return false;
        // With the root /data/game, "/data/game/pics" gives "pics" and passes, while "/data/gamex"
        // gives "../gamex" and fails, though a plain prefix test would accept it. The root itself
        // gives "." and passes. Paths with no common root give an empty result and fail.
        const std::filesystem::path relative = resolved.lexically_relative(base);
        return !relative.empty() && *relative.begin() != "..";
    });
}

bool FileBrowser::NeedToReOrder(std::string_view s1, std::string_view s2) {
    const std::size_t n = std::min(s1.size(), s2.size());
    for (std::size_t i = 0; i < n; ++i) {
        // toupper is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the inner cast.
        const auto a = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(s1[i])));
        const auto b = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(s2[i])));
        if (a != b) return a > b;
    }
    // Length does not decide: "ab" and "abc" give false in either order.
    return false;
}

bool FileBrowser::IsListedPicture(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (name.empty() || name.front() == '.') return false;
    const std::string extension = file.extension().string();
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png";
}

void FileBrowser::Clear() {
    // Must come first: a ListEntries task still running would go on adding the old folder's rows
    // to the emptied list.
    StopAllTasks();
    for (const auto& entry : buttons)
        if (FileBrowserEntry* made = entry.TryGet()) engine::Destroy(made->GetObject());
    buttons.clear();
    nowFile = {};
    if (engine::ui::ScrollView* scroll = scrollView.TryGet()) scroll->content->sizeDelta.y = 0.0f;
}

void FileBrowser::View() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Clear();
    if (panel) panel->SetActive(true);
    // Marks the root view: Up then does nothing, and a refused folder leads back here.
    nowPath.clear();
    // The row's action holds a Ref rather than a bare pointer, and tests it when pressed.
    engine::Ref<FileBrowser> self(this);
    AddButton(Text("Галерея"), {}, true, [self] {
        if (FileBrowser* browser = self.TryGet())
            if (LibraryWindow* window = browser->library.TryGet()) window->FromGallery();
    });
    // Has no action, so a press takes the normal folder path through Press and ViewPath.
    AddButton(Text("Папка игры"), platform::DataFolder(), true, {});
    if (upButton) upButton->SetInteractable(false);
    if (okButton) okButton->SetInteractable(false);
    if (pathText) pathText->SetText("");
    LayOut();
}

void FileBrowser::Hide() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Clear();
    if (panel) panel->SetActive(false);
}

void FileBrowser::Reset() {
    Hide();
    View();
}

void FileBrowser::NoAccess() { MyFramework::ScreenMessage::PopUpMessage("Нет доступа", kToast); }

// Reset and ViewPath lead to Clear, which destroys the rows, so `entry` must not be used after
// either call.
void FileBrowser::Press(FileBrowserEntry& entry) {
    if (entry.path.empty()) {
        Reset();
        return;
    }
    std::error_code error;
    if (!entry.isFolder) {
        // The old row's colour is restored before the new one is set, so pressing the selected row
        // again leaves it highlighted.
        if (FileBrowserEntry* previous = nowFile.TryGet())
            if (previous->background) previous->background->colour = theme::kPanelRaised;
        nowFile = engine::Ref<FileBrowserEntry>(&entry);
        if (entry.background) entry.background->colour = theme::kAccentSoft;
        if (okButton) okButton->SetInteractable(true);
        return;
    }
    // The folder may have gone since it was listed. The error-code overload then returns false
    // instead of throwing.
    if (InRoots(entry.path) && std::filesystem::is_directory(entry.path, error)) {
        ViewPath(entry.path);
        return;
    }
    if (nowPath.empty()) {
        Reset();
        return;
    }
    NoAccess();
    // Lists the current folder afresh, so an entry that no longer exists drops out.
    ViewPath(nowPath);
}

void FileBrowser::ViewPath(const std::filesystem::path& folder) {
    if (!InRoots(folder)) {
        NoAccess();
        if (nowPath.empty()) Reset();
        return;
    }
    engine::Ref<FileBrowser> self(this);
    // A resolved copy, captured by value: `folder` can refer to a row's path or to nowPath, and
    // the callback destroys the rows and overwrites nowPath.
    const std::filesystem::path target = Resolved(folder);
    MyFramework::ScreenMessage::Loading([self, target] {
        FileBrowser* browser = self.TryGet();
        if (!browser) return;
        browser->Clear();
        if (browser->panel) browser->panel->SetActive(true);
        browser->nowPath = target;
        std::vector<std::filesystem::path> folders, files;
        try {
            for (const auto& item : std::filesystem::directory_iterator(target)) {
                // is_directory follows links, so a link to a folder is listed as a folder; where
                // it leads is tested when it is pressed.
                if (item.is_directory()) {
                    folders.push_back(item.path());
                } else if (item.is_regular_file() && IsListedPicture(item.path())) {
                    files.push_back(item.path());
                }
            }
        } catch (const std::exception& error) {
            platform::LogInfo("file browser", std::string("cannot list the folder: ") + error.what());
            // Drops a half-read listing. The folder then shows as empty, with Up still enabled as
            // the way out.
            folders.clear();
            files.clear();
        }
        if (browser->upButton) browser->upButton->SetInteractable(true);
        // Clear has dropped the selection, so there is nothing to confirm until a file is pressed.
        if (browser->okButton) browser->okButton->SetInteractable(false);
        if (browser->pathText) browser->pathText->SetText(target.filename().string());
        browser->StartTask(browser->ListEntries(std::move(folders), std::move(files)));
    });
}

// Adds one row a frame, because each row may load and scale down a full picture. The lists are
// taken by value since the coroutine outlives the callback that starts it.
engine::Task FileBrowser::ListEntries(std::vector<std::filesystem::path> folders, std::vector<std::filesystem::path> files) {
    co_await engine::NextFrame();
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        // Hidden folders are skipped here; hidden files were already left out by IsListedPicture.
        if (name.empty() || name.front() == '.') continue;
        AddButton(name, folder, true, {});
        LayOut();
        co_await engine::NextFrame();
    }
    for (const auto& file : files) {
        AddButton(file.filename().string(), file, false, {});
        LayOut();
        co_await engine::NextFrame();
    }
    // Needed when there are no rows at all: it still sets the content height, to a single gap.
    LayOut();
}

void FileBrowser::Up() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (nowPath.empty()) return;
    // The parent of a file system's top folder is that folder itself, so the test below compares
    // the two as well as checking for empty.
    const std::filesystem::path parent = nowPath.parent_path();
    // Out of a root the way back is the root view.
    if (parent.empty() || parent == nowPath || !InRoots(parent)) {
        Reset();
        return;
    }
    ViewPath(parent);
}

void FileBrowser::Ok() {
    MyFramework::GameConstants::PlayPressButtonSound();
    const FileBrowserEntry* file = nowFile.TryGet();
    LibraryWindow* window = library.TryGet();
    if (!file || !window) return;
    // Listed files were not tested against the roots one by one, and a link among them may lead
    // outside, so the test is made here.
    if (!InRoots(file->path)) {
        NoAccess();
        return;
    }
    window->AddFormFile(file->path);
}

// Stacks the rows downwards from the top. Three rows sit at 6, 88 and 170, and the content becomes
// 6 + 3 * 82 = 252 high. Rows that no longer exist take no space.
void FileBrowser::LayOut() {
    engine::ui::ScrollView* scroll = scrollView.TryGet();
    if (!scroll) return;
    float y = kRowGap;
    for (const auto& entry : buttons) {
        FileBrowserEntry* made = entry.TryGet();
        if (!made) continue;
        made->GetObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0.0f, -y};
        y += kRowHeight + kRowGap;
    }
    scroll->content->sizeDelta.y = y;
}

// Needs scrollView to be set already. Builds the row's widgets, wires them to a new entry and
// records it; placing the row is left to the caller's LayOut.
FileBrowserEntry& FileBrowser::AddButton(const std::string& name, std::filesystem::path path, bool isFolder,
                                         std::function<void()> action) {
    engine::Object& content = scrollView->content->GetObject();
    auto row = TextButton(content, "", "Entry " + name).Colour(theme::kPanelRaised);
    row.Anchor({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f});
    row.Rect().sizeDelta = {-2.0f * kRowGap, kRowHeight};
    auto& entry = row.Object().AddComponent<FileBrowserEntry>();
    auto sprite = Icon(row, "folder", 40.0f).Left(theme::kSpacing + 14.0f);
    // Shares the left slot with the sprite above, since Initial shows just one of them. The label
    // starts beyond the slot.
    auto thumbnailObject = Widget(row, "Thumbnail").Size(kRowHeight - 10.0f, kRowHeight - 10.0f).Left(theme::kSpacing);
    auto& thumbnail = thumbnailObject.Object().AddComponent<engine::ui::RawImage>();
    auto label = Label(row, name, "Name").Style(theme::kBody).NoWrap().Valign(engine::ui::VerticalAlignment::Middle);
    label.Fill();
    label.Rect().SetOffsets({kRowHeight + theme::kSpacing * 2.0f, 0.0f}, {-theme::kSpacing, 0.0f});
    entry.icon = engine::Ref<engine::ui::Image>(&sprite.Image());
    entry.iconTexture = engine::Ref<engine::ui::RawImage>(&thumbnail);
    entry.text = engine::Ref<engine::ui::Text>(&label.Text());
    entry.background = engine::Ref<engine::ui::Image>(&row.Background());
    entry.path = std::move(path);
    entry.isFolder = isFolder;
    entry.action = std::move(action);
    entry.manager = engine::Ref<FileBrowser>(this);
    row.OnPress(engine::Ref<FileBrowserEntry>(&entry), &FileBrowserEntry::Press);
    // Comes after the fields are filled, because Initial picks the icon from them.
    entry.Initial();
    buttons.emplace_back(&entry);
    return entry;
}

// The holder carries the FileBrowser component and is also its panel. The roots and widget
// references are filled here, before View can be called.
FileBrowser& BuildFileBrowser(engine::Object& canvas, LibraryWindow& library) {
    auto holder = Widget(canvas, "FileManager").Fill();
    Shade(holder);
    auto box = Panel(holder, "Box").Size(kBrowserWidth, kBrowserHeight);
    auto& browser = holder.Object().AddComponent<FileBrowser>();
    browser.panel = holder.Object().SelfRef();
    browser.library = engine::Ref<LibraryWindow>(&library);
    const auto gallery = platform::DeviceGallery::Current().AlbumFolder(LibraryWindow::kAlbum);
    // The album's parent becomes a root only if the album folder is known; otherwise the data
    // folder is the only root.
    if (gallery) browser.roots.push_back(gallery->parent_path());
    browser.roots.push_back(platform::DataFolder());

    auto title = Widget(box, "Title").Row(48.0f, theme::kSpacing * 2.0f).Top(theme::kSpacing * 2.0f);
    Icon(title, "picture", 34.0f).Colour(theme::kAccent).Left(0.0f);
    auto heading = Label(title, Text("Выберите картинку"), "Text").Style(theme::kTitle).Bold().NoWrap().Fill();
    heading.Rect().SetOffsets({46.0f, 0.0f}, {-300.0f, 0.0f});
    auto where = Label(title, "", "Path")
                     .Style(theme::kBody)
                     .NoWrap()
                     .Colour(theme::kTextMuted)
                     .Align(engine::TextAlignment::Right)
                     .Fill();
    where.Rect().SetOffsets({400.0f, 0.0f}, {0.0f, 0.0f});
    browser.pathText = engine::Ref<engine::ui::Text>(&where.Text());

    auto scroll = ScrollList(box, "List").Anchor({0.0f, 0.0f}, {1.0f, 1.0f});
    // Leaves a strip at the bottom for the buttons and one at the top for the title, each with two
    // spacings on either side.
    scroll.Rect().SetOffsets({theme::kSpacing * 2.0f, theme::kControlHeight + theme::kSpacing * 4.0f},
                             {-theme::kSpacing * 2.0f, -(48.0f + theme::kSpacing * 4.0f)});
    browser.scrollView = engine::Ref<engine::ui::ScrollView>(&scroll.Scroll());

    // Three buttons take 750 of the box's 900 units: Up on the left, Ok between, Close on the
    // right.
    const float buttonWidth = 250.0f;
    auto up = IconButton(box, "back", Text("Вверх"), "Up").Size(buttonWidth, theme::kControlHeight);
    up.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing * 2.0f, theme::kSpacing * 2.0f);
    up.OnPress(engine::Ref<FileBrowser>(&browser), &FileBrowser::Up);
    browser.upButton = engine::Ref<engine::ui::Button>(&up.Button());
    auto ok =
        IconButton(box, "check", Text("Выбрать"), "Ok").Size(buttonWidth, theme::kControlHeight).Bottom(theme::kSpacing * 2.0f);
    ok.OnPress(engine::Ref<FileBrowser>(&browser), &FileBrowser::Ok);
    browser.okButton = engine::Ref<engine::ui::Button>(&ok.Button());
    auto close = IconButton(box, "close", Text("Назад"), "Close").Size(buttonWidth, theme::kControlHeight).Cancel();
    close.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-theme::kSpacing * 2.0f, theme::kSpacing * 2.0f);
    close.OnPress(engine::Ref<FileBrowser>(&browser), &FileBrowser::Hide);
    holder.Object().SetActive(false);
    return browser;
}

}  // namespace vantrel::content
