#include "decode/Zeb3ReportFields.h"

// Copying from a cleared object keeps the strings' storage, so that a page
// that decodes on every keystroke does not allocate for its texts again.
void Zeb3ReportFields::ResetFields() {
    static const Zeb3ReportFields kCleared;
    const std::int32_t biasLatitude = m_biasLatitude;
    const std::int32_t biasLongitude = m_biasLongitude;
    *this = kCleared;
    m_biasLatitude = biasLatitude;
    m_biasLongitude = biasLongitude;
}
