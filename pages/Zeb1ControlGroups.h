#pragma once

#include <span>

#include "decode/Zeb1MessageDecoder.h"
#include "pages/ControlList.h"
#include "res/Zeb1DecodeIds.h"

// The ZEB-1 page's four control groups, in their stored order. Together they
// hold each of the page's 64 controls once.
namespace zeb1_controls {

inline constexpr int kPosition[] = {
    IDC_ZEB1_POSITION_GROUP, IDC_ZEB1_LATITUDE_LABEL, IDC_ZEB1_LONGITUDE_LABEL, IDC_ZEB1_LATITUDE,
    IDC_ZEB1_LONGITUDE,
};

inline constexpr int kStatus[] = {
    1095, 1096, 1076, 1075, 3027, 1099, 1097, 1100, 1101, 1102, 3019,
    1067, 3023, 3020, 1068, 3024, 3021, 1069, 3025, 3022, 1070, 3026,
};

inline constexpr int kUserData[] = {IDC_USER_DATA_LABEL, IDC_USER_DATA};

inline constexpr int kSetup[] = {
    1108, 1109, 1110, 3028, 3029, 3030, 3031, 1111, 1079, 1112, 1080, 1113,
    1081, 1114, 1082, 1115, 1120, 1121, 1122, 1123, 1116, 1085, 1086, 1087,
    1088, 1124, 1089, 1090, 1091, 1092, 1117, 1118, 1083, 1119, 1084,
};

inline constexpr ControlGroup<Zeb1Group> kGroups[] = {
    {Zeb1Group::Position, kPosition},
    {Zeb1Group::Status, kStatus},
    {Zeb1Group::UserData, kUserData},
    {Zeb1Group::Setup, kSetup},
};

}  // namespace zeb1_controls
