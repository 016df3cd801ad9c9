// Worst-case input into the word-wrapping multi-line edit: a pasted
// megabyte, and the keystroke that follows into the full edit together with
// the full exchange that every keystroke runs in the main window.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/CDialog.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/DialogTemplateRegistry.h"

namespace {

constexpr int IDD_PASTE_BENCH = 990;
constexpr int IDC_PASTE_EDIT = 1000;

constexpr ControlTemplate kControls[] = {
    {IDC_PASTE_EDIT, ControlKind::MultiLineEdit, "", {63, 17, 86, 14},
     kControlBorder | kControlTabStop | kControlWordWrap | kControlAutoScrollVertical},
};

constexpr DialogTemplate kTemplate{IDD_PASTE_BENCH, {0, 0, 200, 50}, "MS Shell Dlg", 8, "Paste",
                                   kDialogSystemMenu, kControls};

const DialogTemplateRegistration kRegistration(kTemplate);

class CPasteDlg : public CDialog {
public:
    CPasteDlg() : CDialog(IDD_PASTE_BENCH) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_PASTE_EDIT, m_text); }
    std::string m_text;
};

// Text without a break opportunity is the worst case for word wrapping;
// text of words is the usual one.
std::string FillText(std::size_t size, bool words) {
    std::string text;
    while (text.size() < size) text += words ? "Payload: " : "ABCDEFGHI";
    text.resize(size);
    return text;
}

void BM_PasteMegabyte(benchmark::State& state) {
    CDialogDriver::EnsureHeadlessApplication();
    CPasteDlg dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    CDialogDriver driver(dialog);
    const std::string megabyte = FillText(1 << 20, state.range(0) != 0);
    for (auto _ : state) {
        driver.ReplaceText(IDC_PASTE_EDIT, "");
        driver.Paste(IDC_PASTE_EDIT, megabyte);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(megabyte.size()));
}
BENCHMARK(BM_PasteMegabyte)->ArgName("words")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIntoFullEdit(benchmark::State& state) {
    CDialogDriver::EnsureHeadlessApplication();
    CPasteDlg dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    CDialogDriver driver(dialog);
    driver.Paste(IDC_PASTE_EDIT, FillText(32766, state.range(0) != 0));
    for (auto _ : state) {
        driver.TypeText(IDC_PASTE_EDIT, "B");
        dialog.UpdateData(true);
        dialog.UpdateData(false);
        driver.PressKey(CDialogDriver::Key::Backspace);
    }
}
BENCHMARK(BM_KeystrokeIntoFullEdit)->ArgName("words")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
