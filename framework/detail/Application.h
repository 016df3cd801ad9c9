#pragma once

#include <memory>
#include <optional>
#include <string>

class QApplication;

// The toolkit's application object for one run: made at start-up, destroyed
// in order at the end, while the program's globals and the toolkit's own are
// all still there (so, for example, the clipboard is handed over at exit).
// Qt sees only the program name, never the program's own arguments, so an
// argument that looks like a Qt option stays the program's.
class Application {
public:
    // Makes `application` unless one exists already (a test harness made
    // it). Returns why no display can be opened, or nullopt. A platform that
    // is chosen but fails to start ends the process with status 1 and one
    // line under `appName` on standard error.
    static std::optional<std::string> Start(std::unique_ptr<Application>& application, const std::string& programName,
                                            const std::string& appName);

    explicit Application(const std::string& programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Whether an application object exists now.
    static bool Exists();

private:
    std::string m_programName;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_application;
};
