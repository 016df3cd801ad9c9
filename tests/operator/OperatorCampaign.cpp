/*
 * Drives the main window with random operator actions and compares what it shows with a small
 * model of its own. Run opens one window after another; Act picks an action, carries it out, works
 * out from the focus before it and the departures from the bias edits which biases were read, and
 * then calls the checks. The model is the pair of accepted biases, and a page is right when it
 * equals a fresh page decoded with them. All choices come from one seeded generator. The first
 * finding that is not tolerated ends the run, with the log of the current window's actions.
 */
#include "tests/operator/OperatorCampaign.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <functional>
#include <cstdlib>
#include <random>

#include "decode/HexDigits.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/testing/EditViewport.h"
#include "framework/testing/FocusTrail.h"
#include "framework/testing/MessageBoxAnswerer.h"
#include "framework/testing/OperatorHands.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "geo/CoordinateText.h"
#include "report/PayloadDecoder.h"
#include "res/ShellIds.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMainDlg.h"
#include "intake/PayloadText.h"
#include "tests/operator/PageSnapshot.h"

namespace {

using Key = CDialogDriver::Key;

const std::vector<std::string> kKnownPayloads = {
    "113C7BDE2D41C87A2A",  // ZEB-3 position report
    "143412702D340E043C",  // ZEB-3 beacon
    "2E2C7DAB20B893058C",  // BGAN status message
    "0F0000000000000000",  // neither
};

// The ends of the range a bias entry is given, before the letter: the
// invalid-position values and their neighbours, 90 and 180 degrees, which
// no text reads, and zero.
const std::vector<std::string> kEdgeBiases = {"0-00.000", "89-59.998", "89-59.999", "90-00.000",
                                              "179-59.998", "179-59.999", "180-00.000", "0-00.001"};
// Texts that do not read, and the invalid-position texts, which read as the
// north and east values.
const std::vector<std::string> kOddBiases = {"abc", "1-00.000", "", "-", "95-00.000N", "1-00.000NN", "<b>1</b>",
                                             "  ** Invalid **      Lat", "  ** Invalid **      Lon"};

// Puts the value on the Payload line of a text of header-like lines, so that a paste has to find
// it among other fields.
std::string Notification(const std::string& payloadValue) {
    return "From: sbdservice\r\nIMEI: 300234010753370\r\nUnix Time: 90\r\nPayload: " + payloadValue + "\r\n";
}

// What a bias entry takes: a text that reads, whose value the entry shows
// as a text that reads back as the same value. The entry refuses the rest
// with its prompt: a latitude of 90 degrees or more, which shows as 0, and
// 89-59.999S and 179-59.999W, which show as the invalid-position text of the
// north and east values.
bool ParsesAs(int id, const std::string& text, std::int32_t& value) {
    // The control's id sets the kind of coordinate, not the letter in the text, so a text ending
    // in E typed into the latitude entry is still read as a latitude.
    const bool latitude = id == IDC_BIAS_LATITUDE;
    CCoordinate typed(latitude ? CCoordinate::kLatitudeKind : CCoordinate::kLongitudeKind, 0);
    if (!typed.Parse(text)) return false;
    const std::int32_t taken = typed.GetSignedValue();
    CLatitude reread(0);
    if (!reread.Parse(latitude ? LatitudeText(taken) : LongitudeText(taken)) || reread.GetSignedValue() != taken)
        return false;
    // Written only once both readings agree; on a false return the caller's value is untouched.
    value = taken;
    return true;
}

std::string Quoted(const std::string& text) {
    std::string shown = "\"";
    // At most 60 characters of the text are shown, with line breaks and tabs escaped so that a log
    // entry stays on one line. A text of 3000 characters ends in "...(3000 chars)", which counts
    // the text before escaping.
    for (const char c : text.substr(0, 60)) {
        if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else if (c == '\t') shown += "\\t";
        else shown += c;
    }
    if (text.size() > 60) shown += "...(" + std::to_string(text.size()) + " chars)";
    return shown + "\"";
}

// The files an operator drops: a good attachment, one with markup in its
// name, a file of the wrong size, a folder and a pipe.
std::vector<std::string> MakeDropFiles(const std::string& folder) {
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // its path is returned.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // The same bytes as the first two known payloads. The length is passed because the string
    // holds raw bytes, not text.
    const std::string nine("\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A", 9);
    const std::string beacon("\x14\x34\x12\x70\x2D\x34\x0E\x04\x3C", 9);
    // The order matters: Act takes the first two entries for good attachments and expects exactly
    // one message for any other, so a new good file has to go in front and the limit there has to
    // change with it.
    std::vector<std::string> files = {write("300234010753370_000123.sbd", nine),
                                      write("<b>und<b> &amp; beacon.sbd", beacon),
                                      write("<img src=&#47;dev&#47;zero>.sbd", "abc"), write("short.sbd", "1234")};
    const std::string directory = folder + "/folder.sbd";
    ::mkdir(directory.c_str(), 0755);
    files.push_back(directory);
    // A plain open of a pipe for reading waits until a writer comes, and none does here, so a
    // program that opened it that way would hang on the drop.
    const std::string pipe = folder + "/pipe.sbd";
    ::mkfifo(pipe.c_str(), 0600);
    files.push_back(pipe);
    // This path is listed but not created, which makes the drop of a file that has gone.
    files.push_back(folder + "/missing.sbd");
    return files;
}

// The first actions fill caches and load fonts and the like, so memory is first measured after
// 1000 of them. The growth allowed from then on is 64 * 1024 KiB, which is 64 MiB.
constexpr long kWarmUpActions = 1000;
constexpr long kGrowthLimitKib = 64 * 1024;

// Finds the line that starts with "VmRSS:" and reads the number after those 6 characters; strtol
// skips the blanks and stops at the unit. Without the file or the line the result is 0, which Run
// takes as not measured.
long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// One run of the campaign over as many windows as it takes. The payloads, the drop files and the
// generator last for the whole run, while the action log and the bias model start afresh with each
// window.
class Campaign {
public:
    Campaign(const CampaignOptions& options, CampaignResult& result)
        : m_options(options), m_result(result), m_random(options.seed), m_files(MakeDropFiles(options.fileFolder)) {
        // Four random payloads join the known ones. They are drawn from the seeded generator
        // before any action, so a replay with the same seed has the same list.
        std::uniform_int_distribution<int> byte(0, 255);
        m_payloads = kKnownPayloads;
        for (int i = 0; i < 4; ++i) {
            Payload payload{};
            for (auto& b : payload) b = static_cast<std::uint8_t>(byte(m_random));
            m_payloads.push_back(HexDigits(payload));
        }
    }

    // Opens windows one after another until the actions are spent or a
    // finding ends the run.
    void Run() {
        // A window can close before the actions are spent, on Enter or Escape for example, and
        // then the next one goes on with the same count.
        while (m_result.actionsRun < m_options.actions && m_result.findings.empty()) {
            RunOneWindow();
            // Memory is measured between windows, when the last one has been destroyed, so an open
            // window does not count. The figure is taken once, after the first window that ends at
            // 1000 actions or more.
            if (m_result.warmKib == 0 && m_result.actionsRun >= kWarmUpActions) m_result.warmKib = ResidentKib();
        }
        // Measured with no window open, like the warm figure, so that the two compare. The test
        // for growth applies from 100 * 1000 = 100,000 actions on.
        m_result.endKib = ResidentKib();
        // Memory that grows with the actions is lost a little at a time; a
        // long run shows it where a short one cannot.
        if (m_result.warmKib > 0 && m_result.actionsRun >= 100 * kWarmUpActions &&
            m_result.endKib > m_result.warmKib + kGrowthLimitKib)
            Fail("process does not grow", "resident memory went from " + std::to_string(m_result.warmKib) +
                                              " KiB to " + std::to_string(m_result.endKib) + " KiB");
    }

private:
    // Runs one window from opening to closing. The drivers and watchers must exist before the
    // first check, since they record the messages and focus changes from which Act judges an
    // action.
    void RunOneWindow() {
        CMainDlg window;
        // Half the windows start with a payload, as from the command line.
        if (Chance(2)) window.m_payloadText = Pick(m_payloads);
        CDialogDriver driver(window);
        ++m_result.windowsOpened;
        // The log starts again here, so a finding lists the actions in its own window and not
        // those of the windows before.
        m_log.clear();
        m_log.push_back("open window with " + Quoted(window.m_payloadText));
        driver.RunModal([&] {
            CDialogDriver pageDriver(window.m_zeb3Page);
            FocusTrail trail(window.m_zeb3Page, {IDC_BIAS_LATITUDE, IDC_BIAS_LONGITUDE});
            OperatorHands hands(window);
            // Last, so that boxes show for real instead of going to the drivers.
            MessageBoxAnswerer boxes;
            // The aggregate holds references to the locals around it, so it must not outlive this
            // callback.
            Window w{window, driver, pageDriver, trail, hands, boxes};
            m_biasLatitude = 0;
            m_biasLongitude = 0;
            // The window as it opens has to pass the same checks, before any action has touched
            // it.
            Check(w, "");
            // Besides a spent count or a finding, a window that has closed ends the loop; Run then
            // decides whether to open another.
            while (m_result.actionsRun < m_options.actions && m_result.findings.empty() && driver.IsDialogVisible())
                Act(w);
        });
    }

    struct Window {
        CMainDlg& window;
        CDialogDriver& driver;
        CDialogDriver& page;
        FocusTrail& trail;
        OperatorHands& hands;
        MessageBoxAnswerer& boxes;
    };

    // Gives 0 to n - 1, each equally likely; n must be at least 1. Chance(n) is true one time in
    // n, so Chance(3) holds for about a third of the calls.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int n) { return Roll(n) == 0; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty, since Roll needs at least one value to choose from. The
        // result refers into the list and is not a copy.
        return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
    }

    std::string SomePasteText() {
        switch (Roll(8)) {
            case 0: return Pick(m_payloads);
            case 1: return "0x" + Pick(m_payloads);
            case 2: return "0X" + Pick(m_payloads);
            case 3: return Notification(Pick(m_payloads));
            // Two hex digits too many follow the payload here, so the text looks like a
            // notification whose value has the wrong length.
            case 4: return Notification("0X" + Pick(m_payloads) + "FF");
            case 5: return "Hello <b>operator</b>\tand\nnewline";
            case 6: return std::string(static_cast<std::size_t>(1 + Roll(40)), "0123456789ABCDEF"[Roll(16)]);
            default: {
                std::string junk;
                // A third of the junk texts have 32767 to 32776 characters, the others 100 to
                // 3099.
                const std::size_t size = Chance(3) ? 32767 + static_cast<std::size_t>(Roll(10)) : 100 + Roll(3000);
                while (junk.size() < size) junk += Chance(9) ? "\r\n" : "Payload: x 0123456789 ";
                // The pieces are added whole and overshoot, so the text is cut to the exact size.
                // The cut can fall between the \r and the \n of the last line break.
                junk.resize(size);
                return junk;
            }
        }
    }

    std::string SomeTypedText() {
        static const std::string kCharacters = "0123456789ABCDEFabcdefxX-.NSEW <>&:";
        std::string text;
        // One to three characters: enough to change a text, seldom enough to make one that reads.
        for (int n = 1 + Roll(3); n > 0; --n) text += kCharacters[static_cast<std::size_t>(Roll(static_cast<int>(kCharacters.size())))];
        return text;
    }

    // A bias from the whole range: any degrees, minutes and thousandths up to
    // 90 or 180 degrees, in either hemisphere, often one of the ends of the
    // range, in the full form or a short one; now and then a letter of the
    // other kind, which the entry takes as its own, and an odd text.
    std::string SomeBias(int id) {
        // One text in four comes from the odd ones, whichever entry it is for.
        if (Chance(4)) return Pick(kOddBiases);
        // The comparison turns the kind over one time in eight, so a latitude entry then gets a
        // longitude's letter and range, and the reverse.
        const bool latitude = (id == IDC_BIAS_LATITUDE) != Chance(8);
        const char letter = latitude ? (Chance(2) ? 'N' : 'S') : (Chance(2) ? 'E' : 'W');
        // The list has ends for both kinds, so "179-59.999" can meet N as well as W. With
        // "89-59.999" and S it makes one of the texts ParsesAs refuses.
        if (Chance(3)) return Pick(kEdgeBiases) + letter;
        // Degrees run from 0 to 90 or from 0 to 180, both included, and the minutes are drawn
        // separately. So 90-30.500N comes up too, beyond the range and due for a prompt. The
        // longest text, such as 180-59.999W, is 11 characters and fits the buffer.
        const int degrees = Roll(latitude ? 91 : 181);
        char text[32];
        switch (Roll(3)) {
            case 0: std::snprintf(text, sizeof text, "%d%c", degrees, letter); break;
            case 1: std::snprintf(text, sizeof text, "%d-%02d%c", degrees, Roll(60), letter); break;
            default: std::snprintf(text, sizeof text, "%d-%02d.%03d%c", degrees, Roll(60), Roll(1000), letter); break;
        }
        return text;
    }

    // Gives 0 when the focus is on neither bias edit, so callers can use the result as a yes or no
    // as well as an id.
    int FocusedBias(const Window& w) const {
        const int id = w.page.FocusedControl();
        return id == IDC_BIAS_LATITUDE || id == IDC_BIAS_LONGITUDE ? id : 0;
    }

    // One random action and the checks after it.
    void Act(Window& w) {
        ++m_result.actionsRun;
        // A long run tells how far it has come.
        if (m_options.actions >= 100000 && m_result.actionsRun % 10000 == 0)
            std::fprintf(stderr, "%ld actions, resident memory %ld KiB\n", m_result.actionsRun, ResidentKib());
        // The state before the action has to be taken here, because the action may move the focus,
        // rewrite the texts or close the window, and the checks below compare against it.
        const std::string payloadBefore = w.driver.Text(IDC_PAYLOAD);
        const int biasBefore = FocusedBias(w);
        const int tabBefore = w.window.m_tabCtrl.GetCurSel();
        const bool payloadFocused = w.driver.FocusedControl() == IDC_PAYLOAD;
        const std::string biasTextBefore = biasBefore ? w.page.Text(biasBefore) : std::string();
        // The messages add up over the life of the window, so the action's own are the difference
        // from this count. The focus trail is emptied next for the same reason: it must hold only
        // this action's departures.
        const std::size_t messagesBefore = Messages(w);
        (void)w.trail.Take();
        std::string kind;
        std::string detail;
        // Whether the action may change the payload box's text, and whether
        // the program wrote it (so it must show from its first line).
        bool changesPayload = false;
        bool programWrite = false;
        // A case that knows its exact number of messages sets it; with -1 only the general limits
        // below apply.
        int expectedMessages = -1;  // -1: at most one
        const bool zeb3Shown = w.window.m_zeb3Page.IsWindowVisible();
        // The number of case labels sets the weights: typing has three of the 24, and default
        // stands for the single value 23.
        switch (Roll(24)) {
            case 0: case 1: case 2:
                kind = "type";
                detail = SomeTypedText();
                // The keys go to whatever has the focus. That may be the payload box, so its text
                // is allowed to change.
                w.hands.TypeIntoFocus(detail);
                changesPayload = true;
                break;
            case 3:
                kind = "type-payload";
                detail = Chance(3) ? "0X" + Pick(m_payloads) : Pick(m_payloads);
                // Focus and select-all come first so that the typed payload replaces the old text
                // instead of being added to it.
                w.driver.Focus(IDC_PAYLOAD);
                w.driver.PressKey(Key::SelectAll);
                w.hands.TypeIntoFocus(detail);
                changesPayload = true;
                break;
            case 4: kind = "backspace"; w.driver.PressKey(Key::Backspace); changesPayload = true; break;
            case 5: kind = "ctrl+a"; w.driver.PressKey(Key::SelectAll); break;
            case 6: case 7:
                kind = Chance(2) ? "paste-over" : "paste";
                detail = SomePasteText();
                if (kind == "paste-over") {
                    w.driver.Focus(IDC_PAYLOAD);
                    w.driver.PressKey(Key::SelectAll);
                }
                w.driver.Paste(IDC_PAYLOAD, detail);
                changesPayload = true;
                break;
            case 8: case 9: kind = "tab"; w.driver.PressKey(Key::Tab); break;
            case 10: kind = "shift+tab"; w.driver.PressKey(Key::BackTab); break;
            case 11: {
                static const std::pair<Key, const char*> kSwitches[] = {{Key::CtrlTab, "ctrl+tab"},
                                                                        {Key::CtrlShiftTab, "ctrl+shift+tab"},
                                                                        {Key::CtrlPageDown, "ctrl+pagedown"},
                                                                        {Key::CtrlPageUp, "ctrl+pageup"}};
                const auto& [key, name] = kSwitches[Roll(4)];
                kind = name;
                w.driver.PressKey(key);
                break;
            }
            case 12: {
                // The tab clicked may be the one already on show; that is not a switch, and the
                // bias model below treats it so.
                const int tab = Roll(2);
                kind = "click tab " + std::to_string(tab);
                w.driver.ClickTab(IDC_RESULT_TABS, tab);
                break;
            }
            case 13: case 14: {
                // The bias edits can be clicked only while the ZEB-3 page is on show, so otherwise
                // the turn goes to the payload box.
                if (!zeb3Shown) {
                    kind = "click payload";
                    w.driver.Click(IDC_PAYLOAD);
                    break;
                }
                const int id = Chance(2) ? IDC_BIAS_LATITUDE : IDC_BIAS_LONGITUDE;
                detail = SomeBias(id);
                kind = id == IDC_BIAS_LATITUDE ? "bias latitude" : "bias longitude";
                // Clicks the edit, selects its text and types over it. The new text is not yet
                // read: that happens when the focus leaves or on Enter or a tab switch. The click
                // itself can make the other bias edit lose the focus, and that departure is in the
                // trail.
                w.page.Click(id);
                w.driver.PressKey(Key::SelectAll);
                w.hands.TypeIntoFocus(detail);
                break;
            }
            case 15: {
                if (zeb3Shown && Chance(2)) {
                    const int id = Chance(2) ? IDC_BIAS_LATITUDE : IDC_BIAS_LONGITUDE;
                    kind = "click " + std::string(id == IDC_BIAS_LATITUDE ? "bias latitude" : "bias longitude");
                    w.page.Click(id);
                } else {
                    kind = "click payload";
                    w.driver.Click(IDC_PAYLOAD);
                }
                break;
            }
            case 16:
                kind = "enter";
                w.driver.PressKey(Key::Enter);
                // On a focused push button (Clear, after a click on it) Enter clicks it.
                changesPayload = !payloadFocused && biasBefore == 0;
                break;
            case 17: kind = "escape"; w.driver.PressKey(Key::Escape); break;
            case 18:
                kind = "clear";
                w.driver.Click(IDC_CLEAR);
                changesPayload = programWrite = true;
                break;
            case 19: {
                static const std::string kLetters = "acdvxzqe";
                const char letter = kLetters[static_cast<std::size_t>(Roll(static_cast<int>(kLetters.size())))];
                kind = std::string("alt+") + letter;
                w.hands.PressAltLetter(letter);
                break;
            }
            case 20: {
                const std::size_t which = static_cast<std::size_t>(Roll(static_cast<int>(m_files.size())));
                kind = "drop file";
                detail = m_files[which];
                w.driver.DropFiles(IDC_PAYLOAD, {detail});
                // The first two are good attachments; the rest are refused.
                changesPayload = programWrite = which < 2;
                // A good attachment must be taken without a word, and every other drop must be
                // answered by exactly one message.
                expectedMessages = which < 2 ? 0 : 1;
                break;
            }
            case 21:
                kind = "drop text";
                detail = SomePasteText();
                w.driver.DropText(IDC_PAYLOAD, detail);
                changesPayload = true;
                break;
            case 22:
                kind = "drop link";
                detail = Chance(2) ? "http://host/x.sbd" : "https://example.org/<b>a</b>.sbd";
                // A dropped link must not reach the payload box, so changesPayload stays false and
                // the text is compared afterwards.
                w.hands.DropUrls(IDC_PAYLOAD, {detail});
                break;
            default: kind = "ctrl+shift+c"; w.driver.PressKey(Key::CtrlShiftC); break;
        }
        // With this variable set, each action is traced before it is judged. The model's biases
        // are printed as they were before the action, the edits as they are after it.
        if (std::getenv("ZEB_OPERATOR_TRACE") != nullptr) {
            std::fprintf(stderr, "#%ld %s: focus %s, page focus %d, biases %s %s, model %d %d\n", m_result.actionsRun,
                         kind.c_str(), w.hands.FocusDescription().c_str(), w.page.FocusedControl(),
                         Quoted(w.page.Text(IDC_BIAS_LATITUDE)).c_str(), Quoted(w.page.Text(IDC_BIAS_LONGITUDE)).c_str(),
                         m_biasLatitude, m_biasLongitude);
        }
        std::string entry = "#" + std::to_string(m_result.actionsRun) + " " + kind;
        // An empty bias is one of the odd texts, so it is logged as "" rather than left out, and a
        // replay by hand can tell what was typed.
        if (!detail.empty() || kind.starts_with("bias") || kind.starts_with("type")) entry += " " + Quoted(detail);
        m_log.push_back(entry);

        const bool closed = !w.driver.IsDialogVisible();
        const bool enterOrEscape = kind == "enter" || kind == "escape";
        // Enter and Escape may close the window unless a bias edit had the focus; any other close
        // is a finding. The remaining checks need a window on show, so this returns either way.
        if (closed) {
            if (!enterOrEscape || biasBefore != 0)
                Fail("window stays open", "the window closed on " + kind);
            return;
        }
        if (enterOrEscape && payloadFocused) Fail("window stays open", "Enter or Escape in the payload box left it open");

        // The bias model: every read the operator caused, in order.
        int expectedPrompts = 0;
        int failedBias = 0;
        // Follows one read of a bias by the program: a text that is accepted becomes the model's
        // value, while a refused one leaves the old value and makes a prompt due.
        const auto read = [&](int id, const std::string& text) {
            std::int32_t value = 0;
            if (ParsesAs(id, text, value)) (id == IDC_BIAS_LATITUDE ? m_biasLatitude : m_biasLongitude) = value;
            else {
                ++expectedPrompts;
                failedBias = id;
            }
        };
        // With tab 1 on show, "click tab 1" is no switch and "click tab 0" is one. The ctrl+page
        // prefix covers both page keys.
        const bool tabSwitch = kind.starts_with("ctrl+tab") || kind.starts_with("ctrl+shift+tab") ||
                               kind.starts_with("ctrl+page") ||
                               (kind.starts_with("click tab") && kind != "click tab " + std::to_string(tabBefore));
        // Enter and a tab switch read the bias being typed, even when the
        // prompt is for another entry and the focus never leaves it.
        const bool readsBias = (kind == "enter" || tabSwitch) && biasBefore != 0;
        // Uses the text from before the action, since by now the edit may show the value in its
        // full form or hold the focus after a prompt.
        if (readsBias) read(biasBefore, biasTextBefore);
        for (const FocusTrail::Departure& departure : w.trail.Take()) {
            // The same read can also appear in the trail when the focus did leave. Counting it
            // twice would make two prompts due for one bad text.
            if (readsBias && departure.id == biasBefore && departure.text == biasTextBefore) continue;
            // Escape puts the stored bias back; it never takes the text.
            if (kind == "escape" && departure.id == biasBefore) continue;
            read(departure.id, departure.text);
        }
        // The counts are unsigned, so this relies on the lists of messages not shrinking while the
        // window is open.
        const std::size_t messages = Messages(w) - messagesBefore;
        const auto& boxes = w.boxes.Boxes();
        // Looks at this action's boxes alone, at the end of the list. With 5 boxes and 2 new
        // messages it starts at index 3. The count also covers messages that went to the drivers,
        // so min keeps the start from going below 0.
        for (std::size_t i = boxes.size() - std::min(messages, boxes.size()); i < boxes.size(); ++i) {
            const MessageBoxAnswerer::Answered& box = boxes[i];
            if (box.markupFormatted) Fail("boxes show plain text", "a box formats the markup of " + Quoted(box.text));
            if (box.openBoxes > 1) Fail("one prompt at a time", std::to_string(box.openBoxes) + " boxes open at once");
        }
        if (messages > 1)
            Fail("one prompt at a time", std::to_string(messages) + " message boxes after " + kind + LastMessage(w));
        // One prompt is enough even when two bad biases were read by the same action, because more
        // than one at a time is a finding in itself.
        if (expectedPrompts > 0 && messages == 0) Fail("bad bias prompts", "no prompt for a bias that does not read");
        if (expectedMessages >= 0 && static_cast<int>(messages) != expectedMessages)
            Fail("drop answered", std::to_string(messages) + " messages for " + detail + LastMessage(w));
        // A tab switch with a bad bias must not go through: the page stays, with the focus back on
        // the entry that was refused.
        if (failedBias != 0 && tabSwitch) {
            if (!w.window.m_zeb3Page.IsWindowVisible() || FocusedBias(w) != failedBias)
                Fail("bad bias keeps its page", "after the prompt the focus is on " + w.hands.FocusDescription());
        }
        if (enterOrEscape && biasBefore != 0 && !w.window.m_zeb3Page.IsWindowVisible())
            Fail("bias edit keeps its page", kind + " in a bias edit took the ZEB-3 page away");
        // CheckBias passes over the edit that has the focus, so the text that Escape brings back
        // is compared here.
        if (kind == "escape" && biasBefore != 0) {
            const std::string stored = biasBefore == IDC_BIAS_LATITUDE ? LatitudeText(m_biasLatitude)
                                                                        : LongitudeText(m_biasLongitude);
            if (w.page.Text(biasBefore) != stored)
                Fail("escape restores the bias", "shows " + Quoted(w.page.Text(biasBefore)));
        }
        // Actions that should leave the payload box alone are held to it. Bias typing is left out
        // because its keys go to whatever has the focus once the click is done.
        if (!changesPayload && kind != "bias latitude" && kind != "bias longitude" &&
            w.driver.Text(IDC_PAYLOAD) != payloadBefore)
            Fail("keys are commands",
                 kind + " changed the payload box from " + Quoted(payloadBefore) + " to " +
                     Quoted(w.driver.Text(IDC_PAYLOAD)));
        if (kind.starts_with("alt+") && biasBefore != 0 && w.page.Text(biasBefore) != biasTextBefore &&
            expectedPrompts == 0)
            Fail("keys are commands", kind + " typed into a bias edit");
        if (kind == "clear" && !w.driver.Text(IDC_PAYLOAD).empty()) Fail("clear empties the box", "");
        // The action's name is passed on only when the program wrote the payload text;
        // CheckPayloadBox then wants the first line in view however many lines there are.
        Check(w, programWrite ? kind : "");
    }

    // Takes the last entry of the first list that has any: the real boxes, then the page's
    // messages, then the main window's. It is text for a finding and decides nothing.
    static std::string LastMessage(const Window& w) {
        if (!w.boxes.Boxes().empty()) return ", the last: " + Quoted(w.boxes.Boxes().back().text);
        for (const CDialogDriver* driver : {&w.page, &w.driver})
            if (!driver->Messages().empty()) return ", the last: " + Quoted(driver->Messages().back().text);
        return "";
    }

    // A message may go to either driver or show as a real box, so the three lists are added up to
    // count it wherever it went.
    std::size_t Messages(const Window& w) const {
        return w.driver.Messages().size() + w.page.Messages().size() + w.boxes.Boxes().size();
    }

    // The invariants on what the window shows, after any action.
    void Check(Window& w, const std::string& programWrite) {
        // None of the checks stops the ones after it, but Fail keeps the first finding only, so
        // their order decides which break is reported.
        if (!w.hands.FocusIsInWindow()) Fail("focus in the window", "the focus is on " + w.hands.FocusDescription());
        CheckPayloadBox(w, programWrite);
        CheckBias(w);
        CheckPages(w);
    }

    void CheckPayloadBox(Window& w, const std::string& programWrite) {
        const std::string text = w.driver.Text(IDC_PAYLOAD);
        if (text.empty()) return;
        const std::vector<std::string> lines = EditViewport::Lines(w.window, IDC_PAYLOAD);
        // A text of several lines that the operator put in may rightly be scrolled to the caret.
        // It is checked only when it is a single line or when the program wrote it.
        if (lines.size() != 1 && programWrite.empty()) return;
        const std::vector<std::string> shown = EditViewport::ShownLines(w.window, IDC_PAYLOAD);
        if (shown.empty() || lines.empty() || shown.front() != lines.front())
            Fail("box shows its first line",
                 "the box holds " + Quoted(text) + " in " + std::to_string(lines.size()) + " lines and shows " +
                     (shown.empty() ? std::string("nothing") : Quoted(shown.front())) +
                     (programWrite.empty() ? "" : " after " + programWrite));
    }

    void CheckBias(Window& w) {
        // The focused edit may hold a text still being typed, so it is not compared; it must match
        // the model once the focus has gone.
        const int focused = FocusedBias(w);
        const std::pair<int, std::string> expected[] = {{IDC_BIAS_LATITUDE, LatitudeText(m_biasLatitude)},
                                                        {IDC_BIAS_LONGITUDE, LongitudeText(m_biasLongitude)}};
        for (const auto& [id, text] : expected)
            if (id != focused && w.page.Text(id) != text)
                Fail("bias kept", "the bias edit shows " + Quoted(w.page.Text(id)) + " where the accepted bias is " +
                                      Quoted(text));
    }

    void CheckPages(Window& w) {
        const PayloadTextReading reading = ReadPayloadText(w.driver.Text(IDC_PAYLOAD));
        // Without a payload to be read from the box there is nothing to decode and compare, so the
        // pages are not checked.
        if (!reading.payload) return;
        DecodedMessage message;
        // Decodes with the model's biases, not with the texts of the edits, so a bias that the
        // window took wrongly shows as a difference.
        PayloadDecoder::Decode(*reading.payload, m_biasLatitude, m_biasLongitude, message);
        const int tab = w.window.m_tabCtrl.GetCurSel();
        // The first tab expects the ZEB-1 page whatever the payload is. On the second the decoded
        // message chooses among the other three.
        const CDialog* expected = &w.window.m_zeb1Page;
        if (tab == 1) {
            if (message.page == ResultPage::Zeb3Report) expected = &w.window.m_zeb3Page;
            else if (message.page == ResultPage::BganStatus) expected = &w.window.m_bganPage;
            else expected = &w.window.m_invalidPage;
        }
        // Checks all four pages, so it finds a second page left on show as well as the right one
        // missing.
        for (const CDialog* page : {static_cast<const CDialog*>(&w.window.m_zeb1Page),
                                    static_cast<const CDialog*>(&w.window.m_zeb3Page),
                                    static_cast<const CDialog*>(&w.window.m_bganPage),
                                    static_cast<const CDialog*>(&w.window.m_invalidPage)})
            if (page->IsWindowVisible() != (page == expected))
                Fail("page equals a fresh decode", std::string(page->GetRuntimeClassName()) +
                                                       (page->IsWindowVisible() ? " is on show" : " is not on show"));
        const PageSnapshot shown = TakeSnapshot(*expected);
        // A report that leaves the battery area unchanged depends on what was decoded earlier. The
        // fresh page is then given a payload that sets the same arrangement first; in other cases
        // this stays empty.
        const std::string before = expected == &w.window.m_zeb3Page &&
                                           message.zeb3Outcome.battery == BatteryArrangement::Unchanged
                                       ? ArrangementSetter(shown)
                                       : std::string();
        const PageSnapshot fresh = FreshPage(*reading.payload, m_biasLatitude, m_biasLongitude, tab, before);
        // The beacon's date and sequence number take typing, as the biases do.
        std::vector<int> typedInto = {FocusedBias(w), IDC_DATE_TIME, IDC_SEQUENCE_NUMBER};
        // This has to run before Differences, because it adds the two adjusted controls to the
        // list that is passed on.
        if (expected == &w.window.m_zeb3Page) CheckAdjusted(shown, fresh, typedInto);
        const std::vector<std::string> differences = Differences(shown, fresh, typedInto);
        // All the differences go into one finding, since a second call of Fail would be dropped.
        if (!differences.empty()) {
            std::string all;
            for (const std::string& difference : differences) all += "\n    " + difference;
            Fail("page equals a fresh decode", std::string(expected->GetRuntimeClassName()) + ":" + all);
        }
    }

    // A report that carries no battery value leaves the battery area as the
    // report before it arranged it; a BIT report that arranges it so is what
    // a fresh window must have decoded first to show the same.
    static std::string ArrangementSetter(const PageSnapshot& shown) {
        // A control counts only if it is in the snapshot and visible. The transmit count is asked
        // for first, then the battery life, and the last payload serves when neither is on show.
        const auto visible = [&](int id) {
            return std::any_of(shown.begin(), shown.end(),
                               [id](const ControlState& control) { return control.id == id && control.visible; });
        };
        if (visible(IDC_TRANSMIT_COUNT)) return "101F00000102000000";
        if (visible(IDC_BATTERY_LIFE)) return "10002003FFFF0FFF00";
        return "10A0C5000000000000";
    }

    // The adjusted position is the decoders' to work out: a report without a
    // valid fix shows it invalid, one without a position shows none. Reading
    // a bias must leave it as a decode with that bias shows it.
    void CheckAdjusted(const PageSnapshot& shown, const PageSnapshot& fresh, std::vector<int>& checked) {
        // Pairs the controls by position, which needs both snapshots to list them in the same
        // order; the shorter one ends the loop.
        for (std::size_t i = 0; i < shown.size() && i < fresh.size(); ++i) {
            const int id = shown[i].id;
            if (id != IDC_ADJUSTED_LATITUDE && id != IDC_ADJUSTED_LONGITUDE) continue;
            // The id is added before the texts are compared, so a hidden or matching control goes
            // on the list as well. A hidden one is not compared here.
            checked.push_back(id);
            if (shown[i].visible && shown[i].text != fresh[i].text)
                Fail("bias read adjusts as a decode does", "control " + std::to_string(id) + " shows " +
                                                               Quoted(shown[i].text) + ", fresh " +
                                                               Quoted(fresh[i].text));
        }
    }

    // Records a break and returns, so the caller goes on with its checks. A tolerated one is kept
    // apart, once for each invariant, and the run continues; any other ends it, because the loops
    // stop when findings is no longer empty.
    void Fail(const std::string& invariant, const std::string& detail) {
        // The log is copied, because it is cleared when the next window opens.
        CampaignFinding finding{invariant, detail, m_result.actionsRun, m_log};
        if (m_options.tolerated.contains(invariant)) {
            // One of each is enough to tell that it still breaks.
            for (const CampaignFinding& known : m_result.toleratedBreaks)
                if (known.invariant == invariant) return;
            m_result.toleratedBreaks.push_back(std::move(finding));
            return;
        }
        if (m_result.findings.empty()) m_result.findings.push_back(std::move(finding));
    }

    // Both are references to the caller's objects, which must outlive the campaign; the counts and
    // findings are written straight into the result.
    const CampaignOptions& m_options;
    CampaignResult& m_result;
    // Every random choice draws from this one generator, so an added, removed or reordered draw
    // changes all the actions after it, and an old seed no longer replays its finding.
    std::mt19937_64 m_random;
    std::vector<std::string> m_payloads;
    std::vector<std::string> m_files;
    std::vector<std::string> m_log;
    // The biases the window should hold, as signed coordinate values. They change when a text is
    // accepted and go back to 0 with each new window.
    std::int32_t m_biasLatitude = 0;
    std::int32_t m_biasLongitude = 0;
};

}  // namespace

// Expects a fresh result: the run goes on from the counts it finds there, and a finding already
// present would keep it from opening a window.
void RunOperatorCampaign(const CampaignOptions& options, CampaignResult& result) {
    auto campaign = std::make_unique<Campaign>(options, result);
    campaign->Run();
}
