/*
 * Filters messages by level, stamps them and sends each accepted line two ways: to the day's file
 * and to a text buffer for the console. Log does this on the calling thread under one recursive
 * lock and marks the buffer as new; Update, on the main thread, makes a console that a worker
 * asked for and calls Print to trim and show the text. The lock has to be recursive also because
 * Log calls Init, which may reach Hide, and each of them locks again.
 */
#include "framework/core/my_debug.h"

#include "framework/core/file_paths.h"
#include "framework/core/main_thread.h"
#include "framework/core/my_time.h"
#include "framework/core/preference_values.h"
#include "platform/files/file_io.h"

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <typeinfo>

namespace MyFramework {
namespace {

// Recursive: a line raised while a line is being written (a file failure reported through the
// platform sink, say) must not deadlock its own thread.
std::recursive_mutex lockObj;
std::string allText;
bool newText = false;
// Becomes true only once a console exists, so a factory that returns null is tried again by a
// later line.
bool init = false;
bool consoleWanted = false;
std::unique_ptr<MyDebug::ConsoleView> console;
MyDebug::ConsoleFactory consoleFactory;
std::string path;
std::string fileNameTemp;
// Non-zero while this thread is writing to the file. A line raised by that write then skips the
// file, so a failing write cannot set off another one without end.
thread_local int writingDepth = 0;

/// Without a console nobody trims the text by its height; keep it bounded by length instead.
constexpr std::size_t kMaxTextWithoutConsole = std::size_t{256} * 1024;

// Uses localtime_r because it fills the caller's own struct, where localtime shares one between
// threads.
std::tm LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// The device's general date-and-time form: short date, long time, in the user's locale.
std::string LineFor(std::string_view message) {
    const std::tm local = LocalTime(std::chrono::system_clock::now());
    std::ostringstream line;
    line << std::put_time(&local, "%x %X") << " > " << message << "\n";
    return line.str();
}

void AppendToDayFile(const std::string& line) {
    const std::string fileName = MyDebug::LogFileName(MyTime::GetNow());
    // The path is worked out again only when the day's name changes, so the first line after
    // midnight opens a new file name and other lines reuse the cached path.
    if (path.empty() || fileName != fileNameTemp) {
        auto newPath = FilePaths::GetFilesDirectoryFile("Logs", fileName);
        if (!newPath) return;
        path = newPath->string();
        fileNameTemp = fileName;
    }
    platform::AppendToFile(path, line);
}

/// Drops the oldest quarter of the text, at least one character, so trimming always ends.
void DropOldestQuarter() {
    // With 1000 characters 250 go; with 3 the quarter rounds down to 0 and 1 goes instead. The
    // minimum below covers empty text.
    const std::size_t drop = std::max<std::size_t>(1, allText.size() / 4);
    allText.erase(0, std::min(drop, allText.size()));
}

void CreateConsoleOnMainThread() {
    if (!consoleFactory || init) return;
    console = consoleFactory();
    if (!console) return;
    init = true;
    consoleWanted = false;
    // Clears the collected text as well as hiding the new console.
    MyDebug::Hide();
}

}  // namespace

std::atomic<MyDebug::LogViewType> MyDebug::log{MyDebug::LogViewType::Off};

bool MyDebug::Accepts(LogViewType logViewType) {
    // Read once so that both comparisons see the same level even if another thread changes it. At
    // Mini a Mini message passes and a Full one does not.
    const LogViewType current = log.load(std::memory_order_relaxed);
    return current == LogViewType::Full || (current != LogViewType::Off && current == logViewType);
}

std::string MyDebug::LogFileName(std::chrono::system_clock::time_point when) {
    const std::tm local = LocalTime(when);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 7 give "Log (2024.3.7).txt".
    return "Log (" + std::to_string(local.tm_year + 1900) + "." + std::to_string(local.tm_mon + 1) + "." +
           std::to_string(local.tm_mday) + ").txt";
}

void MyDebug::Log(std::string_view message, LogViewType logViewType) {
    if (!Accepts(logViewType)) return;
    std::lock_guard lock(lockObj);
    const std::string line = LineFor(message);
    if (writingDepth == 0) {
        ++writingDepth;
        AppendToDayFile(line);
        --writingDepth;
    }
    // Must come before the line is appended: creating the console clears the text, and the line
    // that caused it would be lost.
    if (!init) Init();
    allText += line;
    // At 262145 characters a quarter, 65536, is dropped and 196609 remain.
    if (!console && allText.size() > kMaxTextWithoutConsole) DropOldestQuarter();
    newText = true;
}

void MyDebug::Log(const std::exception& e) {
    Log(e.what(), LogViewType::Full);
    // typeid on a reference to a polymorphic type yields the thrown object's own class, in the
    // implementation's spelling. The two lines lock separately, so another thread's line may fall
    // between them.
    Log(std::string("exception of type ") + typeid(e).name(), LogViewType::Full);
}

void MyDebug::Init() {
    if (log.load() == LogViewType::Off) return;
    std::lock_guard lock(lockObj);
    if (init) return;
    if (!MainThread::IsCurrent()) {
        // Leaves the request for Update, since the factory may run only on the main thread.
        consoleWanted = true;
        return;
    }
    CreateConsoleOnMainThread();
}

void MyDebug::Print() {
    std::lock_guard lock(lockObj);
    newText = false;
    if (!console) return;
    float height = console->PreferredHeight(allText);
    // Measured again after each cut, because height does not follow directly from length. Text of
    // height 3000 is kept whole and shown at 3040.
    while (height > kMaxConsoleHeight && !allText.empty()) {
        DropOldestQuarter();
        height = console->PreferredHeight(allText);
    }
    console->Show(allText, height + kConsoleMargin);
}

void MyDebug::Hide() {
    std::lock_guard lock(lockObj);
    allText.clear();
    if (console) console->Hide();
}

void MyDebug::Update() {
    std::lock_guard lock(lockObj);
    if (consoleWanted && MainThread::IsCurrent()) CreateConsoleOnMainThread();
    // Spares the text measurement on frames without a new line.
    if (newText) Print();
}

void MyDebug::SetConsoleFactory(ConsoleFactory factory) {
    std::lock_guard lock(lockObj);
    consoleFactory = std::move(factory);
}

void MyDebug::InstallAsPlatformLogSink() {
    platform::SetLogSink([](platform::LogLevel level, std::string_view module, std::string_view message) {
        if (level == platform::LogLevel::Info) return;
        if (Accepts(LogViewType::Full)) {
            Log(std::string(module) + ": " + std::string(message), LogViewType::Full);
        } else if (level == platform::LogLevel::Error) {
            // A view need not end in a null character, so the lengths are passed along. Warnings
            // are dropped on this path.
            std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(module.size()), module.data(),
                         static_cast<int>(message.size()), message.data());
        }
    });
}

void MyDebug::OnEngineMessage(EngineMessageKind kind, std::string_view text, std::string_view stackTrace) {
    if (kind != EngineMessageKind::Error && kind != EngineMessageKind::Exception) return;
    Log(std::string(text) + "\n" + std::string(stackTrace), LogViewType::Full);
}

std::string MyDebug::AllText() {
    std::lock_guard lock(lockObj);
    return allText;
}

void MyDebug::ReadStoredLevel() {
    const auto values = PreferenceValues::Get();
    const int stored = values ? values->GetInt(kLevelPreference, 0) : 0;
    // Checked before the cast, so a stored 5 or -1 gives Off, as does a missing preference store.
    const bool known = stored >= static_cast<int>(LogViewType::Off) && stored <= static_cast<int>(LogViewType::Full);
    log = known ? static_cast<LogViewType>(stored) : LogViewType::Off;
}

// Changes only the stored preference; the running level in log stays as it is.
void MyDebug::StoreLevel(LogViewType level) {
    const auto values = PreferenceValues::Get();
    if (!values) return;
    values->SetInt(kLevelPreference, static_cast<int>(level));
    values->ForceSave(0);
}

}  // namespace MyFramework
