// The message list through a day's work: huge files stopped and replaced,
// exports that fail, the filter, the keyboard, the window menus and what the
// list remembers; checked on what the two windows show and the files written.
#include <csignal>
#include <sys/resource.h>

#include "output/ReportFormats.h"
#include "tests/shell/MessageListFixture.h"

namespace {

using namespace list_test;
using ::testing::StartsWith;

class ListDayTest : public CMessageListDlgTest {
protected:
    // A text of gigabytes without a line end: a sparse file, all zeros.
    std::string HugeText(const std::string& name) const {
        const std::string path = files.WriteFile(name, "");
        std::filesystem::resize_file(path, std::uintmax_t{8} << 30);
        return path;
    }

    // A folder of `count` position reports named <IMEI>_<MOMSN>.sbd.
    std::string Folder(const std::string& name, int count) const {
        const std::filesystem::path folder = files.Path() / name;
        std::filesystem::create_directory(folder);
        for (int i = 0; i < count; ++i)
            std::ofstream(folder / (kImei + "_" + std::to_string(i) + ".sbd"), std::ios::binary) << Bytes(kPosition);
        return folder.string();
    }

    void AnswerSaveWith(const std::string& path, int filterIndex = 0) {
        SetFileDialogSink([path, filterIndex](const FileDialogRequest& request) {
            return FileDialogAnswer{true, {path}, filterIndex > 0 ? filterIndex : request.filterIndex};
        });
    }
};

// Escape, Cancel, another opening and closing the main window all stop a
// reading inside one line of gigabytes at once: the list shows how far into
// the file it has come, and the window is never held up by the thread.
TEST_F(ListDayTest, AReadingInsideAHugeFileShowsItsProgressAndStopsAtOnce) {
    const std::string huge = HugeText("huge.txt");
    const std::string small = File("000001", kBeacon);
    SetFileDialogSink([&](const FileDialogRequest&) { return FileDialogAnswer{true, {small}, 1}; });
    const int result = Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {huge});
        CMessageListDlg* list = window.MessageList();
        ASSERT_NE(list, nullptr);
        CDialogDriver shown(*list);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Reading... 0 of 1 files") << "right after the opening";
        WaitUntil([&] { return shown.Text(IDC_LIST_STATUS).find(" of 8.6 GB of this file") != std::string::npos; });
        EXPECT_TRUE(shown.IsVisible(IDC_LIST_PROGRESS));
        EXPECT_TRUE(shown.IsVisible(IDC_STOP_WORK));
        EXPECT_FALSE(shown.IsEnabled(IDC_EXPORT)) << "the rows are not all read";
        EXPECT_EQ(shown.Progress(IDC_LIST_PROGRESS).second, 1000);

        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(list->IsReading());
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Stopped after "));
        EXPECT_FALSE(shown.IsVisible(IDC_LIST_PROGRESS));
        EXPECT_TRUE(shown.IsEnabled(IDC_EXPORT));

        driver.DropFiles(IDC_PAYLOAD, {huge});
        WaitUntil([&] { return shown.Text(IDC_LIST_STATUS).find("of this file") != std::string::npos; });
        shown.Click(IDC_STOP_WORK);
        EXPECT_FALSE(list->IsReading());

        // Ctrl+O in the list, while it reads the huge file again, reads the
        // file chosen in its place.
        driver.DropFiles(IDC_PAYLOAD, {huge});
        shown.PressKeys("Ctrl+O");
        ReadList();
        EXPECT_THAT(Column(ShownRows(shown), kSource), ElementsAre(kImei + "_000001.sbd"));

        driver.DropFiles(IDC_PAYLOAD, {huge});
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::Escape);  // the main window closes while the list reads
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Export waits for the rows to be read: while a folder is read it cannot be
// chosen, so no file holds a part of a reading without a word.
TEST_F(ListDayTest, ExportIsOfferedOnceTheRowsAreRead) {
    const std::string folder = Folder("device", 3000);
    const std::string saved = (files.Path() / "all.csv").string();
    AnswerSaveWith(saved);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CDialogDriver shown(*window.MessageList());
        EXPECT_FALSE(shown.IsEnabled(IDC_EXPORT));
        shown.Click(IDC_EXPORT);
        EXPECT_FALSE(std::filesystem::exists(saved));
        ReadList();
        EXPECT_TRUE(shown.IsEnabled(IDC_EXPORT));
        ExportAndWait(shown);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Exported 3,000 rows to \"" + saved + "\".");
        shown.Wait(200);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Exported 3,000 rows to \"" + saved + "\".") << "the line stays";
    });
    EXPECT_EQ(ReadFile(saved), RunCli({"--format", "csv", folder}).out);
}

// The disk fills up half-way (a file size limit stands in for it): the box
// names the reason, the old file is as it was, and the status line no longer
// says that the export before succeeded.
TEST_F(ListDayTest, AnExportThatFailsLeavesTheOldFileAndSaysSo) {
    const std::string folder = Folder("device", 600);
    for (const char* name : {"old.csv", "old.kml"}) {
        SCOPED_TRACE(name);
        const std::string old = files.WriteFile(name, "the old file\n");
        const std::string first = (files.Path() / (std::string("first-") + name)).string();
        Run([&] {
            driver.DropFiles(IDC_PAYLOAD, {folder});
            CDialogDriver shown(ReadList());
            AnswerSaveWith(first);
            ExportAndWait(shown);
            EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Exported "));
            AnswerSaveWith(old);
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit small{16 * 1024, limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            ExportAndWait(shown);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, previous);
            ASSERT_EQ(shown.Messages().size(), 1u);
            EXPECT_EQ(shown.Messages().front().text, "Cannot write \"" + old + "\": File too large");
            EXPECT_EQ(shown.Text(IDC_LIST_STATUS),
                      "Nothing was exported: \"" + old + "\" is as it was (File too large).");
            driver.Focus(IDC_PAYLOAD);
            driver.PressKey(Key::Escape);
        });
        EXPECT_EQ(ReadFile(old), "the old file\n");
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(files.Path()))
            if (entry.path().filename().string().starts_with(".")) left.push_back(entry.path().string());
        EXPECT_THAT(left, IsEmpty()) << "no part of the new file is left beside it";
    }
}

// "e2.kml" typed while the dialog shows CSV files is a KML file.
TEST_F(ListDayTest, TheExtensionTypedChoosesTheFormat) {
    const std::string mailbox = files.WriteFile("export.txt", Mail("7", "90", kBeacon) + Mail("8", "95", kPosition));
    const std::vector<std::string> paths = {File("000123", kPosition), mailbox, files.WriteFile("short.sbd", "1234")};
    for (const char* name : {"e2.kml", "e3.GPX", "e4.jsonl"}) {
        SCOPED_TRACE(name);
        const std::string saved = (files.Path() / name).string();
        AnswerSaveWith(saved, 1);  // the dialog's first file type, whatever it is
        Run([&] {
            driver.DropFiles(IDC_PAYLOAD, paths);
            CDialogDriver shown(ReadList());
            ExportAndWait(shown);
        });
        std::string extension = std::filesystem::path(name).extension().string().substr(1);
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char* format = extension == "jsonl" ? "json" : extension.c_str();
        std::vector<std::string> arguments = {"--format", format, paths[0], mailbox, paths[2]};
        EXPECT_EQ(ReadFile(saved), RunCli(arguments).out);
    }
}

// Ticked "selected rows only" with no row selected writes nothing and says why.
TEST_F(ListDayTest, ExportingTheSelectedRowsWithNoneSelectedIsRefused) {
    const std::string saved = (files.Path() / "none.csv").string();
    AnswerSaveWith(saved);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), File("000124", kBeacon)});
        CDialogDriver shown(ReadList());
        shown.Click(IDC_EXPORT_SELECTED_ONLY);
        ExportAndWait(shown);
        ASSERT_EQ(shown.Messages().size(), 1u);
        EXPECT_THAT(shown.Messages().front().text, StartsWith("No row is selected."));
    });
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// Rows read while the list is sorted take their places without moving the
// operator's selection off the messages chosen.
TEST_F(ListDayTest, TheRowsSelectedInASortedListStaySelectedWhileRowsArrive) {
    const std::string folder = Folder("device", 4000);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg* list = window.MessageList();
        CDialogDriver shown(*list);
        WaitUntil([&] { return ShownRows(shown).size() >= 2; });
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        shown.ClickRow(IDC_MESSAGE_LIST, 1, Modifier::Ctrl);
        // The messages selected, as they are now: rows may have moved under
        // the pointer between the two clicks, as they may for the operator.
        const auto selectedSources = [&] {
            std::vector<std::string> sources;
            for (const int row : shown.SelectedRows(IDC_MESSAGE_LIST))
                sources.push_back(shown.RowTexts(IDC_MESSAGE_LIST, row).at(kSource));
            std::sort(sources.begin(), sources.end());
            return sources;
        };
        const std::vector<std::string> selected = selectedSources();
        ASSERT_NE(list->CurrentRow(), nullptr);
        const std::string current = list->CurrentRow()->source;
        const bool stillReading = list->IsReading();
        ReadList();
        EXPECT_EQ(selectedSources(), selected) << "reading when selected: " << stillReading;
        EXPECT_EQ(selected.size(), 2u);
        ASSERT_NE(list->CurrentRow(), nullptr);
        EXPECT_EQ(list->CurrentRow()->source, current);
        EXPECT_EQ(ShownRows(shown).front()[kMomsn], "3999");
    });
}

// The filter narrows the rows to those that pass it, the status line says
// how many show, and an export writes the rows shown.
TEST_F(ListDayTest, TheFilterNarrowsTheRowsAndTheExportWritesThoseShown) {
    const std::vector<std::string> paths = {File("1", kPosition), File("2", kBeacon), File("3", kStatus),
                                            File("4", kPosition), files.WriteFile("short.sbd", "1234")};
    const std::string saved = (files.Path() / "positions.csv").string();
    AnswerSaveWith(saved);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        shown.PressKeys("Ctrl+F");
        EXPECT_EQ(shown.FocusedControl(), IDC_LIST_FILTER);
        shown.TypeText(IDC_LIST_FILTER, "kind:position");
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("1", "4"));
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("2 of 5 rows shown"));
        ExportAndWait(shown);
        shown.ReplaceText(IDC_LIST_FILTER, "error");
        EXPECT_THAT(Column(ShownRows(shown), kSource), ElementsAre("short.sbd"));
        shown.ReplaceText(IDC_LIST_FILTER, "");
        EXPECT_EQ(ShownRows(shown).size(), 5u);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 5   Messages: 4   Not read: 1");
    });
    EXPECT_EQ(ReadFile(saved), RunCli({"--format", "csv", paths[0], paths[3]}).out);
}

// Ctrl+1 to Ctrl+8 sort by a column as a click on its heading does, and the
// window menu's items work from the list as from the main window.
TEST_F(ListDayTest, TheKeyboardSortsAndOpensFromTheList) {
    const std::vector<std::string> paths = {File("10", kPosition), File("9", kBeacon), File("100", kStatus)};
    const std::string folder = Folder("device", 3);
    std::vector<FileDialogRequest> asked;
    SetFileDialogSink([&](const FileDialogRequest& request) {
        asked.push_back(request);
        return FileDialogAnswer{true, {folder}, 1};
    });
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        shown.Focus(IDC_MESSAGE_LIST);
        shown.PressKeys("Ctrl+3");
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("9", "10", "100"));
        EXPECT_EQ(shown.SortArrow(IDC_MESSAGE_LIST), std::make_pair(static_cast<int>(kMomsn), true));
        shown.PressKeys("Ctrl+3");
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("100", "10", "9"));
        shown.PressKeys("Ctrl+8");
        EXPECT_EQ(shown.SortArrow(IDC_MESSAGE_LIST), std::make_pair(static_cast<int>(kStatusColumn), true))
            << "the last column has its key too";
        shown.PressKeys("Ctrl+3");
        shown.PressKeys("Ctrl+3");

        shown.PressKeys("Ctrl+Shift+O");
        ReadList();
        EXPECT_EQ(ShownRows(shown).size(), 3u);
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("2", "1", "0")) << "the sort stays";
        shown.RightClickFreeArea();
        EXPECT_THAT(shown.PopupMenuItems(), ElementsAre("&Close", "&Open...", "Open &folder...", "&1 " + folder,
                                                        "&2 " + files.Path().string()));
        ASSERT_TRUE(shown.ChooseMenuItem("&2 " + files.Path().string()));
        ReadList();
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("100", "10", "9"))
            << "the folder of the files dropped first";
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].flags & kPickFolder, 0u);
    EXPECT_EQ(asked[0].initialFolder, files.Path().string());
}

// A screen reader finds the status line as a status bar whose name is its
// whole text, however little of it the frame shows (it used to hear only
// "Status"); the line tells the reader of each change, an event that the
// offscreen platform does not pass on.
TEST_F(ListDayTest, AScreenReaderReadsTheWholeStatusLine) {
    const std::string folder = Folder("device", 2000);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CDialogDriver shown(*window.MessageList());
        EXPECT_THAT(shown.ScreenReaderName(IDC_LIST_STATUS), StartsWith("Reading... "));
        ReadList();
        shown.ResizeWindow(480, 300);
        EXPECT_EQ(shown.ScreenReaderRole(IDC_LIST_STATUS), "status bar");
        EXPECT_EQ(shown.ScreenReaderName(IDC_LIST_STATUS), "Rows: 2,000   Messages: 2,000   Not read: 0");
        shown.TypeText(IDC_LIST_FILTER, "zzz");
        EXPECT_EQ(shown.ScreenReaderName(IDC_LIST_STATUS),
                  "0 of 2,000 rows shown   Rows: 2,000   Messages: 2,000   Not read: 0");
    });
}

// At the width the list opens with, the Status column lies in view with
// room for a reason, and rows that did not read tell why at a glance.
TEST_F(ListDayTest, TheStatusColumnShowsItsReasonAtTheWidthTheListOpensWith) {
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), (files.Path() / "gone.sbd").string()});
        CDialogDriver shown(ReadList());
        // The size it opens with where the screen has room (560 by 214 dialog
        // units); the offscreen screen is smaller.
        shown.ResizeWindow(980, 348);
        int before = 0;
        for (int column = 0; column < static_cast<int>(kStatusColumn); ++column)
            before += shown.ColumnWidth(IDC_MESSAGE_LIST, column);
        EXPECT_LE(before + 150, shown.ControlBox(IDC_MESSAGE_LIST).width) << "the Status column begins at " << before;
        EXPECT_EQ(shown.RowTexts(IDC_MESSAGE_LIST, 1).at(kStatusColumn), "No such file or directory");
    });
}

// Column widths and the inputs last opened are kept with the list's size,
// for the next window and the next run.
TEST_F(ListDayTest, ColumnWidthsAndTheLastInputsAreRemembered) {
    const std::string folder = Folder("device", 2);
    int widened = 0;
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CDialogDriver shown(ReadList());
        const int before = shown.ColumnWidth(IDC_MESSAGE_LIST, static_cast<int>(kStatusColumn));
        shown.DragColumnEdge(IDC_MESSAGE_LIST, static_cast<int>(kSource), 60);
        widened = shown.ColumnWidth(IDC_MESSAGE_LIST, static_cast<int>(kSource));
        EXPECT_GT(widened, 0);
        EXPECT_GT(before, 0);
        shown.PressKeyThroughWindow(Key::Escape);
    });
    CMainDlgProbe next;
    CDialogDriver nextDriver(next);
    nextDriver.RunModal([&] {
        nextDriver.RightClickFreeArea();
        EXPECT_THAT(nextDriver.PopupMenuItems(), ::testing::Contains("&1 " + folder));
        ASSERT_TRUE(nextDriver.ChooseMenuItem("&1 " + folder));
        CMessageListDlg* list = next.MessageList();
        ASSERT_NE(list, nullptr);
        CDialogDriver shown(*list);
        EXPECT_EQ(shown.ColumnWidth(IDC_MESSAGE_LIST, static_cast<int>(kSource)), widened);
    });
}

}  // namespace
