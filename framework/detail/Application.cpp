#include "framework/detail/Application.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The reason why no display can be opened, judged before the toolkit tries:
// it aborts the process when its platform cannot start.
std::optional<std::string> MissingDisplay() {
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return std::nullopt;
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string g_appName;
std::string g_triedPlatform;

// The toolkit names the platform it tried, in quotation marks, in a message
// before the fatal one: QT_QPA_PLATFORM is empty when that is its default.
void NoteTriedPlatform(const QString& message) {
    if (!g_triedPlatform.empty() || !message.contains(QStringLiteral("platform plugin"))) return;
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
    if (close > open + 1) g_triedPlatform = message.mid(open + 1, close - open - 1).toStdString();
}

std::string TriedPlatform() {
    return g_triedPlatform.empty() ? qgetenv("QT_QPA_PLATFORM").toStdString() : g_triedPlatform;
}

// The display a platform connects to, for the platforms that take one.
std::string DisplayOf(const std::string& platform) {
    const char* name = platform == "xcb" ? "DISPLAY" : platform == "wayland" ? "WAYLAND_DISPLAY" : nullptr;
    const char* value = name == nullptr ? nullptr : std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A platform that is chosen but cannot start is fatal inside the toolkit;
// the one line it leaves says why, under the program's name, in place of the
// toolkit's own explanations.
void ReportFatalStart(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        NoteTriedPlatform(message);
        return;
    }
    const std::string platform = TriedPlatform();
    const std::string display = DisplayOf(platform);
    if (display.empty()) {
        std::fprintf(stderr, "%s: cannot open a display: the platform \"%s\" could not start\n", g_appName.c_str(),
                     platform.c_str());
    } else {
        std::fprintf(stderr, "%s: cannot open a display: the platform \"%s\" could not open the display \"%s\"\n",
                     g_appName.c_str(), platform.c_str(), display.c_str());
    }
    std::_Exit(1);
}

}  // namespace

std::optional<std::string> Application::Start(std::unique_ptr<Application>& application,
                                              const std::string& programName, const std::string& appName) {
    if (Exists()) return std::nullopt;
    if (std::optional<std::string> reason = MissingDisplay()) return reason;
    g_appName = appName;
    const QtMessageHandler previous = qInstallMessageHandler(ReportFatalStart);
    application = std::make_unique<Application>(programName);
    qInstallMessageHandler(previous);
    return std::nullopt;
}

Application::Application(const std::string& programName) : m_programName(programName) {
    m_argv[0] = m_programName.data();
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
}

Application::~Application() {
    // Windows still open at the end (a dialog that the program keeps in a
    // global) go while the toolkit they need is still there.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

bool Application::Exists() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
