/*
 * Turns the labelled lines of a gateway mail into GatewayFields plus the IMEI and MOMSN. A Reader
 * serves one mail: its steps look up their labels in the same text and parse the values strictly,
 * while the session time and status are also kept as raw text. A label without a value is passed
 * over silently; a value that is present but malformed adds a note, and reading goes on with the
 * next field. The notes gather in the Reader and move into the result last, so a step that may
 * write one has to run before that.
 */
#include "intake/GatewayText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "geo/TextTrim.h"
#include "intake/InputEcho.h"
#include "intake/NotificationText.h"

namespace {

constexpr std::string_view kSubjectPrefix = "SBD Msg From Unit:";
constexpr std::string_view kDigits = "0123456789";

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Thu", "Fri", "Sat", "Sun",
                                                       "Mon", "Tue", "Wed"};  // from 1970-01-01

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of(kDigits) == std::string_view::npos;
}

// from_chars skips no blanks, takes no plus sign and ignores the locale. Requiring it to stop at
// the very end refuses "12a"; an empty text and a number out of range give nullopt too.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A plain decimal: an optional minus, digits, and a fraction; no exponent,
// no "inf", no hexadecimal.
std::optional<double> ReadDecimal(std::string_view text) {
    std::string_view digits = text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    // Without a point the fraction counts as "0", so "45" passes, while "45." and ".5" fail
    // because one side is empty.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : digits.substr(point + 1);
    if (!IsDigits(whole) || !IsDigits(fraction)) return std::nullopt;
    return ReadNumber<double>(text);
}

// Takes `word` off the front of `text` and the blanks after it.
bool TakeWord(std::string_view& text, std::string_view word) {
    // No blank is required after the word, so "Lat=45" and "Lat = 45" read alike. On a mismatch
    // the text stays untouched.
    if (!text.starts_with(word)) return false;
    text = TrimWhiteSpace(text.substr(word.size()));
    return true;
}

// Expects no leading blanks, or the token comes out empty. The remainder is trimmed, so calls can
// follow one another directly; once the text is used up they return empty tokens, which the
// callers' checks refuse.
std::string_view TakeToken(std::string_view& text) {
    const auto end = text.find_first_of(kWhiteSpace);
    const std::string_view token = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : TrimWhiteSpace(text.substr(end));
    return token;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01 that gives year 1969, era 4, year of era 369, day of year
    // 306 and day of era 135080, and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    constexpr std::array<unsigned, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The comparison is exact, letter case included, and the position carries the meaning: months come
// out from 0, so callers add 1.
std::optional<unsigned> IndexOf(std::string_view name, const auto& names) {
    for (unsigned index = 0; index < names.size(); ++index)
        if (names[index] == name) return index;
    return std::nullopt;
}

// "HH:MM:SS" in seconds of the day.
std::optional<std::int64_t> ReadClock(std::string_view text) {
    // The fixed width demands leading zeros: "9:41:07" is refused, and "09:41:07" gives 34867. A
    // leap second written as 60 is refused as well.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto hours = ReadNumber<unsigned>(text.substr(0, 2));
    const auto minutes = ReadNumber<unsigned>(text.substr(3, 2));
    const auto seconds = ReadNumber<unsigned>(text.substr(6, 2));
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    GatewayReading Read(std::string_view subject) {
        GatewayReading reading;
        GatewayFields& fields = reading.fields;
        reading.imei = SubjectImei(subject);
        // The subject takes precedence, and the "IMEI:" line is looked up only when it yields
        // nothing; a malformed line therefore leaves no note if the subject was good.
        if (reading.imei.empty()) reading.imei = Digits("IMEI:");
        reading.momsn = Digits("MOMSN:");
        fields.mtmsn = Digits("MTMSN:");
        ReadSession(fields);
        ReadLocation(fields);
        ReadRadius(fields);
        fields.notes = std::move(m_notes);
        return reading;
    }

private:
    void Note(std::string_view label, std::string_view value, std::string_view expected) {
        m_notes.push_back("\"" + std::string(label) + "\" value " + InputEcho::Quoted(value) +
                           " does not read as " + std::string(expected));
    }

    std::string Digits(std::string_view label) {
        std::string value = FindLabelValue(m_text, label);
        // An absent label and a malformed value both end as an empty string; only the note tells
        // them apart.
        if (value.empty() || IsDigits(value)) return value;
        Note(label, value, "digits");
        return {};
    }

    static std::string SubjectImei(std::string_view subject) {
        subject = TrimWhiteSpace(subject);
        if (!TakeWord(subject, kSubjectPrefix) || !IsDigits(subject)) return {};
        return std::string(subject);
    }

    void ReadSession(GatewayFields& fields) {
        constexpr std::string_view kTime = "Time of Session (UTC):";
        fields.sessionTimeText = FindLabelValue(m_text, kTime);
        if (!fields.sessionTimeText.empty()) {
            fields.sessionTime = GatewayText::ReadSessionTime(fields.sessionTimeText);
            if (!fields.sessionTime) Note(kTime, fields.sessionTimeText, "a date such as \"Wed Dec 16 09:41:07 2026\"");
        }
        constexpr std::string_view kStatus = "Session Status:";
        fields.sessionStatus = FindLabelValue(m_text, kStatus);
        if (fields.sessionStatus.empty()) return;
        std::string_view status = fields.sessionStatus;
        const std::string_view code = TakeToken(status);
        // Three digits at most always fit an int, so "00 - Transfer OK" gives 0. The status text
        // is kept even if its code does not read.
        const auto number = IsDigits(code) && code.size() <= 3 ? ReadNumber<int>(code) : std::nullopt;
        if (number) fields.sessionStatusCode = number;
        else Note(kStatus, fields.sessionStatus, "a status code and its text, such as \"00 - Transfer OK\"");
    }

    void ReadLocation(GatewayFields& fields) {
        constexpr std::string_view kLocation = "Unit Location:";
        const std::string value = FindLabelValue(m_text, kLocation);
        if (value.empty()) return;
        std::string_view rest = value;
        std::optional<double> latitude, longitude;
        if (TakeWord(rest, "Lat") && TakeWord(rest, "=")) latitude = ReadDecimal(TakeToken(rest));
        if (TakeWord(rest, "Long") && TakeWord(rest, "=")) longitude = ReadDecimal(TakeToken(rest));
        // Both halves must read and nothing may follow them, so half a location is never stored.
        // The range test comes last because it needs both values.
        if (latitude && longitude && rest.empty() && std::fabs(*latitude) <= 90 &&
            std::fabs(*longitude) <= 180) {
            fields.location = NetworkLocation{*latitude, *longitude};
            return;
        }
        Note(kLocation, value, "\"Lat = <degrees> Long = <degrees>\" within 90 and 180 degrees");
    }

    // The gateway writes "CEPradius = 3", with no colon.
    void ReadRadius(GatewayFields& fields) {
        constexpr std::string_view kRadius = "CEPradius";
        const std::string value = FindLabelValue(m_text, kRadius);
        if (value.empty()) return;
        std::string_view rest = value;
        // The whole remainder has to be a decimal, so "= 3 km" is refused with a note rather than
        // read as 3.
        const auto radius = TakeWord(rest, "=") ? ReadDecimal(rest) : std::nullopt;
        if (radius && *radius >= 0) {
            fields.cepRadiusKm = radius;
            return;
        }
        Note(kRadius, value, "\"= <kilometres>\"");
    }

    // Only a view: the mail's text must outlive the Reader.
    std::string_view m_text;
    std::vector<std::string> m_notes;
};

}  // namespace

GatewayReading GatewayText::Read(std::string_view text, std::string_view subject) {
    return Reader(text).Read(subject);
}

// The C library's asctime form, which the gateway writes in UTC.
std::optional<std::int64_t> GatewayText::ReadSessionTime(std::string_view text) {
    text = TrimWhiteSpace(text);
    // The five tokens must be taken in this order, since each call consumes its part. Failures are
    // judged together afterwards. The trimming in TakeToken also absorbs the second blank that
    // asctime puts before a one-digit day.
    const auto weekday = IndexOf(TakeToken(text), kWeekdays);
    const auto month = IndexOf(TakeToken(text), kMonths);
    const std::string_view dayText = TakeToken(text);
    const auto clock = ReadClock(TakeToken(text));
    const std::string_view yearText = TakeToken(text);
    if (!weekday || !month || !clock || !text.empty() || dayText.size() > 2 || yearText.size() != 4)
        return std::nullopt;
    // A token that is not a number becomes 0, which the range checks below refuse.
    const unsigned day = ReadNumber<unsigned>(dayText).value_or(0);
    const unsigned year = ReadNumber<unsigned>(yearText).value_or(0);
    if (year < 1970 || day < 1 || day > DaysInMonth(year, *month + 1)) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, *month + 1, day);
    // Day 0 was a Thursday, the first entry of kWeekdays, and the year check keeps the days from
    // being negative. 2026-12-16 is day 20803, and 20803 % 7 = 6 is "Wed".
    if (static_cast<unsigned>(days % 7) != *weekday) return std::nullopt;
    return days * 86400 + *clock;
}
