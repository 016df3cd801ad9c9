// The message list beside the main window, driven as an operator uses it:
// drops, clicks on rows and headings, keys, the file dialogs; checked on what
// the two windows show and on the files an export writes.
#include "output/ReportFormats.h"
#include "mail/MailLayer.h"
#include "tests/shell/MessageListFixture.h"

namespace {

using namespace list_test;

// ---- Filling the list

TEST_F(CMessageListDlgTest, ThreeDroppedFilesAreThreeRowsInAListBesideTheWindow) {
    const std::vector<std::string> paths = {File("000123", kPosition), File("000124", kBeacon),
                                            File("000125", kStatus)};
    Run([&] {
        driver.DropFiles(IDC_RESULT_TABS, paths);
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        EXPECT_TRUE(shown.IsDialogVisible());
        const Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_THAT(Column(rows, kSource), ElementsAre(kImei + "_000123.sbd", kImei + "_000124.sbd",
                                                       kImei + "_000125.sbd"));
        EXPECT_THAT(Column(rows, kImeiColumn), ElementsAre(kImei, kImei, kImei));
        EXPECT_THAT(Column(rows, kMomsn), ElementsAre("000123", "000124", "000125"));
        EXPECT_THAT(Column(rows, kKind), ElementsAre("ZEB-3 report, position (type 17)",
                                                     "ZEB-3 report, beacon (type 20)", "BGAN status message"));
        EXPECT_EQ(rows[0][kPositionColumn], "45-30.123N 122-15.456W");
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 3   Messages: 3   Not read: 0");
        EXPECT_THAT(shown.AccessibleColumnHeadings(IDC_MESSAGE_LIST),
                    ElementsAre("Source", "IMEI", "MOMSN", "Time", "Kind", "Position", "Fix", "Status"));
        // Nothing is shown in the main window until the operator picks a row.
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), "");
        EXPECT_THAT(driver.Messages(), IsEmpty());
        EXPECT_THAT(shown.Messages(), IsEmpty());
    });
}

// A drop on the list reads it afresh, as a drop on the main window does.
TEST_F(CMessageListDlgTest, FilesDroppedOnTheListTakeThePlaceOfItsRows) {
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), File("000124", kBeacon), File("000125", kStatus)});
        // This driver stays bound to the window opened by the first drop. Its use after the second
        // drop also shows that the same list window is filled again, not replaced.
        CDialogDriver shown(ReadList());
        ASSERT_EQ(ShownRows(shown).size(), 3u);
        shown.DropFiles(IDC_MESSAGE_LIST, {File("000200", kBeacon), File("000201", kPosition)});
        // Called just to wait; without it the rows could be looked at while the new files are
        // still being read.
        ReadList();
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("000200", "000201"));
        shown.DropLinks(IDC_MESSAGE_LIST, {"https://example.org/a.sbd"});
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("000200", "000201"));
        // Asserted rather than expected, as front() on an empty list of messages is undefined.
        ASSERT_EQ(shown.Messages().size(), 1u);
        EXPECT_EQ(shown.Messages().front().text, "Only a file on this computer can be dropped, not a link.");
    });
}

// One box per bad file would bury the operator under a folder of them.
TEST_F(CMessageListDlgTest, AFileThatCannotBeReadIsARowWithItsMessageAndNoBox) {
    const std::string good = File("000123", kPosition);
    const std::string tooShort = files.WriteFile(kImei + "_000124.sbd", "1234");
    const std::string missing = (files.Path() / "missing.sbd").string();
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {tooShort, good, missing});
        CDialogDriver shown(ReadList());
        const Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 3u);
        // The reason first; the whole message, with the file's path, on hover.
        EXPECT_EQ(rows[0][kStatusColumn], "Incorrect size: not 9 bytes");
        EXPECT_EQ(rows[2][kStatusColumn], "No such file or directory");
        shown.RestPointerOnCell(IDC_MESSAGE_LIST, 2, static_cast<int>(kStatusColumn));
        EXPECT_THAT(shown.ShownToolTip(), HasSubstr("Error Opening \"" + missing + "\": No such file or directory"));
        EXPECT_EQ(rows[0][kKind], "");
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 3   Messages: 1   Not read: 2");

        // A row without a message leaves the main window as it was, and the
        // status line says so.
        shown.ClickRow(IDC_MESSAGE_LIST, 1);
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), kImei + "_000124.sbd has no message (Incorrect size: not 9 bytes); "
                                                       "the main window still shows the one before.");
        shown.ClickRow(IDC_MESSAGE_LIST, 1);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 3   Messages: 1   Not read: 2");
        EXPECT_THAT(driver.Messages(), IsEmpty());
        EXPECT_THAT(shown.Messages(), IsEmpty());
    });
}

TEST_F(CMessageListDlgTest, AFolderFillsTheListInNameOrder) {
    const std::filesystem::path folder = files.Path() / "device";
    std::filesystem::create_directory(folder);
    constexpr int kFiles = 200;
    // Written from the highest number down, so a list that merely kept the order of creation would
    // come out reversed and fail.
    for (int i = kFiles - 1; i >= 0; --i) {
        char name[40];
        // Six digits with leading zeros make name order and number order the same; unpadded, "10"
        // would come before "9". The longest name takes 26 characters and the closing zero, well
        // within the buffer.
        std::snprintf(name, sizeof name, "%s_%06d.sbd", kImei.c_str(), i);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the folder is dropped. Even numbers get the position report and odd
        // ones the beacon.
        std::ofstream(folder / name, std::ios::binary) << Bytes(i % 2 ? kBeacon : kPosition);
    }
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder.string()});
        CDialogDriver shown(ReadList());
        const Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kFiles));
        EXPECT_EQ(rows.front()[kMomsn], "000000");
        EXPECT_EQ(rows.back()[kMomsn], "000199");
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 200   Messages: 200   Not read: 0");
    });
}

// A mailbox export is one text of many notifications: one row each, with the
// time of each. A lone file of 9 bytes still decodes at once, whatever its name.
TEST_F(CMessageListDlgTest, AMailboxExportDroppedAloneGivesARowPerNotification) {
    const std::string mailbox = files.WriteFile(
        "export.txt", Mail("7", "90", kBeacon) + Mail("8", "1797414067", kPosition));
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {mailbox});
        CDialogDriver shown(ReadList());
        const Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_THAT(Column(rows, kSource), ElementsAre("export.txt#1", "export.txt#2"));
        EXPECT_THAT(Column(rows, kMomsn), ElementsAre("7", "8"));
        EXPECT_THAT(Column(rows, kTime), ElementsAre("Thu Jan 01 00:01:30 1970", "Wed Dec 16 09:41:07 2026"));
    });
}

// A device's folder of 10,000 attachment files and a mailbox export of 1,000
// notifications, dropped together: every row is there, and the list's export
// of them all is the command-line decoder's table of the same two inputs, so
// every row decoded as the command line decodes it.
TEST_F(CMessageListDlgTest, ATenThousandFileFolderAndAThousandMailMailboxListAsTheCommandLineReadsThem) {
    const std::string kinds[] = {kPosition, kBeacon, kStatus, "FFFFFFFFFFFFFFFFFF"};
    const std::filesystem::path folder = files.Path() / "device";
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 10000; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "%s_%06d.sbd", kImei.c_str(), i);
        std::ofstream(folder / name, std::ios::binary) << Bytes(kinds[i % 4]);
    }
    std::string mails;
    for (int i = 0; i < 1000; ++i)
        mails += Mail(std::to_string(i), std::to_string(1797414067 + i), kinds[i % 4]);
    const std::string mailbox = files.WriteFile("mailbox.txt", mails);
    const std::string saved = (files.Path() / "all.csv").string();
    SetFileDialogSink([&](const FileDialogRequest& request) { return FileDialogAnswer{true, {saved}, request.filterIndex}; });
    std::vector<std::string> sampled;
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder.string(), mailbox});
        CDialogDriver shown(ReadList());
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 11,000   Messages: 11,000   Not read: 0");
        EXPECT_EQ(shown.RowTexts(IDC_MESSAGE_LIST, 10999).front(), "mailbox.txt#1000");
        ExportAndWait(shown);
        // A few rows shown in the main window, as Ctrl+Shift+C copies them.
        for (const int row : {0, 4999, 10000, 10999}) {
            shown.ClickRow(IDC_MESSAGE_LIST, row);
            driver.Focus(IDC_PAYLOAD);
            driver.PressKey(Key::CtrlShiftC);
            sampled.push_back(driver.ClipboardText());
        }
    });
    const CliRun table = RunCli({"--format", "csv", folder.string(), mailbox});
    ASSERT_EQ(table.exitStatus, 0) << table.err;
    EXPECT_EQ(ReadFile(saved), table.out);
    const std::string inputs[] = {(folder / (kImei + "_000000.sbd")).string(),
                                  (folder / (kImei + "_004999.sbd")).string(), mailbox + "#1", mailbox + "#1000"};
    ASSERT_EQ(sampled.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(inputs[i]);
        const CliRun cli = RunCli({inputs[i]});
        EXPECT_EQ(sampled[i].substr(sampled[i].find('\n')), cli.out.substr(cli.out.find('\n')));
    }
}

// ---- The main window follows the list

// Each row in turn, a notification among files, as the main window would
// show that file dropped on it, or that notification pasted, when fresh:
// a file's row shows no time, even right after a notification's.
TEST_F(CMessageListDlgTest, ARowMadeCurrentShowsAsADropOfItsFileWould) {
    const std::string notification = Mail("7", "90", kBeacon);
    const std::vector<std::string> paths = {File("000123", kPosition), files.WriteFile("mail.txt", notification),
                                            File("000125", kStatus)};
    std::vector<MainWindowView> listed;
    Run([&] {
        window.m_zeb3Page.SetControlText(IDC_BIAS_LATITUDE, "1-00.000N");
        window.m_zeb3Page.UpdateData(true);
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        for (int row = 0; row < 3; ++row) {
            shown.ClickRow(IDC_MESSAGE_LIST, row);
            listed.push_back(Look(window, driver));
        }
    });
    ASSERT_EQ(listed.size(), 3u);
    const std::function<void(CDialogDriver&)> gives[] = {
        [&](CDialogDriver& d) { d.DropFiles(IDC_PAYLOAD, {paths[0]}); },
        [&](CDialogDriver& d) { d.Paste(IDC_PAYLOAD, notification); },
        [&](CDialogDriver& d) { d.DropFiles(IDC_PAYLOAD, {paths[2]}); },
    };
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        CMainDlgProbe fresh;
        CDialogDriver freshDriver(fresh);
        freshDriver.RunModal([&] {
            fresh.m_zeb3Page.SetControlText(IDC_BIAS_LATITUDE, "1-00.000N");
            fresh.m_zeb3Page.UpdateData(true);
            gives[row](freshDriver);
            EXPECT_EQ(listed[row], Look(fresh, freshDriver));
        });
    }
    EXPECT_EQ(listed[2].time, "");
    EXPECT_FALSE(listed[2].timeLabel);
}

// Every listed message, as Ctrl+Shift+C copies it from the main window, is
// the command-line decoder's report of the row's input; the window names
// its input by the payload's digits, the decoder by the input as given.
TEST_F(CMessageListDlgTest, EveryRowDecodesAsTheCommandLineDecoderDecodesItsInput) {
    const std::string mailbox = files.WriteFile(
        "export.txt", Mail("7", "90", kBeacon) + Mail("8", "1797414067", kPosition) +
                          Mail("9", "abc", "0x" + kStatus));
    const std::vector<std::string> paths = {File("000123", kPosition), File("000124", kBeacon), mailbox,
                                            File("000125", kStatus), File("000126", "FFFFFFFFFFFFFFFFFF"),
                                            File("000127", "0E0000000000000000")};
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        const Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 8u);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string& source = rows[row][kSource];
            SCOPED_TRACE(source);
            const std::string input = (files.Path() / source).string();
            shown.ClickRow(IDC_MESSAGE_LIST, static_cast<int>(row));
            driver.Focus(IDC_PAYLOAD);
            driver.PressKey(Key::CtrlShiftC);
            const CliRun cli = RunCli({input});
            ASSERT_EQ(cli.exitStatus, 0) << cli.err;
            const std::string copied = driver.ClipboardText();
            EXPECT_EQ(copied.substr(0, copied.find('\n')), "Input:   " + driver.Text(IDC_PAYLOAD));
            EXPECT_EQ(copied.substr(copied.find('\n')), cli.out.substr(cli.out.find('\n')));
        }
    });
}

TEST_F(CMessageListDlgTest, UpAndDownMoveThroughTheListAndTheMainWindowFollows) {
    const std::vector<std::string> paths = {File("000123", kPosition), File("000124", kBeacon),
                                            File("000125", kStatus)};
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        // Starting from row 0, the keys lead to rows 1, 2, 2 and 1. Had the third Down wrapped to
        // the top, the box would hold the position report instead of the status message.
        const struct {
            Key key;
            std::string payload;
            std::vector<std::string> pages;
        } steps[] = {
            {Key::Down, kBeacon, {"CZeb3DecodeDlg"}},
            {Key::Down, kStatus, {"CBganStatusDlg"}},
            {Key::Down, kStatus, {"CBganStatusDlg"}},  // the last row stays
            {Key::Up, kBeacon, {"CZeb3DecodeDlg"}},
        };
        for (const auto& step : steps) {
            shown.PressKeyThroughWindow(step.key);
            EXPECT_EQ(driver.Text(IDC_PAYLOAD), step.payload);
            EXPECT_EQ(VisiblePages(window), step.pages);
        }
        shown.PressKeyThroughWindow(Key::Enter);  // changes nothing, and the list stays
        EXPECT_TRUE(shown.IsDialogVisible());
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);
        // The payload box alone would not show a page that was cleared or left on another message,
        // so a decoded value is checked as well.
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_DATE_TIME), "07/04/07 13:45:30");
    });
}

// The position column reads each message as the page on show does: the
// ZEB-3 report's adjusted position under the bias, or the ZEB-1 reading.
TEST_F(CMessageListDlgTest, ThePositionColumnFollowsTheTabAndTheBias) {
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), File("000124", kBeacon)});
        CDialogDriver shown(ReadList());
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        // Reads the row again at each call, since the cell is expected to change with the bias and
        // the tab.
        auto position = [&] { return ShownRows(shown).at(0).at(kPositionColumn); };
        auto onPage = [&](const CDialog& page, int latitude, int longitude) {
            return page.GetControlText(latitude) + " " + page.GetControlText(longitude);
        };

        CDialogDriver page(window.m_zeb3Page);
        page.ReplaceText(IDC_BIAS_LATITUDE, "45-00.000N");
        page.PressKey(Key::Tab);
        // The bias is taken off the reported position: 45-30.123N less 45-00.000N leaves
        // 0-30.123N. The longitude has no bias yet and stays as reported.
        EXPECT_EQ(position(), "0-30.123N 122-15.456W");
        EXPECT_EQ(position(), onPage(window.m_zeb3Page, IDC_ADJUSTED_LATITUDE, IDC_ADJUSTED_LONGITUDE));
        page.ReplaceText(IDC_BIAS_LONGITUDE, "2-00.000W");
        page.PressKey(Key::Enter);
        // 122-15.456W less 2-00.000W is 120-15.456W. This bias is entered with Enter and the one
        // before with Tab, so both ways are covered.
        EXPECT_EQ(position(), "0-30.123N 120-15.456W");
        shown.RestPointerOnCell(IDC_MESSAGE_LIST, 0, static_cast<int>(kPositionColumn));
        // The tooltip gives the position in decimal degrees: 30.123 minutes divided by 60 is
        // 0.50205.
        EXPECT_THAT(shown.ShownToolTip(), HasSubstr("0.50205"));

        driver.ClickTab(IDC_RESULT_TABS, 0);
        EXPECT_EQ(position(), onPage(window.m_zeb1Page, IDC_ZEB1_LATITUDE, IDC_ZEB1_LONGITUDE));
        EXPECT_EQ(ShownRows(shown).at(0).at(kKind), "position with user data (kind 1)");
        driver.ClickTab(IDC_RESULT_TABS, 1);
        EXPECT_EQ(position(), "0-30.123N 120-15.456W");

        // A switch that a half-typed bias holds back leaves the ZEB-3 reading.
        page.ReplaceText(IDC_BIAS_LATITUDE, "1-0");
        driver.PressKey(Key::CtrlTab);
        // The complaint about the half-typed bias appears on the page, not on the main window, so
        // it is looked for through the page's driver.
        EXPECT_EQ(page.Messages().size(), 1u);
        EXPECT_EQ(window.m_tabCtrl.GetCurSel(), 1);
        EXPECT_EQ(ShownRows(shown).at(0).at(kKind), "ZEB-3 report, position (type 17)");
        // The column still uses the last complete bias, not the "1-0" now in the box.
        EXPECT_EQ(position(), "0-30.123N 120-15.456W");
    });
}

// ---- Sorting

TEST_F(CMessageListDlgTest, AHeadingClickSortsByItsColumnAndASecondTurnsTheOrder) {
    // Chosen so that sorting as text would fail: that gives "10", "100", "9", while by number the
    // order is 9, 10, 100. The name "broken.sbd" holds no MOMSN.
    const std::vector<std::string> paths = {File("10", kPosition), File("9", kBeacon), File("100", kStatus),
                                            files.WriteFile("broken.sbd", "x")};
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        shown.ClickRow(IDC_MESSAGE_LIST, 1);  // the beacon, MOMSN 9
        ASSERT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);

        // Numbers as numbers, and a row without a MOMSN last either way.
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("9", "10", "100", ""));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        // Not a plain reversal of the order before, which would have put the row without a MOMSN
        // first.
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("100", "10", "9", ""));

        // The message on show stays the current row wherever it moved to.
        shown.PressKeyThroughWindow(Key::Up);
        // The beacon is now at index 2, so Up leads to MOMSN 10, the position report. Had the list
        // kept index 1 as current instead of the message, Up would have led to MOMSN 100, the
        // status message.
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
    });
}

// Rows that arrive while the list is sorted take their places in the order.
TEST_F(CMessageListDlgTest, RowsReadAfterASortTakeTheirPlaceInIt) {
    const std::filesystem::path folder = files.Path() / "device";
    std::filesystem::create_directory(folder);
    // Enough files that the clicks below come while the list is still reading. The numbers in the
    // names are not padded, so name order differs from the MOMSN order asked for.
    constexpr int kFiles = 2000;
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(folder / (kImei + "_" + std::to_string(i) + ".sbd"), std::ios::binary) << Bytes(kPosition);
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder.string()});
        // Taken directly and not through ReadList, which would wait for the last file and leave
        // nothing to arrive after the sort.
        CDialogDriver shown(*window.MessageList());
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        ReadList();
        const std::vector<std::string> momsns = Column(ShownRows(shown), kMomsn);
        ASSERT_EQ(momsns.size(), static_cast<std::size_t>(kFiles));
        // Two clicks sort downwards, so row 0 holds 1999 and row 1999 holds 0. ASSERT stops at the
        // first row out of place instead of reporting every row after it.
        for (int row = 0; row < kFiles; ++row) ASSERT_EQ(momsns[row], std::to_string(kFiles - 1 - row)) << row;
    });
}

// ---- Export

struct ExportCase {
    const char* name;
    const char* format;
    const char* extension;
    bool zeb1Tab;
    bool selectedOnly;
};

// Without this a failure would print the struct as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// The place, from 1, of the file type whose pattern is "*.<extension>" in a
// filter "text|patterns|text|patterns||"; 0 when none has it.
int FilterIndexOf(const std::string& filter, const std::string& extension) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    for (std::size_t pair = 0; pair + 1 < parts.size(); pair += 2)
        if (parts[pair + 1] == "*." + extension) return static_cast<int>(pair / 2) + 1;
    return 0;
}

// Takes over the fixture with its helpers and adds the parameter, so the test below runs once for
// each case in the list that follows it.
class CMessageListExportTest : public CMessageListDlgTest, public ::testing::WithParamInterface<ExportCase> {};

// The file equals what the command-line decoder writes for the rows' inputs
// in the order shown, with the reading and the bias on show.
TEST_P(CMessageListExportTest, TheFileIsTheCommandLineDecodersOutputByteForByte) {
    const ExportCase& c = GetParam();
    const std::string mailbox = files.WriteFile(
        "export.txt", Mail("7", "90", kBeacon) + Mail("8", "1797414067", kPosition));
    const std::vector<std::string> paths = {File("000123", kPosition), mailbox,
                                            files.WriteFile("short.sbd", "1234"), File("000125", kStatus)};
    // Named without an extension: the format chosen gives it one.
    const std::string saved = (files.Path() / "saved").string() + "." + c.extension;
    FileDialogRequest asked;
    SetFileDialogSink([&](const FileDialogRequest& request) {
        asked = request;
        const int chosen = FilterIndexOf(request.filter, c.extension);
        EXPECT_GT(chosen, 0) << request.filter;
        return FileDialogAnswer{true, {(files.Path() / "saved").string()}, chosen};
    });
    std::vector<std::string> inputs;
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, paths);
        CDialogDriver shown(ReadList());
        ASSERT_EQ(ShownRows(shown).size(), 5u);
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kSource));
        const Rows rows = ShownRows(shown);
        shown.ClickRow(IDC_MESSAGE_LIST, 0);  // a position report: its page takes the bias
        ASSERT_EQ(rows[0][kKind], "ZEB-3 report, position (type 17)");
        CDialogDriver page(window.m_zeb3Page);
        page.ReplaceText(IDC_BIAS_LATITUDE, "1-00.000S");
        page.PressKey(Key::Tab);
        if (c.zeb1Tab) driver.ClickTab(IDC_RESULT_TABS, 0);
        if (c.selectedOnly) {
            shown.ClickRow(IDC_MESSAGE_LIST, 1);
            shown.ClickRow(IDC_MESSAGE_LIST, 3, Modifier::Ctrl);
            shown.Click(IDC_EXPORT_SELECTED_ONLY);
        }
        // The inputs as the rows name them: a file's path, a notification's
        // "<path>#<number>".
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (c.selectedOnly && row != 1 && row != 3) continue;
            const std::string& source = rows[row][kSource];
            inputs.push_back((files.Path() / source).string());
        }
        ExportAndWait(shown);
        // A map says how many placemarks it holds, not only how many rows went in.
        const bool map = ReportFormats::Named(c.format)->isMap;
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    map ? HasSubstr(" to \"" + saved + "\" from " + std::to_string(inputs.size()) + " rows.")
                        : HasSubstr("Exported " + std::to_string(inputs.size()) + " rows to \"" + saved + "\"."));
        EXPECT_THAT(shown.Messages(), IsEmpty());
    });
    EXPECT_FALSE(asked.open);
    // The dialog opens on CSV files, the one a spreadsheet or a script reads.
    EXPECT_EQ(asked.filterIndex, FilterIndexOf(asked.filter, "csv"));
    std::vector<std::string> arguments = {"--format", c.format, "--bias-lat", "1-00.000S"};
    // The reading matters to the maps only; a table holds both.
    if (c.zeb1Tab && std::string(c.format) != "csv" && std::string(c.format) != "json") arguments.insert(arguments.end(), {"--family", "zeb1"});
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const CliRun cli = RunCli(arguments);
    ASSERT_FALSE(cli.out.empty()) << cli.err;
    EXPECT_EQ(ReadFile(saved), cli.out);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CMessageListExportTest,
    ::testing::Values(ExportCase{"CsvAllRows", "csv", "csv", false, false},
                      ExportCase{"GeoJsonAllRows", "geojson", "geojson", false, false},
                      ExportCase{"KmlZeb1Reading", "kml", "kml", true, false},
                      ExportCase{"GpxSelectedRows", "gpx", "gpx", false, true},
                      ExportCase{"CsvSelectedRowsZeb1", "csv", "csv", true, true},
                      ExportCase{"JsonLinesSelectedRowsZeb1", "json", "jsonl", true, true}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

TEST_F(CMessageListDlgTest, AFileThatCannotBeWrittenIsReportedOnce) {
    const std::string into = (files.Path() / "no such folder" / "x.csv").string();
    SetFileDialogSink([&](const FileDialogRequest& request) { return FileDialogAnswer{true, {into}, request.filterIndex}; });
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), File("000124", kBeacon)});
        CDialogDriver shown(ReadList());
        ExportAndWait(shown);
        ASSERT_EQ(shown.Messages().size(), 1u);
        EXPECT_THAT(shown.Messages().front().text, HasSubstr("Cannot write \"" + into + "\""));
    });
}

// ---- Opening and closing

TEST_F(CMessageListDlgTest, OpenTakesManyFilesFromCtrlOOrTheWindowMenu) {
    const std::vector<std::string> paths = {File("000123", kPosition), File("000124", kBeacon)};
    std::vector<FileDialogRequest> asked;
    bool answer = false;
    // One sink plays both parts: it reads answer by reference at each call, so it cancels until
    // the test sets answer to true.
    SetFileDialogSink([&](const FileDialogRequest& request) {
        asked.push_back(request);
        return FileDialogAnswer{answer, answer ? paths : std::vector<std::string>{}, 1};
    });
    Run([&] {
        driver.PressKeys("Ctrl+O");  // cancelled: no list
        EXPECT_EQ(window.MessageList(), nullptr);
        answer = true;
        driver.RightClickFreeArea();
        ASSERT_TRUE(driver.ChooseMenuItem("&Open..."));
        CDialogDriver shown(ReadList());
        EXPECT_EQ(ShownRows(shown).size(), 2u);
        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(shown.IsDialogVisible());

        driver.Focus(IDC_PAYLOAD);
        // The driver made before the list was hidden is used again below, which works because
        // hiding the list does not destroy it.
        driver.PressKeys("Ctrl+O");  // the same window, shown again with the files read afresh
        EXPECT_TRUE(shown.IsDialogVisible());
        ReadList();
        EXPECT_EQ(ShownRows(shown).size(), 2u);
    });
    // The cancelled Ctrl+O, the menu item and the second Ctrl+O, one dialog each.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].open);
    EXPECT_EQ(asked[0].flags & kAllowMultiSelect, static_cast<unsigned>(kAllowMultiSelect));
}

// Escape stops a long reading at once and keeps what was read on show; a
// second Escape hides the list. The main window goes on, and closing it
// while the list reads ends everything cleanly.
// A count as the status line writes it: 1,387.
std::string Grouped(std::size_t count) {
    std::string digits = std::to_string(count);
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. The position is signed because a count of one
    // or two digits starts below zero, and at > 0 keeps 387 from becoming ",387".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

TEST_F(CMessageListDlgTest, EscapeWhileReadingStopsItAndASecondHidesTheList) {
    const std::filesystem::path folder = files.Path() / "many";
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 3000; ++i)
        std::ofstream(folder / (std::to_string(i) + ".sbd"), std::ios::binary) << Bytes(kPosition);
    const int result = Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder.string()});
        CMessageListDlg* list = window.MessageList();
        ASSERT_NE(list, nullptr);
        CDialogDriver shown(*list);
        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(list->IsReading());
        EXPECT_TRUE(shown.IsDialogVisible());
        const std::string status = shown.Text(IDC_LIST_STATUS);
        EXPECT_THAT(status, ::testing::StartsWith("Stopped after "));
        EXPECT_THAT(status, HasSubstr("Rows: " + Grouped(ShownRows(shown).size()) + " "));
        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(shown.IsDialogVisible());

        driver.DropFiles(IDC_PAYLOAD, {folder.string()});  // and again, closing the window while it reads
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// ---- Mail as it arrives (the Windows build reads no mail)

#ifndef _WIN32

// The examples' mails as the operator drops them: sorted by the Fix column,
// the fix far from where the network heard the device comes first, and the
// filter's "outside" leaves it alone; a picture of it.
TEST_F(CMessageListDlgTest, AFarOffFixIsFoundBySortingTheFixColumnAndFilteringOutside) {
    MailLayer::Register();
    const std::filesystem::path examples = std::filesystem::path(ZEB_SOURCE_DIR) / "examples";
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {(examples / "gateway.eml").string(), (examples / "gateway.mbox").string(),
                                       (examples / "Maildir").string()});
        CDialogDriver shown(ReadList());
        shown.ResizeWindow(1300, 420);
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Rows: 6   Messages: 6   Not read: 0");
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kFixColumn));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kFixColumn));
        Rows rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0][kSource], kImei + "_000125.sbd");
        EXPECT_EQ(rows[0][kFixColumn], "639 km out");
        EXPECT_EQ(rows[0][kTime], "Wed Dec 16 10:01:07 2026") << "the session's time";
        for (std::size_t row = 1; row < rows.size(); ++row) EXPECT_THAT(rows[row][kFixColumn], HasSubstr(" km in"));
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_TRUE(shown.SaveScreenshot("message_list_far_fix_sorted.png"));
        shown.RestPointerOnCell(IDC_MESSAGE_LIST, 0, static_cast<int>(kFixColumn));
        EXPECT_THAT(shown.ShownToolTip(), HasSubstr("(51.47213, -0.45106), outside its circle of 22 km"));

        shown.TypeText(IDC_LIST_FILTER, "outside");
        rows = ShownRows(shown);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][kSource], kImei + "_000125.sbd");
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), ::testing::StartsWith("1 of 6 rows shown"));
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), "111262C8390386023C");
        EXPECT_TRUE(shown.SaveScreenshot("message_list_far_fix.png"));
    });
}
#endif

// ---- A picture of the two windows side by side

TEST_F(CMessageListDlgTest, PicturesOfTheListBesideTheMainWindow) {
    const std::string mailbox = files.WriteFile(
        "export.txt", Mail("7", "90", kBeacon) + Mail("8", "1797414067", kPosition));
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {File("000123", kPosition), File("000124", kBeacon), mailbox,
                                       File("000125", kStatus), files.WriteFile("short.sbd", "1234")});
        CDialogDriver shown(ReadList());
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_TRUE(driver.SaveScreenshot("message_list_main_window.png"));
        EXPECT_TRUE(shown.SaveScreenshot("message_list.png"));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kKind));
        shown.ClickRow(IDC_MESSAGE_LIST, 3, Modifier::Shift);
        shown.ResizeWindow(1300, 420);
        shown.TypeText(IDC_LIST_FILTER, "kind:position");
        EXPECT_TRUE(shown.SaveScreenshot("message_list_wide.png"));
        // While a text of gigabytes is read: the progress bar and Cancel.
        const std::string huge = files.WriteFile("huge.txt", "");
        std::filesystem::resize_file(huge, std::uintmax_t{8} << 30);
        shown.DropFiles(IDC_MESSAGE_LIST, {huge});
        WaitUntil([&] { return shown.Text(IDC_LIST_STATUS).find("of this file") != std::string::npos; });
        EXPECT_TRUE(shown.SaveScreenshot("message_list_reading.png"));
        shown.Click(IDC_STOP_WORK);
    });
}

}  // namespace
