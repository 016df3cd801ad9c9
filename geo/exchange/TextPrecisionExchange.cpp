#include "geo/exchange/TextPrecisionExchange.h"

#include <locale>
#include <sstream>

#include "framework/CDataExchange.h"
#include "framework/CDialog.h"
#include "geo/FixedText.h"

void DDX_TextPrecision(CDataExchange* pDX, int id, double& value, int precision) {
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetControlText(id, FixedText(value, precision));
        return;
    }
    // The toolkit sets the C library to the user's locale, and the program may
    // set a global one; a number is read with the full stop all the same.
    std::istringstream stream(pDX->m_pDlgWnd->GetControlText(id));
    stream.imbue(std::locale::classic());
    double number = 0.0;
    // A failed read, an overflow included, leaves the field alone.
    if (stream >> number) value = number;
}
