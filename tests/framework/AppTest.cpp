/*
 * Checks how the application object takes its name, arguments and desktop file name, and how a
 * message box uses that name as caption. A recording application notes what it sees during
 * start-up and then declines to run on, so Run returns at once and the test can compare the notes.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>

#include "framework/testing/CDialogDriver.h"
#include "framework/CWinApp.h"
#include "framework/MessageBox.h"
#include "framework/StandardIds.h"

namespace {

using ::testing::ElementsAre;

// Both kinds of slash separate folders on any platform. Only the last dot starts an extension, and
// a dot in first place starts none.
TEST(AppNameTest, IsTheExecutablesFileNameWithoutExtension) {
    EXPECT_EQ(AppNameFromProgramPath("/opt/zeb/Zeb4Decode"), "Zeb4Decode");
    EXPECT_EQ(AppNameFromProgramPath("C:\\Tools\\Zeb4Decode.exe"), "Zeb4Decode");
    EXPECT_EQ(AppNameFromProgramPath("./zeb.v2.bin"), "zeb.v2");
    EXPECT_EQ(AppNameFromProgramPath(".hidden"), ".hidden");
    EXPECT_EQ(AppNameFromProgramPath(""), "");
}

class RecordingApp : public CWinApp {
public:
    bool InitInstance() override {
        arguments = GetArguments();
        count = GetArgumentCount();
        name = GetAppName();
        desktopFileName = QGuiApplication::desktopFileName().toStdString();
        AfxMessageBox("Illegal argument");
        // Returning false ends the run after start-up; Run still returns 0.
        return false;
    }
    std::vector<std::string> arguments;
    int count = 0;
    std::string name;
    std::string desktopFileName;
};

TEST(WinAppTest, RunHandsTheCommandLineToInitInstance) {
    CDialogDriver::EnsureHeadlessApplication();
    std::vector<CDialogDriver::Message> messages;
    // The sink catches the box that InitInstance opens, so nothing waits for a click. It refers to
    // the local list and is therefore taken out again before the test ends.
    const MessageBoxSink previous = SetMessageBoxSink(
        [&](const std::string& text, const std::string& caption) { messages.push_back({text, caption}); });
    {
        // The scope ends the application's life early, so that AfxGetApp can be seen to return
        // null afterwards.
        RecordingApp app;
        app.SetDesktopFileName("org.example.Recording");
        EXPECT_EQ(AfxGetApp(), &app);
        // Writable arrays, because argv holds char* and not const char*; the closing null is not
        // counted in the 2.
        char program[] = "/usr/bin/Zeb4Decode";
        char argument[] = "-platform";
        char* argv[] = {program, argument, nullptr};
        EXPECT_EQ(app.Run(2, argv), 0);
        EXPECT_THAT(app.arguments, ElementsAre("/usr/bin/Zeb4Decode", "-platform"));
        EXPECT_EQ(app.count, 2);
        EXPECT_EQ(app.name, "Zeb4Decode");
        // What a desktop matches the window with its entry by.
        EXPECT_EQ(app.desktopFileName, "org.example.Recording");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    SetMessageBoxSink(previous);
    EXPECT_THAT(messages, ElementsAre(CDialogDriver::Message{"Illegal argument", "Zeb4Decode"}));
}

}  // namespace
