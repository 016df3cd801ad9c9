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

template <class Coordinate>
void ExchangeObject(CDataExchange* pDX, int id, Coordinate& object,
                    void (*exchange)(CDataExchange*, int, std::int32_t&)) {
    std::int32_t value = object.GetSignedValue();
    exchange(pDX, id, value);  // leaves by exception on failure, before the Set
    (void)object.Set(value);
}

}  // namespace

void DDX_Latitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLatitude>(pDX, id, value, IDS_LATITUDE_PROMPT);
}

void DDX_Longitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLongitude>(pDX, id, value, IDS_LONGITUDE_PROMPT);
}

void DDX_Latitude(CDataExchange* pDX, int id, CLatitude& value) {
    void (*exchange)(CDataExchange*, int, std::int32_t&) = DDX_Latitude;
    ExchangeObject(pDX, id, value, exchange);
}

void DDX_Longitude(CDataExchange* pDX, int id, CLongitude& value) {
    void (*exchange)(CDataExchange*, int, std::int32_t&) = DDX_Longitude;
    ExchangeObject(pDX, id, value, exchange);
}
