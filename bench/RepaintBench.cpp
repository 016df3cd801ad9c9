// What an operator feels: the time from each input until the window's pixels
// are repainted, per kind of input, in the main window and in a bare toolkit
// edit doing the same. Prints median, 99th percentile and maximum in
// milliseconds. Run with QT_QPA_PLATFORM=offscreen (set here when nothing
// else is chosen); an optional argument gives the samples per kind.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/testing/BareEdit.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/testing/EditViewport.h"
#include "framework/testing/OperatorHands.h"
#include "framework/testing/RepaintClock.h"
#include "res/ShellIds.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMainDlg.h"

namespace {

using Key = CDialogDriver::Key;

// Nine bytes as 18 digits, the same bytes main() writes to the dropped file. The last digit is A,
// so typing "A" after the first 17 digits completes exactly this payload.
const std::string kPayload = "113C7BDE2D41C87A2A";
const std::string kBeacon = "143412702D340E043C";

// The payload comes last, behind at least 900 characters of other text, so a reader of the pasted
// notification has to get through all of it to find the digits.
std::string Notification() {
    std::string text = "From: sbdservice\r\nIMEI: 300234010753370\r\nUnix Time: 90\r\n";
    while (text.size() < 900) text += "Message text of the notification that comes before the payload.\r\n";
    return text + "Payload: " + kBeacon + "\r\n";
}

// Each piece is 20 characters long, so the loop stops after 1,639 pieces at 32,780 characters and
// the cut to 32,767 falls inside the last one. No piece holds more than ten digits in a row.
std::string Longest() {
    std::string text;
    while (text.size() < 32767) text += "Payload: 0123456789 ";
    text.resize(32767);
    return text;
}

// The samples of one kind of input, in seconds and in the order taken. `bare` stays empty when the
// bare edit has no matching action, and Print then shows dashes.
struct Row {
    std::string kind;
    std::vector<double> window;
    std::vector<double> bare;
    int unpainted = 0;
};

// Sorts its own copy, so the row keeps its order, and picks the nearest sample without
// interpolating. With 200 samples the median is index 100 (0.5 * 199 + 0.5) and the 99th
// percentile index 197 (197.51 cut down). The factor 1e3 turns seconds into milliseconds.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)] * 1e3;
}

// The group titles are 28 wide because each covers three columns of 8, 9 and 9 characters with two
// spaces between them. Change these widths together, or the headings no longer stand over their
// numbers.
void Print(const std::vector<Row>& rows) {
    std::printf("%-54s %28s   %28s\n", "", "main window (ms)", "bare Qt edit (ms)");
    std::printf("%-54s %8s %9s %9s   %8s %9s %9s\n", "input", "median", "p99", "max", "median", "p99", "max");
    for (const Row& row : rows) {
        std::printf("%-54s %8.2f %9.2f %9.2f", row.kind.c_str(), Percentile(row.window, 0.5),
                    Percentile(row.window, 0.99), Percentile(row.window, 1.0));
        if (row.bare.empty()) std::printf("   %8s %9s %9s", "-", "-", "-");
        else
            std::printf("   %8.2f %9.2f %9.2f", Percentile(row.bare, 0.5), Percentile(row.bare, 0.99),
                        Percentile(row.bare, 1.0));
        if (row.unpainted > 0) std::printf("   (%d without a repaint)", row.unpainted);
        std::printf("\n");
    }
}

class Bench {
public:
    Bench(CMainDlg& window, CDialogDriver& driver, CDialogDriver& page, OperatorHands& hands, BareEdit& bare,
          int samples)
        : m_window(window), m_driver(driver), m_page(page), m_hands(hands), m_bare(bare), m_samples(samples) {}

    // `prepare` is not timed; `act` is, in the window, and `bareAct` in the
    // bare edit when it can do the same.
    void Measure(const std::string& kind, const std::function<void()>& prepare, const std::function<void()>& act,
                 const std::function<void()>& barePrepare = {}, const std::function<void()>& bareAct = {}) {
        Row row{kind, {}, {}, 0};
        for (int i = 0; i < m_samples; ++i) {
            // The preparation runs through the same clock, but its timing is dropped, so only
            // `act` adds to the row.
            if (prepare) (void)RepaintClock::Time(prepare);
            const RepaintClock::Timing timing = RepaintClock::Time(act);
            row.window.push_back(timing.seconds);
            // A sample without a paint keeps its time in the percentiles and is counted besides.
            // Only the main window is counted this way, not the bare edit.
            if (timing.paints == 0) ++row.unpainted;
            if (!bareAct) continue;
            if (barePrepare) (void)RepaintClock::Time(barePrepare);
            row.bare.push_back(RepaintClock::Time(bareAct).seconds);
        }
        m_rows.push_back(std::move(row));
    }

    void Run(const std::string& goodFile) {
        // One digit short of the full payload; the timed keystroke supplies the missing one in
        // both edits.
        const std::string digits17 = kPayload.substr(0, 17);
        Measure(
            "keystroke completing 18 digits, every page rewritten",
            [&] {
                // The pages show another message, so the keystroke changes them all.
                ReplacePayload(kBeacon);
                ReplacePayload(digits17);
            },
            [&] { m_hands.TypeIntoFocus("A"); }, [&] { BareReplace(digits17); }, [&] { m_bare.Type("A"); });
        Measure(
            "Backspace", [&] { ReplacePayload(kPayload); }, [&] { m_driver.PressKey(Key::Backspace); },
            [&] { BareReplace(kPayload); }, [&] { m_bare.Backspace(); });
        Measure(
            "Ctrl+A", [&] { ReplacePayload(kPayload); m_driver.PressKey(Key::End); },
            [&] { m_driver.PressKey(Key::SelectAll); }, [&] { BareReplace(kPayload); },
            [&] { m_bare.SelectAll(); });
        const std::string notification = Notification();
        Measure(
            "paste of a notification (" + std::to_string(notification.size()) + " chars)",
            [&] { FocusAll(); }, [&] { m_driver.Paste(IDC_PAYLOAD, notification); },
            [&] { m_bare.SelectAll(); }, [&] { m_bare.Paste(notification); });
        // FocusAll selects the text without changing it, so from the second sample on each paste
        // goes over the text the previous sample left.
        const std::string longest = Longest();
        Measure(
            "paste of 32,767 chars", [&] { FocusAll(); }, [&] { m_driver.Paste(IDC_PAYLOAD, longest); },
            [&] { m_bare.SelectAll(); }, [&] { m_bare.Paste(longest); });
        Measure(
            "Clear", [&] { ReplacePayload(kPayload); }, [&] { m_driver.Click(IDC_CLEAR); },
            [&] { BareReplace(kPayload); }, [&] { m_bare.Clear(); });
        // From here on the inputs have no bare counterpart, so their rows end in dashes.
        Measure("Tab", [&] { ReplacePayload(kPayload); }, [&] { m_driver.PressKey(Key::Tab); });
        Measure("Ctrl+Tab", {}, [&] { m_driver.PressKey(Key::CtrlTab); });
        // The selection is read each time the action runs, and ^ 1 turns 0 into 1 and 1 into 0.
        // Every click therefore goes to the tab that is not showing; a fixed index would change
        // the page only once.
        Measure("click on a tab", {}, [&] { m_driver.ClickTab(IDC_RESULT_TABS, m_window.m_tabCtrl.GetCurSel() ^ 1); });
        Measure(
            "bias typed, then Tab out of it",
            [&] {
                ReplacePayload(kPayload);
                m_driver.ClickTab(IDC_RESULT_TABS, 1);
                m_page.Click(IDC_BIAS_LATITUDE);
                // Selecting first makes the typed bias replace the one left by the previous sample
                // instead of adding to it.
                m_driver.PressKey(Key::SelectAll);
                m_hands.TypeIntoFocus("1-00.000N");
            },
            [&] { m_driver.PressKey(Key::Tab); });
        // The file holds the bytes of kPayload, so starting from kBeacon makes each drop bring in
        // a different message.
        Measure("drop of an attachment file", [&] { ReplacePayload(kBeacon); },
                [&] { m_driver.DropFiles(IDC_PAYLOAD, {goodFile}); });
        Measure("Ctrl+Shift+C", {}, [&] { m_driver.PressKey(Key::CtrlShiftC); });
        // Printing waits until every kind is measured, so no console output falls between samples.
        Print(m_rows);
    }

private:
    // Leaves the whole payload text selected, which is what makes a following paste replace the
    // text rather than insert into it.
    void FocusAll() {
        m_driver.Focus(IDC_PAYLOAD);
        m_driver.PressKey(Key::SelectAll);
    }
    void ReplacePayload(const std::string& text) {
        FocusAll();
        m_driver.Paste(IDC_PAYLOAD, text);
    }
    void BareReplace(const std::string& text) {
        m_bare.SelectAll();
        m_bare.Paste(text);
    }

    // All of these are borrowed and must outlive the Bench. main() builds it as a temporary inside
    // the dialog's callback, where they are all alive.
    CMainDlg& m_window;
    CDialogDriver& m_driver;
    CDialogDriver& m_page;
    OperatorHands& m_hands;
    BareEdit& m_bare;
    int m_samples;
    std::vector<Row> m_rows;
};

}  // namespace

int main(int argc, char** argv) {
    const CDialogDriver::HeadlessApplication application(argv[0]);
    // atoi gives 0 for text that is no number, so "abc", "0" and "-5" all end up as one sample. At
    // least one is needed for a row to have anything to show.
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "repaint_bench_beacon.sbd";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the window opens and anything is dropped.
    std::ofstream(file, std::ios::binary) << std::string("\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A", 9);

    CMainDlg window;
    window.m_payloadText = kPayload;
    CDialogDriver driver(window);
    driver.RunModal([&] {
        CDialogDriver page(window.m_zeb3Page);
        OperatorHands hands(window);
        // The bare edit takes the pixel size of the payload edit, so both have the same area to
        // repaint and their times can be compared.
        const auto [width, height] = EditViewport::PixelSize(window, IDC_PAYLOAD);
        BareEdit bare(width, height);
        driver.Focus(IDC_PAYLOAD);
        Bench(window, driver, page, hands, bare, samples).Run(file.string());
    });
    std::filesystem::remove(file);
    return 0;
}
