#include "decode/Zeb3ReportFields.h"

void Zeb3ReportFields::ResetFields() {
    const std::int32_t biasLatitude = m_biasLatitude;
    const std::int32_t biasLongitude = m_biasLongitude;
    *this = Zeb3ReportFields{};
    m_biasLatitude = biasLatitude;
    m_biasLongitude = biasLongitude;
}
