/*
 * Moves a double between a field and an edit control: snprintf formats it for the control, and a
 * stream extracts one number from the control's text.
 */
#include "geo/TextPrecisionExchange.h"

#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "framework/CDataExchange.h"
#include "framework/CDialog.h"

namespace {

std::string FormatFixed(double value, int precision) {
    // Without a buffer, snprintf only returns the length needed: 2.5 with 1 decimal gives 3, so 4
    // bytes are allocated to hold the NUL and the string is then cut back to 3.
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

void DDX_TextPrecision(CDataExchange* pDX, int id, double& value, int precision) {
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetControlText(id, FormatFixed(value, precision));
        return;
    }
    std::istringstream stream(pDX->m_pDlgWnd->GetControlText(id));
    stream.imbue(std::locale::classic());
    double number = 0.0;
    // A failed read, an overflow included, leaves the field alone.
    if (stream >> number) value = number;
}
