#include "batch/MessageColumns.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "batch/MessageStatus.h"
#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"
#include "geo/FixedText.h"
#include "intake/FixPlausibility.h"
#include "intake/NotificationText.h"
#include "output/MapPosition.h"
#include "decode/Zeb3ReportDecoder.h"
#include "geo/CoordinatePlace.h"
#include "geo/CoordinateText.h"
#include "geo/TextTrim.h"
#include "report/DegreesText.h"
#include "report/KindText.h"
#include "report/Utf8Text.h"

namespace {

// The family decides first: in the ZEB-1 reading the page is not consulted, even when the message
// is invalid in the other reading.
std::string KindText(const DecodedMessage& message, MapFamily family) {
    if (family == MapFamily::Zeb1)
        return Zeb1KindText(message.zeb1Outcome.kind);
    switch (message.page) {
        case ResultPage::Zeb3Report:
            return Zeb3ReportKindText(message.zeb3Outcome.kind, Zeb3ReportDecoder::MessageType(message.payload));
        case ResultPage::BganStatus: return "BGAN status message";
        case ResultPage::InvalidMessage: break;
    }
    return "Invalid Message";
}

// A notification's time text is its date, " - (", the "Unix Time:" value and
// ")"; the date part never holds " - (".
constexpr std::string_view kTimeSeparator = " - (";

// Without the separator, find returns npos and substr keeps the whole text.
std::string_view DatePart(std::string_view timeText) {
    return timeText.substr(0, timeText.find(kTimeSeparator));
}

// The "Unix Time:" value as the notification gave it.
std::string_view TimeValue(std::string_view timeText) {
    const auto at = timeText.find(kTimeSeparator);
    if (at == std::string_view::npos) return {};
    std::string_view value = timeText.substr(at + kTimeSeparator.size());
    if (!value.empty() && value.back() == ')') value.remove_suffix(1);
    return value;
}

bool IsTime(std::string_view timeText) {
    const std::string_view value = TimeValue(timeText);
    return !value.empty() && value.front() >= '0' && value.front() <= '9';
}

// A value that does not begin with a digit is no time at all: it shows as
// given, in parentheses as the time text holds it, not as the date of 0.
std::string TimeCell(std::string_view timeText) {
    if (timeText.empty() || IsTime(timeText)) return std::string(DatePart(timeText));
    return "(" + Utf8Text::EscapeControls(TimeValue(timeText)) + ")";
}

// The value's leading digits, as the time text reads them; a run too long
// for a number sorts after every other, and a value that is no time not at all.
std::optional<std::int64_t> TimeSeconds(std::string_view timeText) {
    if (!IsTime(timeText)) return std::nullopt;
    std::string_view value = TimeValue(timeText);
    value = value.substr(0, value.find_first_not_of("0123456789"));
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    return seconds;
}

// The whole text must parse as a number. One that holds other characters or overflows 64 bits
// becomes a text key and sorts after the numbers ascending, and an empty one becomes an empty key.
SortKey DigitsKey(const std::string& digits) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return SortKey::Text(digits);
    return SortKey::Number(number);
}

struct ShownPosition {
    std::int32_t latitude;
    std::int32_t longitude;
    CoordinatePlace place;
};

std::string Trimmed(const std::string& text) { return std::string(TrimWhiteSpace(text)); }

// The position the page of the reading shows: ZEB-1's own, or the ZEB-3
// report's adjusted position under the bias.
std::optional<ShownPosition> PositionOf(const MessageRow& row, MapFamily family,
                                        std::int32_t biasLatitude, std::int32_t biasLongitude) {
    if (!row.message || !MapPosition::CarriesPosition(*row.message, family)) return std::nullopt;
    std::int32_t latitude = row.message->zeb1.m_latitude;
    std::int32_t longitude = row.message->zeb1.m_longitude;
    if (family == MapFamily::Zeb3) {
        Zeb3ReportFields fields = row.message->zeb3;
        fields.m_biasLatitude = biasLatitude;
        fields.m_biasLongitude = biasLongitude;
        Zeb3ReportDecoder::ApplyBias(row.message->zeb3Outcome.kind, fields);
        latitude = fields.m_adjustedLatitude;
        longitude = fields.m_adjustedLongitude;
    }
    return ShownPosition{latitude, longitude, PositionPlaceOf(latitude, longitude)};
}

// The fix check at the position the Position column shows, which the map of
// an export places: a ZEB-3 report's fix only when it is flagged valid.
std::optional<FixCheck> FixOf(const MessageRow& row, MapFamily family, std::int32_t biasLatitude,
                              std::int32_t biasLongitude) {
    if (!row.gateway || !row.gateway->location || !row.message) return std::nullopt;
    if (family == MapFamily::Zeb3 && row.message->zeb3.m_valid == 0) return std::nullopt;
    const auto position = PositionOf(row, family, biasLatitude, biasLongitude);
    if (!position || position->place != CoordinatePlace::Place) return std::nullopt;
    return FixPlausibility::Check(*row.gateway,
                                  *DecimalDegrees(position->latitude, CCoordinate::kLatitudeKind),
                                  *DecimalDegrees(position->longitude, CCoordinate::kLongitudeKind));
}

std::string_view Verdict(const FixCheck& check) {
    if (!check.withinCircle) return {};
    return *check.withinCircle ? " in" : " out";
}

// "639 km out", "0.2 km in": the distance, to a tenth of a kilometre below
// 100 km, and whether the fix lies in the network's widened circle; the
// tooltip says it whole.
std::string FixText(const FixCheck& check) {
    const int decimals = check.distanceKm < 100 ? 1 : 0;
    return FixedText(check.distanceKm, decimals) + " km" + std::string(Verdict(check));
}

// Inside before unknown before outside, each by its distance: sorted
// descending, the farthest fix outside its circle comes first.
SortKey FixKey(const FixCheck& check) {
    const std::int64_t rank = !check.withinCircle ? 1 : *check.withinCircle ? 0 : 2;
    return SortKey::Number(rank, std::llround(check.distanceKm * 1000));
}

// The shortest digits that read back as the value, as the gateway wrote it.
std::string Shortest(double value) {
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

std::string FixToolTip(const FixCheck& check, const GatewayFields& gateway) {
    std::string tip = FixedText(check.distanceKm, 1) + " km from where the network placed the device (" +
                      Shortest(gateway.location->latitude) + ", " +
                      Shortest(gateway.location->longitude) + ")";
    if (!gateway.cepRadiusKm || !check.withinCircle)
        return tip + "; the mail gives no radius to check it against";
    return tip + (*check.withinCircle ? ", inside" : ", outside") + " its circle of " +
           Shortest(FixPlausibility::LimitKm(*gateway.cepRadiusKm)) + " km (" +
           Shortest(FixPlausibility::kRadiusFactor) + " times the radius of " +
           Shortest(*gateway.cepRadiusKm) + " km, and " + Shortest(FixPlausibility::kMarginKm) + " km)";
}

// A message of a mail without a notification's time has the gateway's
// session time, in the same form.
std::optional<std::int64_t> SessionSeconds(const MessageRow& row) {
    if (!row.gateway || !row.resolved || !row.resolved->timeText.empty()) return std::nullopt;
    return row.gateway->sessionTime;
}

// A position that is no place says why in its cell, in place of a text that
// would contradict the map (a latitude of 90 degrees shows as 0-00.000N).
std::string_view NoPlaceText(CoordinatePlace place) {
    return place == CoordinatePlace::OutOfRange ? "out of range" : "** Invalid **";
}

std::string Capitalised(std::string_view text) {
    std::string capitalised(TrimWhiteSpace(text));
    if (!capitalised.empty() && capitalised.front() >= 'a' && capitalised.front() <= 'z')
        capitalised.front() = static_cast<char>(capitalised.front() - 'a' + 'A');
    return capitalised;
}

// Why a row has no message, reason first: the messages name their file
// first ("Error Opening "<path>": ...", "Folder "<path>" holds ..."), and a
// column of rows that all begin with the same long path tells them apart
// only in its tooltips, which keep the whole message.
std::string ErrorStatus(std::string_view error) {
    static constexpr std::string_view kSizeEnd = "\" has incorrect size.";
    if (error.starts_with("File \"") && error.ends_with(kSizeEnd)) return "Incorrect size: not 9 bytes";
    const auto open = error.find('"');
    // The file named by the first quoted text, a word or two in at most.
    constexpr std::size_t kNamedWithin = 16;
    if (open == std::string_view::npos || open > kNamedWithin) return std::string(error);
    std::size_t close = open;
    do {
        close = error.find('"', close + 1);
    } while (close != std::string_view::npos && close + 1 < error.size() && error[close + 1] != ' ' &&
             error[close + 1] != ':');
    if (close == std::string_view::npos) return std::string(error);
    std::string_view rest = error.substr(close + 1);
    if (rest.starts_with(":")) rest.remove_prefix(1);
    if (TrimWhiteSpace(rest).empty()) return std::string(error);
    return Capitalised(rest);
}

}  // namespace

MessageColumns::MessageColumns(MapFamily family, std::int32_t biasLatitude,
                               std::int32_t biasLongitude)
    : m_family(family), m_biasLatitude(biasLatitude), m_biasLongitude(biasLongitude) {}

std::string MessageColumns::Text(const MessageRow& row, MessageColumn column) const {
    switch (column) {
        case MessageColumn::Source: return Utf8Text::EscapeControls(row.source);
        case MessageColumn::Imei: return row.imei;
        case MessageColumn::Momsn: return row.momsn;
        case MessageColumn::Time:
            if (const auto session = SessionSeconds(row))
                return std::string(DatePart(FormatTimeText(std::to_string(*session))));
            return row.resolved ? TimeCell(row.resolved->timeText) : std::string();
        case MessageColumn::Kind: return row.message ? KindText(*row.message, m_family) : std::string();
        case MessageColumn::Position: {
            const auto position = PositionOf(row, m_family, m_biasLatitude, m_biasLongitude);
            if (!position) return {};
            if (position->place != CoordinatePlace::Place) return std::string(NoPlaceText(position->place));
            return Trimmed(LatitudeText(position->latitude)) + " " +
                   Trimmed(LongitudeText(position->longitude));
        }
        case MessageColumn::Fix: {
            const auto check = FixOf(row, m_family, m_biasLatitude, m_biasLongitude);
            return check ? FixText(*check) : std::string();
        }
        case MessageColumn::Status: {
            if (!row.message) return ErrorStatus(row.error);
            // The sign first, so that a marked row stands out without its colour.
            std::string status = MessageStatus::Text(*row.message, m_family);
            if (!Marks(row).Any()) return status;
            return status.empty() ? std::string(TrimWhiteSpace(MessageMarks::kSign))
                                  : std::string(MessageMarks::kSign) + status;
        }
    }
    return {};
}

MessageMarks MessageColumns::Marks(const MessageRow& row) const {
    return row.message ? MessageMarks::Of(*row.message, m_family) : MessageMarks();
}

std::string MessageColumns::ToolTip(const MessageRow& row, MessageColumn column) const {
    switch (column) {
        case MessageColumn::Source: return Utf8Text::EscapeControls(row.input);
        case MessageColumn::Time:
            if (SessionSeconds(row)) return "Time of Session (UTC): " + row.gateway->sessionTimeText;
            return row.resolved ? row.resolved->timeText : std::string();
        case MessageColumn::Position: {
            const auto position = PositionOf(row, m_family, m_biasLatitude, m_biasLongitude);
            if (!position || position->place != CoordinatePlace::Place) return {};
            return PositionDegreesText(position->latitude, position->longitude);
        }
        case MessageColumn::Fix: {
            const auto check = FixOf(row, m_family, m_biasLatitude, m_biasLongitude);
            return check ? FixToolTip(*check, *row.gateway) : std::string();
        }
        case MessageColumn::Status: return row.message ? std::string() : row.error;
        default: break;
    }
    return {};
}

SortKey MessageColumns::Key(const MessageRow& row, MessageColumn column) const {
    switch (column) {
        case MessageColumn::Imei: return DigitsKey(row.imei);
        case MessageColumn::Momsn: return DigitsKey(row.momsn);
        case MessageColumn::Time: {
            auto seconds = SessionSeconds(row);
            if (!seconds && row.resolved) seconds = TimeSeconds(row.resolved->timeText);
            return seconds ? SortKey::Number(*seconds) : SortKey::None();
        }
        case MessageColumn::Fix: {
            const auto check = FixOf(row, m_family, m_biasLatitude, m_biasLongitude);
            return check ? FixKey(*check) : SortKey::None();
        }
        case MessageColumn::Position: {
            const auto position = PositionOf(row, m_family, m_biasLatitude, m_biasLongitude);
            if (!position) return SortKey::None();
            if (position->place != CoordinatePlace::Place)
                return SortKey::Text(std::string(NoPlaceText(position->place)));
            return SortKey::Number(position->latitude, position->longitude);
        }
        default: break;
    }
    return SortKey::Text(Text(row, column));
}
