/*
 * Maps a ZEB-3 control group to its caption; a value without a case gives empty text.
 */
#include "report/ShownText.h"

const char* ShownText::GroupName(Zeb3Group group) {
    switch (group) {
        case Zeb3Group::Bit: return "BIT";
        case Zeb3Group::Position: return "Position";
        case Zeb3Group::CcConfirmation: return "C&C";
        case Zeb3Group::Beacon: return "Beacon";
    }
    return "";
}
