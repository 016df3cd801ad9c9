/*
 * Runs the application from start to exit code and gives the rest of the program access to the one
 * application object. The constructor publishes the object in g_app, where AfxGetApp and
 * AfxGetAppName find it. Run then stores the arguments, settles the name, starts the window
 * system, calls InitInstance and, if that returns true, enters the message loop. The profile
 * functions hand their values straight to DialogProfile.
 */
#include "framework/CWinApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "framework/detail/Application.h"
#include "framework/detail/DialogProfile.h"
#include "framework/detail/HandlerBoundary.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp(const char* appName) {
    if (appName != nullptr) m_appName = appName;
    g_app = this;
}

CWinApp::~CWinApp() {
    // Cleared only by the object that is still registered: if a later one has taken its place,
    // destroying the earlier one must not unregister it.
    if (g_app == this) g_app = nullptr;
}

int CWinApp::Run(int argc, char** argv) {
    m_arguments.assign(argv, argv + argc);
    // With argc 0 the argument list is empty and front() would be undefined, hence the fixed name.
    const std::string program = m_arguments.empty() ? std::string("zeb4decode") : m_arguments.front();
    // Settled before the start, because both Application::Start and the error message below use
    // the name.
    if (m_appName.empty()) m_appName = AppNameFromProgramPath(program);
    // The window system lives for this call and is shut down in order when
    // it returns, after every window of the run has gone.
    std::unique_ptr<Application> application;
    if (const std::optional<std::string> reason = Application::Start(application, program, m_appName)) {
        std::fprintf(stderr, "%s: cannot open a display: %s\n", m_appName.c_str(), reason->c_str());
        return 1;
    }
    if (!m_desktopFileName.empty()) QGuiApplication::setDesktopFileName(QString::fromStdString(m_desktopFileName));
    // Stays false unless InitInstance returns true, so any other outcome skips the loop and Run
    // returns 0.
    bool loop = false;
    HandlerBoundary::Run([this, &loop] { loop = InitInstance(); });
    return loop ? QCoreApplication::exec() : 0;
}

bool CWinApp::InitInstance() {
    return true;
}

void CWinApp::OnHelp() {}

void CWinApp::SetDesktopFileName(const std::string& name) {
    m_desktopFileName = name;
}

const std::string& CWinApp::GetAppName() const {
    return m_appName;
}

const std::vector<std::string>& CWinApp::GetArguments() const {
    return m_arguments;
}

int CWinApp::GetArgumentCount() const {
    return static_cast<int>(m_arguments.size());
}

CWinApp* AfxGetApp() {
    return g_app;
}

std::string AfxGetAppName() {
    // An application object without a name, as before Run has settled it, falls through to the
    // executable's name.
    if (g_app != nullptr && !g_app->GetAppName().empty()) return g_app->GetAppName();
    if (QCoreApplication::instance() != nullptr)
        return AppNameFromProgramPath(QCoreApplication::applicationFilePath().toStdString());
    return {};
}

std::string AppNameFromProgramPath(const std::string& programPath) {
    // Both kinds of slash end a directory, so "/opt/bin/tool.exe" and "C:\bin\tool.exe" both give
    // "tool".
    const std::size_t slash = programPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "a.b.exe" becomes "a.b". A dot at the very start is part of
    // the name, so ".tool" stays whole.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& fallback) {
    return DialogProfile::LoadValue(section, entry).value_or(fallback);
}

void CWinApp::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
    DialogProfile::SaveValue(section, entry, value);
}
