/*
 * Captures the state of a page's controls and compares two captures, one from the window under
 * test and one from a window built for the purpose. FreshPage drives a new main window through
 * payload, biases and decode, picks the page with PageUnderTab and reads it with TakeSnapshot.
 * Differences then pairs the two captures by position, so both must come from the same page
 * template.
 */
#include "tests/operator/PageSnapshot.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "decode/HexDigits.h"
#include "geo/CoordinateText.h"
#include "framework/DialogTemplateRegistry.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMainDlg.h"

PageSnapshot TakeSnapshot(const CDialog& page) {
    PageSnapshot snapshot;
    for (const ControlTemplate& control : DialogTemplateRegistry::Get(page.GetTemplateId()).controls) {
        if (control.id == kNoControlId) continue;
        snapshot.push_back({control.id, page.IsControlVisible(control.id), page.IsControlEnabled(control.id),
                            page.IsDlgButtonChecked(control.id) != 0, page.GetControlText(control.id)});
    }
    return snapshot;
}

// The result refers to a member of `window` and is valid only as long as that window. Any tab
// other than 0 follows the kind of the last message.
const CDialog& PageUnderTab(const CMainDlg& window, int tab) {
    if (tab == 0) return window.m_zeb1Page;
    switch (window.m_message.page) {
        case ResultPage::Zeb3Report: return window.m_zeb3Page;
        case ResultPage::BganStatus: return window.m_bganPage;
        case ResultPage::InvalidMessage: break;
    }
    return window.m_invalidPage;
}

PageSnapshot FreshPage(const Payload& payload, std::int32_t biasLatitude, std::int32_t biasLongitude, int tab,
                       const std::string& before) {
    using Key = std::tuple<std::string, std::int32_t, std::int32_t, int, std::string>;
    // Lives until the process ends and is shared by all callers, so every input that affects the
    // page must be part of the key.
    static std::map<Key, PageSnapshot> cache;
    const Key key{HexDigits(payload), biasLatitude, biasLongitude, tab, before};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // A hidden window: it never takes the activation or the focus from the
    // one under test.
    auto fresh = std::make_unique<CMainDlg>();
    fresh->m_payloadText = before.empty() ? std::get<0>(key) : before;
    fresh->Create();
    fresh->m_zeb3Page.SetControlText(IDC_BIAS_LATITUDE, LatitudeText(biasLatitude));
    fresh->m_zeb3Page.SetControlText(IDC_BIAS_LONGITUDE, LongitudeText(biasLongitude));
    // The bias texts must reach the page's variables before ProcessPayload runs below.
    fresh->m_zeb3Page.UpdateData(true);
    fresh->m_payloadText = std::get<0>(key);
    fresh->ProcessPayload();
    // The snapshot holds copies, so it outlives `fresh`, which is destroyed on return.
    return cache[key] = TakeSnapshot(PageUnderTab(*fresh, tab));
}

std::vector<std::string> Differences(const PageSnapshot& shown, const PageSnapshot& fresh,
                                     const std::vector<int>& skipTextOf) {
    std::vector<std::string> differences;
    // Also keeps the index into `fresh` within bounds below.
    if (shown.size() != fresh.size()) return {"different controls"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ControlState& a = shown[i];
        const ControlState& b = fresh[i];
        const std::string id = "control " + std::to_string(a.id);
        // What a hidden control holds is not on show.
        if (a.visible != b.visible) differences.push_back(id + (a.visible ? " shown" : " hidden"));
        if (!a.visible || !b.visible) continue;
        if (a.enabled != b.enabled) differences.push_back(id + (a.enabled ? " enabled" : " disabled"));
        if (a.checked != b.checked) differences.push_back(id + (a.checked ? " checked" : " unchecked"));
        // A control in `skipTextOf` still has its visibility, enabling and check compared.
        if (a.text != b.text && std::find(skipTextOf.begin(), skipTextOf.end(), a.id) == skipTextOf.end())
            differences.push_back(id + " shows '" + a.text + "', fresh '" + b.text + "'");
    }
    return differences;
}
