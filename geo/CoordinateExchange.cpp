#include "geo/CoordinateExchange.h"

#include <string>

#include "framework/CDataExchange.h"
#include "framework/CDialog.h"
#include "framework/MessageBox.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

template <class Coordinate>
void ExchangeCoordinate(CDataExchange* pDX, int id, std::int32_t& value, int promptId) {
    pDX->PrepareEditCtrl(id);
    Coordinate coordinate(0);
    if (pDX->m_bSaveAndValidate) {
        if (!coordinate.Parse(pDX->m_pDlgWnd->GetControlText(id))) {
            AfxMessageBox(std::string(StringTable::Load(promptId)));
            pDX->Fail();
        }
        value = coordinate.GetSignedValue();
    } else {
        // A value the coordinate refuses shows as zero; the field stays as it is.
        (void)coordinate.Set(value);
        pDX->m_pDlgWnd->SetControlText(id, coordinate.Format());
    }
}

}  // namespace

void DDX_Latitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLatitude>(pDX, id, value, IDS_LATITUDE_PROMPT);
}

void DDX_Longitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLongitude>(pDX, id, value, IDS_LONGITUDE_PROMPT);
}

// The object is set only when the exchange succeeds: a failed read leaves
// the integer form by the context's failure before the Set.
void DDX_Latitude(CDataExchange* pDX, int id, CLatitude& value) {
    std::int32_t signedValue = value.GetSignedValue();
    DDX_Latitude(pDX, id, signedValue);
    (void)value.Set(signedValue);
}

void DDX_Longitude(CDataExchange* pDX, int id, CLongitude& value) {
    std::int32_t signedValue = value.GetSignedValue();
    DDX_Longitude(pDX, id, signedValue);
    (void)value.Set(signedValue);
}
