#pragma once
/// The library's file browser (`FileManager`): a small window for choosing a picture to import.
/// Its root view offers the gallery (the pictures of the game's album) and the game's folder;
/// a folder view lists subfolders and the ".jpg", ".jpeg" and ".png" files of a folder, one entry
/// a frame, with a thumbnail for each picture that carries a creature. Every path it shows is
/// resolved and kept inside its roots (the gallery's folder and the data folder); anything else
/// is "Нет доступа". The chosen file goes to the library's import. Main thread only.

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::content {

class FileBrowser;
class LibraryWindow;

/// One entry of the browser (`Button`): a folder, a picture file, or an action such as the gallery.
class FileBrowserEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::RawImage> iconTexture;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> background;
    std::filesystem::path path;  ///< empty for an action entry
    bool isFolder = false;
    std::function<void()> action;
    engine::Ref<FileBrowser> manager;

    void SetText(const std::string& name);
    /// The icon: the picture of a file that carries a creature (a small copy), else a sprite.
    void Initial();
    void Press();
};

class FileBrowser : public engine::Component {
public:
    /// The side of the thumbnails kept for the entries, in pixels.
    static constexpr int kThumbnailSide = 96;

    engine::Ref<engine::Object> panel;
    engine::Ref<engine::ui::ScrollView> scrollView;
    engine::Ref<engine::ui::Button> upButton;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Text> pathText;
    engine::Ref<LibraryWindow> library;

    /// The folders the browser may show, with everything below them.
    std::vector<std::filesystem::path> roots;
    /// The shown folder; empty in the root view.
    std::filesystem::path nowPath;

    void View();
    void Hide();
    void Reset();
    void Press(FileBrowserEntry& entry);
    void ViewPath(const std::filesystem::path& folder);
    void Up();
    void Ok();
    /// The chosen file, or none.
    const FileBrowserEntry* NowFile() const { return nowFile.TryGet(); }
    std::size_t EntryCount() const { return buttons.size(); }
    const FileBrowserEntry* EntryAt(std::size_t index) const { return buttons.at(index).TryGet(); }

    /// Whether `path` lies, once resolved, inside one of the roots.
    bool InRoots(const std::filesystem::path& path) const { return InRoots(path, roots); }
    /// Whether `path`, resolved through every link and "..", lies inside one of `roots`.
    static bool InRoots(const std::filesystem::path& path, const std::vector<std::filesystem::path>& roots);
    /// Name order: true when `s1` sorts after `s2` at the first differing position (upper-cased).
    static bool NeedToReOrder(std::string_view s1, std::string_view s2);
    /// Whether a listing shows the file: extension exactly ".jpg", ".jpeg" or ".png", no leading ".".
    static bool IsListedPicture(const std::filesystem::path& file);

private:
    engine::Task ListEntries(std::vector<std::filesystem::path> folders, std::vector<std::filesystem::path> files);
    FileBrowserEntry& AddButton(const std::string& name, std::filesystem::path path, bool isFolder, std::function<void()> action);
    void Clear();
    void LayOut();
    void NoAccess();

    std::vector<engine::Ref<FileBrowserEntry>> buttons;
    engine::Ref<FileBrowserEntry> nowFile;
};

/// Builds the browser's window under `canvas`, hidden.
FileBrowser& BuildFileBrowser(engine::Object& canvas, LibraryWindow& library);

}  // namespace vantrel::content
