#include "decode/Zeb1MessageFields.h"

// Member by member, so that the texts are emptied in place and keep their
// storage: a page that decodes on every keystroke then allocates for them
// only once. A new field must be reset here as well.
void Zeb1MessageFields::ResetFields() {
    m_geoFenceZone = 0;
    m_gpsFailCount = 0;
    m_fix3D = 0;
    m_latitude = 0;
    m_longitude = 0;
    m_alarmTriggered = {};
    m_alarmLevel = {};
    m_alarmMissed = {};
    m_userData.clear();
    m_rfChannel = {};
    m_transmitPower.clear();
    m_transmitCount = 0;
    m_minInterval = 0;
    m_maxInterval = 0;
    for (std::string& condition : m_alarmCondition) condition.clear();
    for (std::string& mode : m_alarmMode) mode.clear();
    m_geoFenceZones = 0;
    m_rasZones = 0;
}
