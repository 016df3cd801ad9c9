#pragma once

#include <memory>
#include <string>
#include <vector>

class CDialog;

// The application object: exactly one exists for the run. The program's
// main() calls Run (framework/AppMain.cpp provides that main()).
class CWinApp {
public:
    // Without a name of its own the application is named after its
    // executable file, without the extension.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Starts the window system, then InitInstance; when that returns true the
    // message loop runs until the last window closes. Returns the exit code.
    int Run(int argc, char** argv);

    // Start-up work; returning false ends the program without a loop.
    virtual bool InitInstance();
    // The Help command (F1): there is no help content, so it does nothing.
    virtual void OnHelp();

    // The name of the desktop entry (without ".desktop") that describes the
    // program, so a desktop shows the entry's icon and name for its windows.
    // Takes effect when Run starts the window system.
    void SetDesktopFileName(const std::string& name);

    // Values kept between runs in the application's profile, beside the
    // sizes of its resizable windows ($XDG_CONFIG_HOME/<AppName>/<AppName>.ini):
    // `fallback` when there is none. Any bytes are kept as they are.
    static std::string GetProfileString(const std::string& section, const std::string& entry,
                                        const std::string& fallback = {});
    static void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    const std::string& GetAppName() const;
    // The command-line arguments, the program's own name first.
    const std::vector<std::string>& GetArguments() const;
    int GetArgumentCount() const;

    CDialog* m_pMainWnd = nullptr;

private:
    std::string m_appName;
    std::string m_desktopFileName;
    std::vector<std::string> m_arguments;
};

// The one application object; nullptr when the program has none.
CWinApp* AfxGetApp();

// The caption of message boxes: the application's name, or the executable's
// name when there is no application object.
std::string AfxGetAppName();

// The application's name as the file name of `programPath` without its
// extension.
std::string AppNameFromProgramPath(const std::string& programPath);
