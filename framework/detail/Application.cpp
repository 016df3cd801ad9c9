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

// A platform that is chosen but cannot start is fatal inside the toolkit;
// the one line it leaves says why, under the program's name, in place of the
// toolkit's own explanations.
void ReportFatalStart(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: cannot open a display: the platform \"%s\" could not start\n", g_appName.c_str(),
                 qgetenv("QT_QPA_PLATFORM").constData());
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
