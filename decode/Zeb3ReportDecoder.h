#pragma once

#include <cstdint>

#include "decode/GroupList.h"
#include "decode/Payload.h"
#include "decode/Zeb3ReportFields.h"
#include "geo/CCoordinate.h"

// The five report kinds that byte 0 bits 0 to 4 select; every other type is
// no ZEB-3 report.
enum class Zeb3Kind { NotAReport, Combined, Bit, Position, CcConfirmation, Beacon };

// The report page's control groups.
enum class Zeb3Group { Bit, Position, CcConfirmation, Beacon };

// Which of the three battery arrangements of the BIT area is visible.
// Unchanged leaves the page showing the arrangement it already has.
enum class BatteryArrangement { Unchanged, LevelAndRate, TransmitCount, BatteryLife };

// What the report page applies after a decode: the verdict, the groups to
// enable (in order) and the battery arrangement.
struct Zeb3Outcome {
    bool isReport = false;
    Zeb3Kind kind = Zeb3Kind::NotAReport;
    GroupList<Zeb3Group> groups;
    BatteryArrangement battery = BatteryArrangement::Unchanged;
};

class Zeb3ReportDecoder {
public:
    // The transmit count whose 18 bits are all set is no count: it says that
    // bytes 6 and 7 carry the battery life instead.
    static constexpr std::int32_t kBatteryLifeMarker = 262143;
    // What an invalid fix's adjusted position holds: the coordinate values'
    // own invalid-position values.
    static constexpr std::int32_t kInvalidLatitude = CCoordinate::kInvalidLatitude;
    static constexpr std::int32_t kInvalidLongitude = CCoordinate::kInvalidLongitude;

    // Clears the report fields of `fields`, keeps its bias and fills it from
    // `payload`. The fields are left cleared when the payload is no report.
    static Zeb3Outcome Decode(const Payload& payload, Zeb3ReportFields& fields);

    // Works the adjusted position out again once the bias of `fields` has
    // changed, exactly as a decode of a report of `kind` does: raw minus bias
    // for a valid fix of a report that carries a position, the invalid-position
    // values for one without a fix, and nothing for the other kinds.
    static void ApplyBias(Zeb3Kind kind, Zeb3ReportFields& fields);

    // The message type, byte 0 bits 0 to 4.
    static int MessageType(const Payload& payload);
    static Zeb3Kind KindOfType(int type);

    // How many digits a C&C confirmation shows: its count byte, or all 14
    // digits the payload holds when the count is 0 or asks for more.
    static int CcDigitCount(const Payload& payload);

    // (degrees * 60 + minutes) * 1000 + thousandths, negated when signBit is 1.
    // No part is range-checked.
    static std::int32_t ComposeCoordinate(int signBit, int degrees, int minutes,
                                          int thousandthsHigh, int thousandthsLow);

    // The arrangement that shows the battery value a BIT report carries.
    static BatteryArrangement ChooseBatteryArrangement(const Zeb3ReportFields& fields);
};
