// The message list following a folder or a mailbox as messages arrive,
// driven as an operator uses it: Follow ticked with Alt+F or a click, rows
// made current with keys and clicks, the sort, the filter and an export
// while it follows; checked on what the two windows show.
#include "output/ReportFormats.h"
#include "tests/shell/MessageListFixture.h"

namespace {

using namespace list_test;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

const std::string kPlain = "718073814006FF4488";    // a position with its fix, nothing set
const std::string kTamper = "30F5906858C82B9370";   // a BIT report with the tamper set
const std::string kAlarm = "9107EB886B41EBF0C7";    // a position with trigger 1 set
const std::string kNoFix = "118AA43D480483A315";    // a position without a fix
const std::string kSince = "since [0-2][0-9]:[0-5][0-9]\\.";

class ListFollowTest : public CMessageListDlgTest {
protected:
    // A folder of attachment files, one for each payload, MOMSN 1, 2, ...
    std::string Folder(const std::string& name, const std::vector<std::string>& payloads) {
        const std::filesystem::path folder = files.Path() / name;
        std::filesystem::create_directory(folder);
        for (const std::string& payload : payloads) Arrive(folder.string(), payload);
        return folder.string();
    }

    // A file written beside the folder and renamed in whole, as a gateway
    // delivers it; MOMSNs count on from the last.
    std::string Arrive(const std::string& folder, const std::string& payload) {
        const std::string name = kImei + "_" + std::to_string(++m_momsn) + ".sbd";
        const std::filesystem::path outside = files.Path() / ("." + name);
        std::ofstream(outside, std::ios::binary) << Bytes(payload);
        std::filesystem::rename(outside, std::filesystem::path(folder) / name);
        return name;
    }

    // Alt+F in the list, as an operator ticks or unticks Follow; the box
    // clicks itself a moment after the keys, as a button pressed does.
    void PressFollow(CDialogDriver& shown) {
        if (shown.FocusedControl() == -1) shown.Focus(IDC_MESSAGE_LIST);
        shown.PressKeys("Alt+F");
        shown.Wait(250);
    }

    void WaitForRows(const CDialogDriver& shown, std::size_t count) {
        WaitUntil([&] { return ShownRows(shown).size() >= count; });
    }

    int m_momsn = 0;
};

// Follow ticked once the folder is read: what arrives comes once each, in
// arriving order; the current row stays on its message, and while the
// newest row is current, each newer one becomes current and shows in the
// main window, as a live capture moves on.
TEST_F(ListFollowTest, ArrivalsComeOnceAndTheNewestStaysCurrentWhileItIs) {
    const std::string folder = Folder("incoming", {kBeacon, kPlain});
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        EXPECT_EQ(shown.DisplayedText(IDC_FOLLOW), "Follow");
        EXPECT_FALSE(shown.IsChecked(IDC_FOLLOW));
        // A file arrives before Follow is ticked: it is not lost, and the two
        // listed already do not come again.
        Arrive(folder, kBeacon);
        PressFollow(shown);
        EXPECT_TRUE(shown.IsChecked(IDC_FOLLOW));
        EXPECT_TRUE(list.IsFollowing());
        WaitForRows(shown, 3);
        shown.Wait(300);
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("1", "2", "3"));
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    MatchesRegex("Following \"incoming\": no alarm, fault, tamper or invalid fix " + kSince +
                                 "   Rows: 3   Messages: 3   Not read: 0"));
        EXPECT_FALSE(shown.IsVisible(IDC_STOP_WORK)) << "the Follow box is the switch";
        EXPECT_TRUE(shown.IsEnabled(IDC_EXPORT));

        shown.Focus(IDC_MESSAGE_LIST);
        shown.PressKeyThroughWindow(Key::End);
        EXPECT_EQ(list.CurrentRow()->momsn, "3");
        Arrive(folder, kPlain);
        WaitForRows(shown, 4);
        EXPECT_EQ(shown.SelectedRows(IDC_MESSAGE_LIST), std::vector<int>{3});
        EXPECT_EQ(list.CurrentRow()->momsn, "4");
        EXPECT_TRUE(shown.IsRowInView(IDC_MESSAGE_LIST, 3));
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPlain) << "the main window shows the newest";

        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);
        Arrive(folder, kPlain);
        WaitForRows(shown, 5);
        EXPECT_EQ(list.CurrentRow()->momsn, "1") << "a row the operator chose stays current";
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);

        // Unticked, the list keeps its rows and lists no more.
        PressFollow(shown);
        EXPECT_FALSE(list.IsFollowing());
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), "Following \"incoming\" stopped.   Rows: 5   Messages: 5   Not read: 0");
        Arrive(folder, kPlain);
        shown.Wait(400);
        EXPECT_EQ(ShownRows(shown).size(), 5u);
        // Ticked again, only what came meanwhile is new.
        PressFollow(shown);
        WaitForRows(shown, 6);
        shown.Wait(300);
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("1", "2", "3", "4", "5", "6"));
        EXPECT_THAT(driver.Messages(), IsEmpty());
        EXPECT_THAT(shown.Messages(), IsEmpty());
    });
}

// A message with an alarm, a fault, a tamper or no fix is a row whose Status
// begins with a sign, drawn in colour, and the status line counts those that
// came while following, in the reading of the tab on show.
TEST_F(ListFollowTest, MarkedArrivalsAreSignedColouredAndCounted) {
    const std::string folder = Folder("incoming", {kNoFix});
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        shown.Click(IDC_FOLLOW);
        for (const std::string& payload : {kTamper, kPlain, kAlarm, kNoFix, kStatus}) Arrive(folder, payload);
        WaitForRows(shown, 6);
        const Rows rows = ShownRows(shown);
        EXPECT_THAT(Column(rows, kStatusColumn),
                    ElementsAre("\u26A0 No Fix", "\u26A0 Tamper, Battery Level 21", "", "\u26A0 Trigger 1",
                                "\u26A0 No Fix", "\u26A0 ARM Fail, Tamper, Motion, Voltage 12.5"));
        // The sign before the Source too, which is in view however narrow the list.
        for (int row : {0, 1, 3, 4, 5}) {
            EXPECT_TRUE(shown.ShowsRowMarkColour(IDC_MESSAGE_LIST, row)) << row;
            EXPECT_TRUE(shown.ShowsRowMarkSign(IDC_MESSAGE_LIST, row)) << row;
        }
        EXPECT_FALSE(shown.ShowsRowMarkColour(IDC_MESSAGE_LIST, 2));
        EXPECT_FALSE(shown.ShowsRowMarkSign(IDC_MESSAGE_LIST, 2));
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    MatchesRegex("Following \"incoming\": 1 alarm, 1 fault, 2 tampers, 1 invalid fix " + kSince +
                                 ".*"))
            << "the first row was there before following began";
        EXPECT_EQ(shown.ScreenReaderName(IDC_LIST_STATUS), shown.Text(IDC_LIST_STATUS));
        EXPECT_TRUE(shown.SaveScreenshot("message_list_following.png"));

        driver.ClickTab(IDC_RESULT_TABS, 0);  // ZEB-1: the same bytes read otherwise
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Following \"incoming\": "));
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), ::testing::Not(HasSubstr("2 tampers")));
    });
}

// With a sort, the newest is still the row that arrived last, wherever the
// sort puts it; a row the filter holds back is not shown and does not become
// current. Export while following writes the rows shown at that moment, as
// the command line writes them, and following goes on.
TEST_F(ListFollowTest, TheSortTheFilterAndExportWhileFollowing) {
    const std::string folder = Folder("incoming", {kPlain, kBeacon, kPlain});
    const std::string saved = (files.Path() / "so-far.csv").string();
    SetFileDialogSink([&](const FileDialogRequest&) { return FileDialogAnswer{true, {saved}, 1}; });
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        PressFollow(shown);
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));
        shown.ClickColumnHeading(IDC_MESSAGE_LIST, static_cast<int>(kMomsn));  // 3, 2, 1
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        EXPECT_EQ(list.CurrentRow()->momsn, "3");
        Arrive(folder, kBeacon);
        WaitForRows(shown, 4);
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("4", "3", "2", "1"));
        EXPECT_EQ(list.CurrentRow()->momsn, "4") << "the newest, at the top of this order";
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);

        shown.TypeText(IDC_LIST_FILTER, "beacon");
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("4", "2"));
        Arrive(folder, kPlain);  // held back by the filter
        shown.Wait(400);
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("4", "2"));
        EXPECT_EQ(list.CurrentRow()->momsn, "4");
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("2 of 5 rows shown   Following \"incoming\": "));

        ExportAndWait(shown);
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), HasSubstr("Exported 2 rows to \"" + saved + "\"."));
        EXPECT_TRUE(list.IsFollowing());
        Arrive(folder, kBeacon);
        WaitForRows(shown, 3);
        EXPECT_EQ(list.CurrentRow()->momsn, "6");
    });
    const std::string name = folder + "/" + kImei + "_";
    EXPECT_EQ(ReadFile(saved), RunCli({"--format", "csv", name + "4.sbd", name + "2.sbd"}).out);
}

// Follow ticked before anything arrives follows what is opened next once it
// is read; several inputs, or one attachment file, cannot be followed, and
// the box says why. Escape stops following and keeps the rows; a second
// hides the list.
TEST_F(ListFollowTest, WhatCanBeFollowedAndHowFollowingStops) {
    const std::string folder = Folder("incoming", {kPlain});
    const std::string other = File("000500", kBeacon);
    const std::string mailbox = files.WriteFile("mail.mbox", Mail("1", "1797414067", kBeacon));
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {other, folder});
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        shown.Click(IDC_FOLLOW);
        EXPECT_FALSE(shown.IsChecked(IDC_FOLLOW));
        EXPECT_FALSE(list.IsFollowing());
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS),
                  "Only one folder or one text of notifications can be followed; the list was opened with 2 inputs.");
        shown.RestPointerOn(IDC_FOLLOW);
        EXPECT_EQ(shown.ShownToolTip(), shown.Text(IDC_LIST_STATUS));
        // Said at once, while a reading goes on too.
        const std::string many = Folder("many", std::vector<std::string>(3000, kPlain));
        driver.DropFiles(IDC_PAYLOAD, {many, other});
        shown.Click(IDC_FOLLOW);
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    StartsWith("Only one folder or one text of notifications can be followed; the list was opened "
                               "with 2 inputs.   Reading... "));
        ReadList();

        shown.DropFiles(IDC_MESSAGE_LIST, {other});
        ReadList();
        shown.Click(IDC_FOLLOW);
        EXPECT_FALSE(shown.IsChecked(IDC_FOLLOW));
        EXPECT_EQ(shown.Text(IDC_LIST_STATUS), kImei + "_000500.sbd holds one message; Follow takes a folder or a text "
                                                       "of notifications, such as a mailbox.");

        // Ticked while a mailbox is read: it is followed once read.
        shown.DropFiles(IDC_MESSAGE_LIST, {mailbox});
        shown.Click(IDC_FOLLOW);
        ReadList();
        EXPECT_TRUE(list.IsFollowing());
        std::ofstream(mailbox, std::ios::binary | std::ios::app)
            << Mail("2", "1797414100", kPlain) << "From sbd@example.org";
        WaitForRows(shown, 2);
        EXPECT_THAT(Column(ShownRows(shown), kSource), ElementsAre("mail.mbox#1", "mail.mbox#2"));
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Following \"mail.mbox\": "));

        // It stays ticked for the next folder opened.
        driver.DropFiles(IDC_PAYLOAD, {folder});
        ReadList();
        EXPECT_TRUE(list.IsFollowing());
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Following \"incoming\": "));
        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(list.IsFollowing());
        EXPECT_FALSE(shown.IsChecked(IDC_FOLLOW));
        EXPECT_TRUE(shown.IsDialogVisible());
        EXPECT_EQ(ShownRows(shown).size(), 1u);
        shown.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(shown.IsDialogVisible());
    });
}

// A folder that goes away is said in the status line while its rows stay;
// following goes on once it is back.
TEST_F(ListFollowTest, AFolderThatGoesIsSaidAndFollowedAgainOnceBack) {
    const std::string folder = Folder("incoming", {kPlain, kBeacon});
    Run([&] {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg& list = ReadList();
        CDialogDriver shown(list);
        PressFollow(shown);
        shown.Wait(200);
        std::filesystem::remove_all(folder);
        WaitUntil([&] { return shown.Text(IDC_LIST_STATUS).starts_with("The folder"); });
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    MatchesRegex("The folder \"incoming\" is gone; the rows stay, and following goes on once it is "
                                 "back\\. No alarm, fault, tamper or invalid fix " + kSince + ".*"));
        EXPECT_EQ(ShownRows(shown).size(), 2u);
        std::filesystem::create_directory(folder);
        Arrive(folder, kBeacon);
        WaitForRows(shown, 3);
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS), StartsWith("Following \"incoming\": "));
        EXPECT_THAT(Column(ShownRows(shown), kMomsn), ElementsAre("1", "2", "3"));
    });
}

}  // namespace
