/*
 * Drives the main window and its message list with random actions and checks a set of rules as it
 * goes, until enough actions have run or one rule is broken. Campaign opens one window after
 * another; in each, Act() draws an action, runs it through Timed(), logs it and then compares what
 * the two windows show. Choices come from one seeded generator, and the input files are made once
 * and shared by the windows. Counts, the longest hold and the first finding go straight into the
 * caller's result, which the loops also read to know when to stop.
 */
#include "tests/operator/ListCampaign.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "batch/MessageListView.h"
#include "decode/HexDigits.h"
#include "framework/CFileDialog.h"
#include "framework/testing/CDialogDriver.h"
#include "geo/CoordinateText.h"
#include "geo/TextTrim.h"
#include "output/ReportFormats.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMainDlg.h"
#include "shell/CMessageListDlg.h"
#include "tests/cli/CliProcess.h"

namespace {

using Key = CDialogDriver::Key;
using Clock = std::chrono::steady_clock;

// MakeInputs() picks from this list by index, so the order decides which file holds which message.
// The single files take entries 0 to 3, so at least four have to stay.
const std::vector<std::string> kPayloads = {
    "113C7BDE2D41C87A2A",  // ZEB-3 position report
    "143412702D340E043C",  // ZEB-3 beacon
    "2E2C7DAB20B893058C",  // BGAN status message
    "1019200004D2000000",  // BIT, battery level 25
    "230E00C93953660216",  // combined
    "0F0000000000000000",  // neither
};

// The last filter is the start of a name in the device folder: numbers there have six digits, so
// it fits those from 000100 to 000199.
const std::vector<std::string> kFilters = {"",           "kind:position", "battery<21", "alarm",     "error",
                                           "-error",     "momsn>100",     "beacon",     "zzz nothing", "\"no fix\"",
                                           "status:volt", "300234010753370_0001"};
const std::vector<std::string> kBiases = {"1-00.000N", "0-30.500S", "0-00.000N", "12-34.567N"};

// Turns pairs of hex digits into bytes, "113C" into 0x11 and 0x3C. A last digit without a partner
// is dropped, and std::stoi throws where a pair does not start with a hex digit.
std::string Bytes(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

// The 6 skips "VmRSS:"; strtol then passes over the blanks and stops before the unit. Gives 0
// where the line is not found.
long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// A file that cannot be opened reads as "(none)", so Export() can tell it from an empty one and
// notices when an export leaves a new, empty file.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(none)";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How long an action held the window's thread: the wall time less the time
// the thread waited for a processor (the kernel's run delay), so a busy
// machine is not counted as a frozen window, while work and waits are.
class Hold {
public:
    Hold() : m_start(Clock::now()), m_delay(RunDelayNs()) {}
    double Ms() const {
        // With 120 ms on the clock and a run delay that grew by 30,000,000 ns, the hold is 90 ms.
        // The delay is read after the clock, so the difference can fall slightly below zero and is
        // cut off there.
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
        const long long delay = RunDelayNs() - m_delay;
        return std::max(0.0, wall - static_cast<double>(delay) / 1e6);
    }

private:
    // Reads the counters of the calling thread, so a Hold has to be made and asked on the same
    // thread. The second number is the time spent waiting, in nanoseconds. If the file cannot be
    // read the delay is 0 and the whole wall time counts.
    static long long RunDelayNs() {
        std::ifstream stat("/proc/thread-self/schedstat");
        long long running = 0, waiting = 0;
        if (!(stat >> running >> waiting)) return 0;
        return waiting;
    }
    Clock::time_point m_start;
    long long m_delay;
};

struct Inputs {
    // `live` is where files arrive while the list may follow it; they are
    // made in `staging` and renamed in whole, as a gateway delivers them.
    std::string device, other, mailbox, huge, out, readOnly, live, staging;
    std::vector<std::string> singles;
};

// Builds the whole tree under `folder` before the first window opens. The contents follow from the
// loop counters alone and not from the seed, so campaigns with different seeds meet the same files
// at the start.
Inputs MakeInputs(const std::string& folder) {
    Inputs inputs;
    const auto write = [](const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    };
    const std::filesystem::path root(folder);
    inputs.device = (root / "device").string();
    inputs.other = (root / "other").string();
    std::filesystem::create_directories(inputs.device);
    std::filesystem::create_directories(inputs.other);
    for (int i = 0; i < 400; ++i) {
        char name[48];
        // 7919 and 1000 share no factor, so the 400 numbers all differ, and they do not rise in
        // the order the files are made: 0, 919, 838, 757 and so on.
        std::snprintf(name, sizeof name, "300234010753370_%06d.sbd", (i * 7919) % 1000);
        // Files 3, 28, 53 and so on, 16 of the 400, hold the five letters "short" instead of a
        // message, so that a reading of the folder also meets input that is no payload.
        write(root / "device" / name, i % 25 == 3 ? std::string("short") : Bytes(kPayloads[i % kPayloads.size()]));
    }
    for (int i = 0; i < 40; ++i)
        write(root / "other" / ("unit_" + std::to_string(i) + ".sbd"), Bytes(kPayloads[(i * 5) % kPayloads.size()]));
    std::string mails;
    for (int i = 0; i < 150; ++i) {
        // Mails 5, 42, 79 and 116 carry a time that is no number; the others are one minute apart.
        // In the same way mails 7, 48, 89 and 130 below have no payload line.
        const std::string time = i % 37 == 5 ? "abc" : std::to_string(1797414067 + i * 60);
        mails += "From sbd@example.org Wed Dec 16 09:41:09 2026\r\nSubject: SBD Msg\r\n\r\nIMEI: 300234010753370\r\n"
                 "MOMSN: " + std::to_string(i) + "\r\nUnix Time: " + time + "\r\n" +
                 (i % 41 == 7 ? std::string() : "Payload: " + kPayloads[(i * 3) % kPayloads.size()] + "\r\n") + "\r\n";
    }
    inputs.mailbox = write(root / "mail.mbox", mails);
    inputs.huge = write(root / "huge.txt", "");
    // 8 GiB that read as zeros. Growing the file writes no data, so it takes hardly any room on a
    // file system that supports holes. The cast matters, because 8 << 30 does not fit a 32-bit
    // int.
    std::filesystem::resize_file(inputs.huge, std::uintmax_t{8} << 30);
    for (int i = 0; i < 4; ++i)
        inputs.singles.push_back(write(root / ("single_" + std::to_string(i) + ".sbd"), Bytes(kPayloads[i])));
    inputs.live = (root / "live").string();
    inputs.staging = (root / "staging").string();
    std::filesystem::create_directories(inputs.live);
    std::filesystem::create_directories(inputs.staging);
    // These take the numbers 0 to 4; Arrive() starts at 101, so an arrival does not replace one of
    // them.
    for (int i = 0; i < 5; ++i)
        write(root / "live" / ("300234010753999_" + std::to_string(i) + ".sbd"), Bytes(kPayloads[i % kPayloads.size()]));
    inputs.out = (root / "out").string();
    inputs.readOnly = (root / "read-only").string();
    std::filesystem::create_directories(inputs.out);
    std::filesystem::create_directories(inputs.readOnly);
    ::chmod(inputs.readOnly.c_str(), 0555);
    return inputs;
}

// One campaign: the random generator, the files and the log that its windows share. Options and
// result are held by reference and have to outlive it.
class Campaign {
public:
    Campaign(const ListCampaignOptions& options, ListCampaignResult& result)
        : m_options(options), m_result(result), m_random(options.seed), m_inputs(MakeInputs(options.fileFolder)) {}

    // Takes away any answer still set for the file dialog and gives the folder its write
    // permission back, without which entries in it could not be deleted by an ordinary user.
    ~Campaign() {
        SetFileDialogSink({});
        ::chmod(m_inputs.readOnly.c_str(), 0755);
    }

    void Run() {
        while (m_result.actionsRun < m_options.actions && m_result.findings.empty()) RunOneWindow();
    }

private:
    // Gives 0 to n - 1, so n has to be at least 1; callers check for an empty list of rows first.
    // The standard leaves the distribution's method to the library, so a seed repeats the same
    // draws only with the same standard library.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // True once in n draws on average.
    bool Chance(int n) { return Roll(n) == 0; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
    }

    // The live folder has two of the nine draws, the other choices one each; the default is draw
    // 8. Some choices join the huge file or the mailbox with others, so that one drop mixes kinds
    // of input.
    std::vector<std::string> SomeInputs() {
        switch (Roll(9)) {
            case 6: case 7: return {m_inputs.live};
            case 0: return {m_inputs.device};
            case 1: return {m_inputs.mailbox};
            case 2: return {m_inputs.huge};
            case 3: return {m_inputs.device, m_inputs.mailbox};
            case 4: return {m_inputs.huge, m_inputs.singles[0], m_inputs.singles[1]};
            case 5: return m_inputs.singles;
            default: return {m_inputs.other};
        }
    }

    // A window closed while its list reads or writes goes at once: its
    // threads stop within a block or a row.
    void RunOneWindow() {
        // On the heap, so that its end can be timed like an action. The driver refers to the
        // window and lives in the inner block, so it is gone before the window is.
        auto window = std::make_unique<CMainDlg>();
        {
            CDialogDriver driver(*window);
            ++m_result.windowsOpened;
            m_log.clear();
            m_log.push_back("open window");
            driver.RunModal([&] {
                m_window = window.get();
                m_driver = &driver;
                // An action may close the window, so its visibility is asked before each new one.
                // Run() then opens the next window if actions are left.
                while (m_result.actionsRun < m_options.actions && m_result.findings.empty() && driver.IsDialogVisible())
                    Act();
                // Both point at things that end with this function, so they are set only while the
                // modal loop runs. The actions and checks rely on them without testing for null.
                m_window = nullptr;
                m_driver = nullptr;
            });
        }
        Timed("the main window and its list go", [&] { window.reset(); });
    }

    // Null while the main window has no list. Handling events can change that, so loops that
    // process events ask again instead of keeping the pointer.
    CMessageListDlg* List() const { return m_window->MessageList(); }
    bool ListShown() const { return List() != nullptr && List()->IsWindowVisible(); }

    // Runs `action` on the window's thread and checks how long it held it.
    void Timed(const std::string& kind, const std::function<void()>& action) {
        const Hold hold;
        action();
        Held(kind, hold.Ms());
    }

    // The longest hold is kept even when it is within the limit, so the result shows how near a
    // campaign came to it.
    void Held(const std::string& kind, double ms) {
        if (ms > m_result.longestHoldMs) {
            m_result.longestHoldMs = ms;
            m_result.longestHoldAction = kind;
        }
        if (ms > m_options.freezeLimitMs)
            Fail("no window frozen", kind + " held the window's thread " + std::to_string(static_cast<int>(ms)) + " ms");
    }

    // Runs one action. A case either sets `kind` and goes on to the log and the checks, or hands
    // over to Reroll(), whose own Act() has then done both.
    void Act() {
        ++m_result.actionsRun;
        if (m_options.actions >= 10000 && m_result.actionsRun % 10000 == 0)
            std::fprintf(stderr, "%ld actions, %ld windows, %ld exports, longest hold %.0f ms (%s), resident %ld KiB\n",
                         m_result.actionsRun, m_result.windowsOpened, m_result.exports, m_result.longestHoldMs,
                         m_result.longestHoldAction.c_str(), ResidentKib());
        CDialogDriver& driver = *m_driver;
        CMessageListDlg* list = List();
        std::string kind;
        // The number of labels is the weight of an action: a drop on the main window has two of 31
        // draws, following the live folder three. The default takes what no label names, 20 and
        // 21. A new case needs a free number or a larger roll.
        switch (Roll(31)) {
            case 0: case 1: {
                const std::vector<std::string> inputs = SomeInputs();
                kind = "drop on the main window " + Describe(inputs);
                Timed(kind, [&] { driver.DropFiles(IDC_RESULT_TABS, inputs); });
                break;
            }
            case 2: {
                if (!ListShown()) return Reroll();
                const std::vector<std::string> inputs = SomeInputs();
                kind = "drop on the list " + Describe(inputs);
                CDialogDriver shown(*list);
                Timed(kind, [&] { shown.DropFiles(IDC_MESSAGE_LIST, inputs); });
                break;
            }
            case 3: {
                const std::vector<std::string> inputs = SomeInputs();
                const bool fromList = ListShown() && Chance(2);
                kind = std::string("Ctrl+O in the ") + (fromList ? "list " : "main window ") + Describe(inputs);
                // The answer has to be there before the key is pressed, and it is taken away
                // afterwards so that a later action cannot be answered with these files.
                SetFileDialogSink([inputs](const FileDialogRequest&) { return FileDialogAnswer{true, inputs, 1}; });
                if (fromList) {
                    CDialogDriver shown(*list);
                    Timed(kind, [&] { shown.PressKeys("Ctrl+O"); });
                } else {
                    Timed(kind, [&] { driver.PressKeys("Ctrl+O"); });
                }
                SetFileDialogSink({});
                break;
            }
            case 4: case 5: case 6: kind = Follow(); break;
            case 7: kind = Sort(); break;
            case 8: {
                if (!ListShown()) return Reroll();
                const std::string filter = Pick(kFilters);
                kind = "filter \"" + filter + "\"";
                CDialogDriver shown(*list);
                Timed(kind, [&] { shown.ReplaceText(IDC_LIST_FILTER, filter); });
                break;
            }
            case 9: case 10: kind = Export(); break;
            case 11: {
                if (!ListShown()) return Reroll();
                kind = "Escape in the list";
                CDialogDriver shown(*list);
                Timed(kind, [&] { shown.PressKeyThroughWindow(Key::Escape); });
                break;
            }
            case 12: {
                if (!ListShown() || !list->IsReading()) return Reroll();
                kind = "Cancel";
                CDialogDriver shown(*list);
                Timed(kind, [&] { shown.Click(IDC_STOP_WORK); });
                break;
            }
            case 13: {
                if (!m_window->m_zeb3Page.IsWindowVisible()) return Reroll();
                const std::string bias = Pick(kBiases);
                kind = "bias " + bias;
                CDialogDriver page(m_window->m_zeb3Page);
                Timed(kind, [&] {
                    page.ReplaceText(IDC_BIAS_LATITUDE, bias);
                    page.PressKey(Key::Tab);
                });
                break;
            }
            case 14: {
                const int tab = Roll(2);
                kind = "tab " + std::to_string(tab);
                Timed(kind, [&] { driver.ClickTab(IDC_RESULT_TABS, tab); });
                break;
            }
            case 15: {
                if (!ListShown()) return Reroll();
                kind = "close the list";
                CDialogDriver shown(*list);
                Timed(kind, [&] {
                    if (Chance(2)) shown.CloseWindow();
                    else shown.Click(IDCANCEL);
                });
                break;
            }
            case 16: {
                // Together with the draw above, about one draw in 186 (31 times 6) closes the main
                // window, so a window usually lives long enough for many actions to build on each
                // other.
                if (!Chance(6)) return Reroll();
                kind = "close the main window";
                Timed(kind, [&] {
                    driver.Focus(IDC_PAYLOAD);
                    driver.PressKey(Key::Escape);
                });
                break;
            }
            case 17: case 18: {
                const int ms = 10 + Roll(120);
                kind = "wait " + std::to_string(ms) + " ms";
                for (const auto end = Clock::now() + std::chrono::milliseconds(ms); Clock::now() < end;) {
                    // Each round is timed by itself, and the pause after it is not timed. Waiting
                    // 100 ms is therefore not a hold of 100 ms; one slow round is.
                    Timed(kind, [&] { driver.ProcessEvents(); });
                    usleep(2000);
                }
                break;
            }
            case 22: case 28: kind = ToggleFollow(); break;
            case 27: case 29: case 30: kind = FollowTheLiveFolder(); break;
            case 23: case 24: kind = Arrive(); break;
            case 25: case 26: kind = WatchArrivals(); break;
            case 19: {
                kind = "F6";
                Timed(kind, [&] { driver.PressKeys("F6"); });
                break;
            }
            default: {
                if (!ListShown()) return Reroll();
                kind = "tick export selected only";
                CDialogDriver shown(*list);
                Timed(kind, [&] { shown.Click(IDC_EXPORT_SELECTED_ONLY); });
                break;
            }
        }
        // Logged once the action is over. A finding made during the action copies the log before
        // this entry, while one from the checks below includes it.
        m_log.push_back("#" + std::to_string(m_result.actionsRun) + " " + kind);
        driver.ClearMessages();
        // The action may have closed the window, and then there is nothing left to compare.
        if (driver.IsDialogVisible()) {
            CheckShownRow();
            CheckNoMessageTwice();
        }
        if (List() != nullptr && List()->IsFollowing()) ++m_result.actionsFollowing;
    }

    // An action that does not apply now is not counted: another is drawn.
    void Reroll() {
        // Act() counts itself again, so the sum stays right: 41 goes back to 40, and the action
        // drawn instead makes it 41.
        --m_result.actionsRun;
        Act();
    }

    static std::string Describe(const std::vector<std::string>& inputs) {
        std::string text;
        // File names without their folders, so the log reads the same wherever the campaign keeps
        // its files.
        for (const std::string& input : inputs)
            text += (text.empty() ? "" : ", ") + std::filesystem::path(input).filename().string();
        return "(" + text + ")";
    }

    // Moves the list's current row with a click or a key; CheckShownRow() then compares the main
    // window with it. Without a list or a row this returns a note and still counts as an action,
    // unlike the cases that draw again.
    std::string Follow() {
        if (!ListShown()) return "nothing to follow";
        CMessageListDlg* list = List();
        CDialogDriver shown(*list);
        const int rows = static_cast<int>(list->View().ShownCount());
        if (rows == 0) return "no row to follow";
        if (Chance(2)) {
            // Clicks stay within the first 25 rows; the keys, End and PageDown among them, reach
            // further down.
            const int row = Roll(std::min(rows, 25));
            const std::string kind = "click row " + std::to_string(row);
            Timed(kind, [&] { shown.ClickRow(IDC_MESSAGE_LIST, row); });
            return kind;
        }
        static const std::pair<Key, const char*> kKeys[] = {
            {Key::Down, "Down"}, {Key::Up, "Up"}, {Key::Home, "Home"}, {Key::End, "End"}, {Key::PageDown, "PageDown"}};
        const auto& [key, name] = kKeys[Roll(5)];
        const std::string kind = std::string("key ") + name + " in the list";
        Timed(kind, [&] {
            shown.Focus(IDC_MESSAGE_LIST);
            shown.PressKeyThroughWindow(key);
        });
        return kind;
    }

    // Follow ticked or unticked, with a click or Alt+F (which clicks the box a
    // moment later, as a pressed button does).
    std::string ToggleFollow() {
        if (!ListShown()) return "nothing to follow";
        CDialogDriver shown(*List());
        // Read before the click, because the click changes it and the log should say which way it
        // went.
        const bool ticked = shown.IsChecked(IDC_FOLLOW);
        const std::string kind = std::string(ticked ? "untick" : "tick") + " Follow";
        if (Chance(2)) {
            Timed(kind, [&] { shown.Click(IDC_FOLLOW); });
            return kind + " with a click";
        }
        Timed(kind, [&] {
            List()->BringToFront();
            shown.Focus(IDC_MESSAGE_LIST);
            shown.PressKeys("Alt+F");
        });
        // Handles events for 200 ms so that the delayed click lands within this action and not in
        // the middle of the next one.
        for (const auto end = Clock::now() + std::chrono::milliseconds(200); Clock::now() < end;) {
            Timed(kind + " (Alt+F)", [&] { m_driver->ProcessEvents(); });
            usleep(2000);
        }
        return kind + " with Alt+F";
    }

    // The live folder dropped on the main window, and Follow ticked at once,
    // while the list reads it: following begins once it is read.
    std::string FollowTheLiveFolder() {
        const std::string kind = "drop the live folder and tick Follow";
        Timed(kind, [&] { m_driver->DropFiles(IDC_RESULT_TABS, {m_inputs.live}); });
        // Asked for after the drop, which may be what opens the list.
        CMessageListDlg* list = List();
        if (list == nullptr) return kind;
        CDialogDriver shown(*list);
        // A click on a box already ticked would turn following off.
        if (!shown.IsChecked(IDC_FOLLOW)) Timed(kind, [&] { shown.Click(IDC_FOLLOW); });
        return kind;
    }

    // A few files arrive in the live folder; now and then the folder goes
    // away, or comes back with what it held.
    std::string Arrive() {
        const std::filesystem::path live(m_inputs.live);
        const std::filesystem::path away = live.string() + ".away";
        // Kept from before the rename, since the text returned depends on how things stood then.
        const bool gone = !std::filesystem::exists(live);
        // A folder that is there goes away once in 15 calls; one that is away comes back every
        // second time on average, so it is seldom gone for long.
        if (gone ? Chance(2) : Chance(15)) {
            std::filesystem::rename(gone ? away : live, gone ? live : away);
            return gone ? "the live folder comes back" : "the live folder goes away";
        }
        // Reached with the folder away when the draw left it there.
        if (!std::filesystem::exists(live)) return "no live folder to arrive in";
        const int count = 1 + Roll(6);
        for (int i = 0; i < count; ++i) {
            // The count belongs to the campaign and not to the window, so a name is not used twice
            // and an arrival is always a new file.
            const std::string name = "300234010753999_" + std::to_string(++m_arrivals + 100) + ".sbd";
            // This stream is a temporary that closes at the end of the statement, so the file is
            // complete before the rename moves it in.
            std::ofstream(std::filesystem::path(m_inputs.staging) / name, std::ios::binary)
                << Bytes(Pick(kPayloads));
            std::filesystem::rename(std::filesystem::path(m_inputs.staging) / name, live / name);
        }
        // Counts batches, not files: four files arriving together add one.
        ++m_result.arrivals;
        return std::to_string(count) + " files arrive in the live folder";
    }

    // While the list follows the live folder, every file in it comes as a
    // row with its message, within the time the follower may take to find a
    // folder that came back (its listing every three seconds).
    std::string WatchArrivals() {
        // Needs a list that follows the live folder; otherwise it returns a note and checks
        // nothing.
        if (!ListShown()) return "no list to watch";
        // A reading with Follow ticked is given the moment it takes, as an
        // operator waits for it; following begins once it is read.
        for (const auto end = Clock::now() + std::chrono::seconds(2);
             ListShown() && List()->IsReading() && CDialogDriver(*List()).IsChecked(IDC_FOLLOW) && Clock::now() < end;) {
            Timed("wait for the reading", [&] { m_driver->ProcessEvents(); });
            usleep(5000);
        }
        if (!ListShown() || List()->FollowedPath() != m_inputs.live) return "not following the live folder";
        ++m_result.watches;
        std::vector<std::string> missing;
        // Five seconds leave room for one full round of the three-second listing.
        for (const auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
            missing = NotListed();
            if (missing.empty()) return "watch the arrivals";
            Timed("watch the arrivals", [&] { m_driver->ProcessEvents(); });
            usleep(5000);
            // Asked after each round of events, because NotListed() uses the list without checking
            // for null and because a list that stopped following owes no more rows.
            if (!ListShown() || List()->FollowedPath() != m_inputs.live) return "watch the arrivals (ended)";
        }
        // The last look still found a file without a row, so front() exists and size() - 1 cannot
        // wrap around.
        Fail("every arrival comes while following", missing.front() + " and " + std::to_string(missing.size() - 1) +
                                                         " more files of the live folder have no row");
        return "watch the arrivals";
    }

    // Names of files in the live folder that have no row with a message. It goes through all rows,
    // not just those the filter shows, and compares file names without folders. While the folder
    // is away the iterator gets an error and yields nothing, so nothing counts as missing.
    std::vector<std::string> NotListed() const {
        std::set<std::string> listed;
        const MessageListView& view = List()->View();
        for (std::size_t row = 0; row < view.TotalCount(); ++row)
            if (view.Row(row).message) listed.insert(std::filesystem::path(view.Row(row).input).filename().string());
        std::vector<std::string> missing;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_inputs.live, error))
            if (!listed.contains(entry.path().filename().string())) missing.push_back(entry.path().filename().string());
        return missing;
    }

    // No message is listed twice: following a folder after it was read, or
    // again after a stop, lists only what is new.
    void CheckNoMessageTwice() {
        CMessageListDlg* list = List();
        if (list == nullptr) return;
        std::set<std::string> inputs;
        const MessageListView& view = list->View();
        // Rows without a message are passed over, so a failed reading and a later good one of the
        // same file are no duplicate.
        for (std::size_t row = 0; row < view.TotalCount(); ++row)
            if (view.Row(row).message && !inputs.insert(view.Row(row).input).second)
                Fail("no message listed twice", view.Row(row).input + " is listed twice");
    }

    std::string Sort() {
        if (!ListShown()) return "nothing to sort";
        CDialogDriver shown(*List());
        const int column = Roll(7);
        if (Chance(2)) {
            const std::string kind = "click heading " + std::to_string(column);
            Timed(kind, [&] { shown.ClickColumnHeading(IDC_MESSAGE_LIST, column); });
            return kind;
        }
        // Columns count from 0 and keys from 1, so column 0 is Ctrl+1. The text is both the log
        // entry and the keys pressed.
        const std::string kind = "Ctrl+" + std::to_string(column + 1);
        Timed(kind, [&] { shown.PressKeys(kind); });
        return kind;
    }

    // Export..., answered with a file of a format, in a folder that may not
    // take it or on a disk that fills up half-way; the file must be the old
    // one or the command line's output whole.
    std::string Export() {
        // Everything the check needs is gathered before the click: the old file, the rows and the
        // command line's arguments. Events handled while the export writes may change the list,
        // and the comparison has to stand for the moment of the click.
        if (!ListShown()) return "nothing to export";
        CMessageListDlg* list = List();
        CDialogDriver shown(*list);
        const auto formats = ReportFormats::All();
        const ReportFormat& format = formats[static_cast<std::size_t>(Roll(static_cast<int>(formats.size())))];
        // One in six exports meets a full disk, one in six the read-only folder; the other four go
        // to the ordinary folder.
        const int where = Roll(6);
        const bool fullDisk = where == 0;
        const std::string folder = where == 1 ? m_inputs.readOnly : m_inputs.out;
        const std::string path = folder + "/export." + std::string(format.extension);
        const std::string old = ReadWhole(path);
        std::string kind = "export " + std::string(format.name) + (fullDisk ? " to a full disk" : "") +
                           (where == 1 ? " to a folder it may not write" : "");
        bool asked = false;
        // The answer captures locals by reference, so it has to be taken away again before this
        // function returns.
        SetFileDialogSink([&](const FileDialogRequest&) {
            asked = true;
            return FileDialogAnswer{true, {path}, 1};
        });
        // While the list is busy, the click is expected to do nothing: no file dialog and an
        // unchanged file.
        const bool reading = list->IsReading() || list->IsExporting();
        const bool selectedOnly = shown.IsChecked(IDC_EXPORT_SELECTED_ONLY);
        std::vector<std::string> inputs;
        // A live file's row that failed was read while the folder was away.
        bool liveFailed = false;
        const auto take = [&](const MessageRow& row) {
            inputs.push_back(row.input);
            if (!row.message && row.input.starts_with(m_inputs.live + "/")) liveFailed = true;
        };
        // With the box ticked the selected rows are exported, otherwise the rows the filter shows,
        // in the order of the list.
        if (selectedOnly) {
            for (const int row : shown.SelectedRows(IDC_MESSAGE_LIST))
                take(list->View().Shown(static_cast<std::size_t>(row)));
        } else {
            for (std::size_t row = 0; row < list->View().ShownCount(); ++row) take(list->View().Shown(row));
        }
        const std::vector<std::string> arguments = CliArguments(format, inputs);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A write beyond the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error, as on a full disk.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        if (fullDisk) {
            // Only the soft limit drops, to 8 KiB; the hard limit stays, or the old value could
            // not be set again. A report that fits into 8 KiB is still written whole.
            const rlimit small{8 * 1024, limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        }
        Timed(kind, [&] { shown.Click(IDC_EXPORT); });
        for (const auto end = Clock::now() + std::chrono::seconds(60); list->IsExporting() && Clock::now() < end;) {
            Timed(kind + " (while it writes)", [&] { m_driver->ProcessEvents(); });
            usleep(1000);
        }
        // The limit goes back before the signal handling does; the other way round, a long write
        // in between could end the process.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        SetFileDialogSink({});
        const std::string now = ReadWhole(path);
        // A message to the operator is taken as the sign that the export did not go through.
        const bool refused = !shown.Messages().empty();
        if (reading) {
            if (asked || now != old) Fail("export waits for the rows", "an export began while the list read");
            return kind + " while reading";
        }
        if (inputs.empty() && !refused) Fail("no export of nothing", "no row to export, and no word of it");
        if (refused) ++m_result.exportsRefused;
        else ++m_result.exports;
        // The old file still stands, or the export wrote the same bytes again; neither needs
        // comparing.
        if (now == old) return kind;
        if (refused) {
            Fail("an export file is the old one or whole", path + " changed, though the export failed");
            return kind;
        }
        // Rows of the live folder while it is away stand for files the
        // command line cannot read now; the list exports them as it read them.
        const bool liveAway = !std::filesystem::exists(m_inputs.live);
        if (liveAway && std::any_of(inputs.begin(), inputs.end(),
                                    [&](const std::string& input) { return input.starts_with(m_inputs.live + "/"); }))
            return kind + " (of files now away)";
        // A row named by the live folder itself is the failed reading of it
        // while it was away, and so is a failed row of a file in it: back, it
        // holds files that such rows never stood for.
        if (liveFailed || std::find(inputs.begin(), inputs.end(), m_inputs.live) != inputs.end())
            return kind + " (of the folder while it was away)";
        // The same rows go through the command line in this process, and the two outputs have to
        // agree byte for byte.
        const CliRun cli = RunCliInProcess(arguments);
        if (now != cli.out)
            Fail("an export file is the old one or whole",
                 path + ": " + std::to_string(now.size()) + " bytes, the command line writes " +
                     std::to_string(cli.out.size()));
        return kind;
    }

    // Repeats the window's settings as options: the family for a map format on the first tab, and
    // a bias that is not zero. The inputs keep the order of the list, since the outputs are
    // compared byte for byte.
    std::vector<std::string> CliArguments(const ReportFormat& format, const std::vector<std::string>& inputs) const {
        std::vector<std::string> arguments = {"--format", std::string(format.name)};
        if (format.isMap && m_window->m_tabCtrl.GetCurSel() == 0) arguments.insert(arguments.end(), {"--family", "zeb1"});
        const Zeb3ReportFields& fields = m_window->m_zeb3Page.Fields();
        if (fields.m_biasLatitude != 0)
            arguments.insert(arguments.end(), {"--bias-lat", std::string(TrimWhiteSpace(LatitudeText(fields.m_biasLatitude)))});
        if (fields.m_biasLongitude != 0)
            arguments.insert(arguments.end(), {"--bias-lon", std::string(TrimWhiteSpace(LongitudeText(fields.m_biasLongitude)))});
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        return arguments;
    }

    // The main window shows the message of the list's current row.
    void CheckShownRow() {
        CMessageListDlg* list = List();
        if (list == nullptr) return;
        const MessageRow* row = list->CurrentRow();
        // No current row, or one not resolved yet, leaves the main window nothing it must agree
        // with.
        if (row == nullptr || !row->resolved) return;
        const std::string digits = HexDigits(row->resolved->payload);
        const std::string payload = m_driver->Text(IDC_PAYLOAD);
        const std::string time = m_driver->Text(IDC_TIME);
        if (payload != digits || time != row->resolved->timeText)
            Fail("the main window shows the current row",
                 "row " + row->source + " (" + digits + ", time \"" + row->resolved->timeText +
                     "\"), the main window shows " + payload + ", time \"" + time + "\"");
    }

    void Fail(const std::string& invariant, const std::string& detail) {
        // Only the first finding is kept, with a copy of the window's log so far. Later ones in
        // the same action may just follow from it, and the loops stop as soon as there is one.
        if (m_result.findings.empty()) m_result.findings.push_back({invariant, detail, m_result.actionsRun, m_log});
    }

    const ListCampaignOptions& m_options;
    ListCampaignResult& m_result;
    std::mt19937_64 m_random;
    Inputs m_inputs;
    // Cleared for each window, so a finding lists the steps of its own window and not those of
    // earlier ones.
    std::vector<std::string> m_log;
    long m_arrivals = 0;
    CMainDlg* m_window = nullptr;
    CDialogDriver* m_driver = nullptr;
};

}  // namespace

// The result is added to and not reset: actions already counted in it use up the number asked for,
// and a finding already there means no window is opened.
void RunListCampaign(const ListCampaignOptions& options, ListCampaignResult& result) {
    auto campaign = std::make_unique<Campaign>(options, result);
    campaign->Run();
}
