/*
 * Turns the filter text into a list of tests once, then checks rows against it. The constructor
 * splits the text with Terms, takes off a leading minus and lets Read choose each test's kind.
 * Matches then needs a row together with the cells that Cells built from that same row: word,
 * column, alarm, fault, outside and distance tests read the cells, whereas battery, momsn and time
 * take their numbers from the row's own data. Cells and tests are both lower-cased, which is what
 * lets a plain substring search ignore letter case.
 */
#include "batch/MessageFilter.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool Holds(const std::string& cell, const std::string& text) {
    return cell.find(text) != std::string::npos;
}

// The terms of the filter text: runs without blanks, or "quoted phrases"
// (a quote inside a term, as in status:"no fix", quotes the rest of it).
std::vector<std::string> Terms(std::string_view text) {
    // Quotes only switch the quoted state and are dropped, so status:"no fix" becomes the single
    // term status:no fix. An unclosed quote runs to the end of the text, and a bare pair of quotes
    // gives no term.
    std::vector<std::string> terms;
    std::string term;
    bool quoted = false;
    bool any = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (any && !term.empty()) terms.push_back(term);
            term.clear();
            any = false;
        } else {
            term += c;
            any = true;
        }
    }
    if (any && !term.empty()) terms.push_back(term);
    return terms;
}

// Words of the Status column that name an alarm or a fault, in every reading.
constexpr std::string_view kAlarmWords[] = {"tamper", "trigger", "motion", "alarm"};
constexpr std::string_view kFaultWords[] = {"fault", "antenna", "fail"};

template <std::size_t N>
bool NamesAny(const std::string& status, const std::string_view (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](std::string_view word) { return status.find(word) != std::string::npos; });
}

std::optional<std::int64_t> Digits(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a"; a number too large for 64 bits is refused by the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

constexpr std::string_view kTimeSeparator = " - (";

// A decimal number as the filter takes it: digits with a fraction, no sign.
std::optional<double> Decimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    // The fixed format leaves an exponent unread, so "1e3" fails the end check.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> UnixSeconds(const MessageRow& row) {
    if (!row.resolved) return std::nullopt;
    const std::string& text = row.resolved->timeText;
    if (text.empty() && row.gateway) return row.gateway->sessionTime;
    const auto at = text.find(kTimeSeparator);
    if (at == std::string::npos) return std::nullopt;
    std::string_view value = std::string_view(text).substr(at + kTimeSeparator.size());
    if (!value.empty() && value.back() == ')') value.remove_suffix(1);
    return Digits(value);
}

// The Fix column's distance, as it shows it: "639 km out".
std::optional<double> FixDistance(const std::string& fixCell) {
    // The comparison uses the shortened number on show: a fix 0.24 km off has the cell "0.2 km in"
    // and passes distance=0.2. An empty cell gives no distance.
    return Decimal(std::string_view(fixCell).substr(0, fixCell.find(' ')));
}

bool FixOutside(const std::string& fixCell) { return fixCell.ends_with(" out"); }

std::optional<std::int64_t> BatteryLevel(const MessageRow& row) {
    if (!row.message || row.message->page != ResultPage::Zeb3Report) return std::nullopt;
    const Zeb3Kind kind = row.message->zeb3Outcome.kind;
    // For other report kinds the row counts as having no level, whatever the field holds.
    if (kind != Zeb3Kind::Bit && kind != Zeb3Kind::Combined) return std::nullopt;
    return row.message->zeb3.m_batteryLevel;
}

}  // namespace

MessageFilter::MessageFilter(std::string_view text) {
    for (const std::string& term : Terms(text)) {
        const bool negated = term.size() > 1 && term.front() == '-';
        Test test = Read(negated ? std::string_view(term).substr(1) : std::string_view(term));
        test.negated = negated;
        m_tests.push_back(std::move(test));
    }
}

MessageFilter::Test MessageFilter::Read(std::string_view term) {
    Test test;
    const std::string lower = Lower(term);
    // Stays in place as the fallback: a term that fits none of the forms below is searched for
    // whole in the row's cells.
    test.text = lower;
    static const std::pair<std::string_view, Kind> kWords[] = {
        {"alarm", Kind::Alarm}, {"fault", Kind::Fault}, {"error", Kind::Error},
        {"outside", Kind::Outside}};
    for (const auto& [word, kind] : kWords)
        if (lower == word) test.kind = kind;
    if (test.kind != Kind::Text) return test;
    // Just the first colon splits, so time:12:30 looks for "12:30" in the Time cell. A name that
    // is no heading falls through, and an empty text after the colon is found in every cell.
    if (const auto colon = lower.find(':'); colon != std::string::npos) {
        for (std::size_t column = 0; column < kMessageColumns.size(); ++column) {
            if (Lower(kMessageColumns[column].heading) != lower.substr(0, colon)) continue;
            test.kind = Kind::ColumnText;
            test.column = column;
            test.text = lower.substr(colon + 1);
            return test;
        }
    }
    static const std::pair<std::string_view, Field> kFields[] = {
        {"battery", Field::Battery}, {"momsn", Field::Momsn}, {"time", Field::Time},
        {"distance", Field::Distance}};
    // The two-character signs must come first: with "<" ahead of "<=", battery<=20 would leave
    // "=20", which is no number, and the term would end up as plain text.
    static const std::pair<std::string_view, Compare> kCompares[] = {
        {"<=", Compare::LessOrEqual}, {">=", Compare::GreaterOrEqual}, {"<", Compare::Less},
        {">", Compare::Greater},      {"=", Compare::Equal}};
    for (const auto& [name, field] : kFields) {
        if (!lower.starts_with(name)) continue;
        const std::string_view rest = std::string_view(lower).substr(name.size());
        for (const auto& [sign, compare] : kCompares) {
            if (!rest.starts_with(sign)) continue;
            const std::string_view value = rest.substr(sign.size());
            std::optional<double> number = Decimal(value);
            // Fractions are for distance alone; battery<20.5 fails Digits and stays a text search.
            if (field != Field::Distance) {
                const auto digits = Digits(value);
                number = digits ? std::optional<double>(static_cast<double>(*digits)) : std::nullopt;
            }
            if (!number) return test;
            test.kind = Kind::Number;
            test.field = field;
            test.compare = compare;
            test.number = *number;
            return test;
        }
    }
    return test;
}

bool MessageFilter::Matches(const MessageRow& row, const MessageCells& cells) const {
    return std::all_of(m_tests.begin(), m_tests.end(),
                       [&](const Test& test) { return Passes(test, row, cells) != test.negated; });
}

bool MessageFilter::Passes(const Test& test, const MessageRow& row, const MessageCells& cells) const {
    // Cells are filled by index into kMessageColumns but looked up here by enum value, so the
    // table and MessageColumn must keep the same order.
    const std::string& status = cells[static_cast<std::size_t>(MessageColumn::Status)];
    const std::string& fix = cells[static_cast<std::size_t>(MessageColumn::Fix)];
    switch (test.kind) {
        case Kind::Text:
            return std::any_of(cells.begin(), cells.end(), [&](const std::string& cell) { return Holds(cell, test.text); });
        case Kind::ColumnText: return Holds(cells[test.column], test.text);
        // A row without a message has its error in the Status cell; asking for a message keeps a
        // "failed" there from counting as a fault.
        case Kind::Alarm: return row.message && NamesAny(status, kAlarmWords);
        case Kind::Fault: return row.message && NamesAny(status, kFaultWords);
        case Kind::Error: return !row.message;
        case Kind::Outside: return FixOutside(fix);
        case Kind::Number: break;
    }
    std::optional<double> value;
    const auto whole = [](std::optional<std::int64_t> number) {
        return number ? std::optional<double>(static_cast<double>(*number)) : std::nullopt;
    };
    switch (test.field) {
        case Field::Battery: value = whole(BatteryLevel(row)); break;
        case Field::Momsn: value = whole(Digits(row.momsn)); break;
        case Field::Time: value = whole(UnixSeconds(row)); break;
        case Field::Distance: value = FixDistance(fix); break;
    }
    // Matches applies the negation afterwards, so -battery<20 also passes rows with no battery
    // level, which battery>=20 does not.
    if (!value) return false;
    switch (test.compare) {
        case Compare::Less: return *value < test.number;
        case Compare::LessOrEqual: return *value <= test.number;
        case Compare::Greater: return *value > test.number;
        case Compare::GreaterOrEqual: return *value >= test.number;
        case Compare::Equal: return *value == test.number;
    }
    return false;
}

// The texts depend on the columns' family and bias, so the cells have to be built again when
// either changes, or the tests run on old text.
MessageCells MessageFilter::Cells(const MessageRow& row, const MessageColumns& columns) {
    MessageCells cells;
    for (std::size_t column = 0; column < kMessageColumns.size(); ++column)
        cells[column] = Lower(columns.Text(row, kMessageColumns[column].column));
    return cells;
}
