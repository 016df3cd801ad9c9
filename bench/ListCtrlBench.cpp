// The list in report view with many rows: setting the number of rows, and
// a Down key from the key event until the dialog's handler has run and the
// list has repainted.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/CDialog.h"
#include "framework/CListCtrl.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/DialogTemplateRegistry.h"
#include "framework/testing/CDialogDriver.h"

namespace {

constexpr int IDD_LIST_BENCH = 991;
constexpr int IDC_BENCH_LIST = 1000;
constexpr int IDC_BENCH_SHOWN = 1001;

constexpr ControlTemplate kControls[] = {
    {IDC_BENCH_LIST, ControlKind::ListView, "", {7, 7, 386, 160}, kControlBorder | kControlTabStop},
    {IDC_BENCH_SHOWN, ControlKind::StatusLine, "", {0, 172, 400, 11}, kControlDefault},
};

constexpr DialogTemplate kTemplate{IDD_LIST_BENCH, {0, 0, 400, 183}, "MS Shell Dlg", 8, "List",
                                   kDialogSystemMenu, kControls};

const DialogTemplateRegistration kRegistration(kTemplate);

// Seven columns of texts made when asked, as the message list's are; the
// handler writes the current row's text where the user sees it.
class CListBenchDlg : public CDialog {
public:
    CListBenchDlg() : CDialog(IDD_LIST_BENCH) {}

    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        for (int column = 0; column < 7; ++column) m_list.InsertColumn(column, "Column " + std::to_string(column), 50);
        return true;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_BENCH_LIST, m_list); }
    std::span<const MessageMapEntry> GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {
            MessageMap<CListBenchDlg>::ListCurrentChange(IDC_BENCH_LIST, &CListBenchDlg::OnCurrentChange),
        };
        return kEntries;
    }
    std::string OnGetListItemText(int, int row, int column) const override {
        return "300234010753370_" + std::to_string(row) + "." + std::to_string(column);
    }

    CListCtrl m_list;

private:
    void OnCurrentChange() { SetControlText(IDC_BENCH_SHOWN, OnGetListItemText(IDC_BENCH_LIST, m_list.GetCurSel(), 0)); }
};

void BM_SetItemCount(benchmark::State& state) {
    CListBenchDlg dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    CDialogDriver driver(dialog);
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        dialog.m_list.SetItemCount(0);
        dialog.m_list.SetItemCount(rows);
        driver.ProcessEvents();
    }
}
BENCHMARK(BM_SetItemCount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Down and Up in turn, half-way down a list of 10,000 rows.
void BM_DownKeyToHandlerAndRepaint(benchmark::State& state) {
    CListBenchDlg dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    CDialogDriver driver(dialog);
    dialog.m_list.SetItemCount(10000);
    dialog.m_list.SetCurSel(5000);
    driver.Focus(IDC_BENCH_LIST);
    bool down = true;
    for (auto _ : state) {
        driver.PressKey(down ? CDialogDriver::Key::Down : CDialogDriver::Key::Up);
        down = !down;
    }
}
BENCHMARK(BM_DownKeyToHandlerAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
