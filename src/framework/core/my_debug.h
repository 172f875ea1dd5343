#pragma once
/// MyDebug: the game's levelled debug log. An accepted message becomes one line
/// "<local date> <local time> > <message>\n", appended to the day's file "Logs/Log (Y.M.D).txt"
/// in the game folder and to the text of an on-screen console that scrolls over the game.
///
/// Levels: `Off` 0, `Mini` 1, `Full` 2. A message of level L is accepted when the log is `Full`,
/// or when the log is not `Off` and equals L. The game logs cloud-sync progress at `Mini` and
/// everything else at `Full`; logging is off until the stored preference "MyDebug.logType" or the
/// chat's log command turns it on. A rejected message costs one comparison.
///
/// Threads: `Log` may be called from any thread, also from code that runs while the log holds its
/// lock (such a nested line still reaches the console, not the file). The console is created and
/// repainted only on the main thread; a line from a worker asks for it and the main thread makes
/// it at its next repaint. File errors are swallowed: the line still reaches the console.

#include "platform/log/log_sink.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace MyFramework {

class MyDebug {
public:
    enum class LogViewType { Off = 0, Mini = 1, Full = 2 };

    /// The on-screen console as the UI layer draws it. Main thread only.
    class ConsoleView {
    public:
        virtual ~ConsoleView() = default;
        /// Height in layout units that `text` takes at the console's width.
        virtual float PreferredHeight(std::string_view text) = 0;
        /// Shows `text`, sized to `height`, scrolled to the bottom.
        virtual void Show(std::string_view text, float height) = 0;
        virtual void Hide() = 0;
    };
    using ConsoleFactory = std::function<std::unique_ptr<ConsoleView>()>;

    static constexpr float kMaxConsoleHeight = 3000.0f;
    static constexpr float kConsoleMargin = 40.0f;

    static std::atomic<LogViewType> log;

    static void Log(std::string_view message, LogViewType logViewType);
    /// The exception's message, then its kind: two lines at `Full`.
    static void Log(const std::exception& e);

    /// Creates the console when logging is on and there is none yet; on the main thread only
    /// (elsewhere it is only asked for).
    static void Init();
    /// Repaints the console from the text; drops the oldest quarter while it is too tall.
    /// Main thread; the console's per-frame step calls it when new text arrived.
    static void Print();
    /// Clears the console text and hides it until the next repaint.
    static void Hide();

    /// The console's per-frame step: creates a console asked for by a worker, repaints new text.
    static void Update();

    /// How the console is made; the UI layer sets it at start. Without one there is no console
    /// and lines reach the file only (and the bounded text kept for the console).
    static void SetConsoleFactory(ConsoleFactory factory);

    /// Makes the lower layers' warnings and errors (platform::Log) lines of this log at `Full`.
    /// While they are rejected by the level, errors still reach stderr.
    static void InstallAsPlatformLogSink();

    /// The engine's own messages: errors and exceptions are logged as text, line feed and stack
    /// trace at `Full`; other kinds are ignored.
    enum class EngineMessageKind { Log, Warning, Assert, Error, Exception };
    static void OnEngineMessage(EngineMessageKind kind, std::string_view text, std::string_view stackTrace);

    /// The text the console shows (for tests and the console view).
    static std::string AllText();
    /// File name of the day's log, e.g. "Log (2024.3.7).txt".
    static std::string LogFileName(std::chrono::system_clock::time_point when);

    static bool Accepts(LogViewType logViewType);

    /// The preference the level is stored under.
    static constexpr std::string_view kLevelPreference = "MyDebug.logType";
    /// Sets `log` from the stored preference (default `Off`); a stored value that is no level
    /// reads as `Off`.
    static void ReadStoredLevel();
    /// Stores `level` as the preference and writes preference document 0 at once.
    static void StoreLevel(LogViewType level);
};

}  // namespace MyFramework
