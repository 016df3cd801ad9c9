#pragma once

// Control numbers of the BGAN status page (template 132).
enum BganStatusControlId : int {
    IDC_ARM_ON_TIME = 1149,
    IDC_COOLER_ON_TIME = 1148,
    IDC_CONNECTION_STATUS = 1147,
    IDC_SIGNAL_STRENGTH = 1150,
    IDC_VOLTAGE = 1151,
    IDC_TRIGGER_COUNT = 1152,
    IDC_DOWNLINK_COUNT = 1153,
    IDC_ORIGINATED_BY_BGAN = 1134,
    IDC_INTERNAL_SUPPLY_ACTIVE = 1135,
    IDC_ARM_FAIL = 1136,
    IDC_ANTENNA_LOSS = 1145,
    IDC_BGAN_TAMPER = 1146,
    IDC_MOTION = 1154,
    // Channel 1 first bit to channel 4 second bit, in consecutive numbers.
    IDC_AUDIO_FIRST_BIT = 1137,
    IDC_AUDIO_LAST_BIT = 1144,
};
