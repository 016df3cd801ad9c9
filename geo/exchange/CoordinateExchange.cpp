#include "geo/exchange/CoordinateExchange.h"

#include <string>

#include "framework/CDataExchange.h"
#include "framework/CDialog.h"
#include "framework/MessageBox.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "geo/CoordinateText.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

// The letter of the text decides its kind, so a latitude edit also takes
// "10-00.000E". A value whose shown text would not read back as itself would
// leave the field different from its text, and the next read would quietly
// replace it: a latitude of 90 degrees or more shows as 0, and 89-59.999S and
// 179-59.999W show as the invalid-position text, which reads as the north or
// east value. Such text is refused as unreadable.
template <class Coordinate>
bool ReadsBackAsItself(std::int32_t value, std::string (*shownText)(std::int32_t)) {
    Coordinate reread(0);
    return reread.Parse(shownText(value)) && reread.GetSignedValue() == value;
}

template <class Coordinate>
void ExchangeCoordinate(CDataExchange* pDX, int id, std::int32_t& value, int promptId,
                        std::string (*shownText)(std::int32_t)) {
    pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        Coordinate coordinate(0);
        if (!coordinate.Parse(pDX->m_pDlgWnd->GetControlText(id)) ||
            !ReadsBackAsItself<Coordinate>(coordinate.GetSignedValue(), shownText)) {
            AfxMessageBox(std::string(StringTable::Load(promptId)));
            pDX->Fail();
        }
        value = coordinate.GetSignedValue();
    } else {
        pDX->m_pDlgWnd->SetControlText(id, shownText(value));
    }
}

}  // namespace

void DDX_Latitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLatitude>(pDX, id, value, IDS_LATITUDE_PROMPT, LatitudeText);
}

void DDX_Longitude(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeCoordinate<CLongitude>(pDX, id, value, IDS_LONGITUDE_PROMPT, LongitudeText);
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
