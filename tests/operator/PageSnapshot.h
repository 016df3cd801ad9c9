#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decode/Payload.h"

class CDialog;
class CMainDlg;

// What one control of a page shows.
struct ControlState {
    int id = 0;
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    std::string text;
    bool operator==(const ControlState&) const = default;
};

// Every numbered control of a page, in template order.
using PageSnapshot = std::vector<ControlState>;

PageSnapshot TakeSnapshot(const CDialog& page);

// The page a window shows under tab `tab` for its last decode: the ZEB-1
// page, or the page of the kind the "ZEB-3 & Up" tab shows.
const CDialog& PageUnderTab(const CMainDlg& window, int tab);

// What a fresh main window shows under `tab` once `payload` has been typed
// and the bias entered: the yardstick for a window with a history. A report
// that leaves the battery arrangement as it is shows the one of the report
// before it: `before`, when not empty, is decoded first to set it.
PageSnapshot FreshPage(const Payload& payload, std::int32_t biasLatitude, std::int32_t biasLongitude, int tab,
                       const std::string& before = {});

// "control 1003 shows '1-00.000N', fresh '0-00.000N'" for each control that
// differs; the texts of the controls in `skipTextOf` are not compared.
std::vector<std::string> Differences(const PageSnapshot& shown, const PageSnapshot& fresh,
                                     const std::vector<int>& skipTextOf);
