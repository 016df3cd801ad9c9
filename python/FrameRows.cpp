/*
 * Writes one row of typed cells for each input, a decoded message or a failure, following the
 * steps that the layout lists for each family of fields. AddWalked may write the list cells first,
 * then goes on to Add or AddFailure; Add decodes into a reused message, whose record AddMessage
 * takes through the steps. The row being filled is m_count, and it counts only once AddMessage or
 * AddFailure raises m_count as its last act. Finish comes after the last row, since it cuts off
 * the spare room.
 */
#include "python/FrameRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"
#include "intake/InputEcho.h"
#include "intake/InputLines.h"
#include "output/InputRecord.h"
#include "report/PayloadDecoder.h"

namespace {

constexpr std::string_view kTextSeparator = "; ";
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// A notification's time text is its date, " - (", the "Unix Time:" value and
// ")": the seconds are that value's leading digits.
std::optional<std::int64_t> TimeSeconds(std::string_view timeText) {
    constexpr std::string_view kSeparator = " - (";
    const auto at = timeText.find(kSeparator);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = timeText.substr(at + kSeparator.size());
    // Cuts "1700000000)" to its digits. A value with a minus sign leaves an empty text, which
    // gives no time, as does a number too long for 64 bits.
    value = value.substr(0, value.find_first_not_of("0123456789"));
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (error != std::errc() || end == value.data()) return std::nullopt;
    return seconds;
}

// Nanoseconds since 1970 UTC, as pandas keeps a time; none beyond its range.
std::int64_t TimeNanoseconds(std::string_view timeText) {
    const auto seconds = TimeSeconds(timeText);
    // The limit is 9223372036 seconds; one second more would overflow when multiplied. The seconds
    // are read from digits alone, so they need no lower limit.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / kNanosecondsPerSecond;
    if (!seconds || *seconds > kLimit) return FrameColumnData::kNoTime;
    return *seconds * kNanosecondsPerSecond;
}

// The whole text must be the number: "12a", "12 " and "+12" give none, while "-12" is read as
// from_chars reads it.
std::optional<std::int64_t> Digits(std::string_view digits) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// The family of each column, by its place among the layout's families.
std::vector<std::size_t> ColumnFamilies(const FrameLayout& layout) {
    std::vector<std::size_t> families(layout.Columns().size(), FrameColumnData::kNoFamily);
    for (std::size_t index = 0; index < layout.Families().size(); ++index) {
        const FrameFamily& family = layout.Families()[index];
        // A family with first column 4 and 3 columns marks columns 4, 5 and 6 with its index;
        // columns outside the families keep kNoFamily.
        std::fill_n(families.begin() + static_cast<std::ptrdiff_t>(family.firstColumn), family.columnCount, index);
    }
    return families;
}

}  // namespace

// The layout is held by reference, so it must outlive this object.
FrameRows::FrameRows(const FrameLayout& layout, const Bias& bias)
    : m_layout(layout),
      m_bias(bias),
      m_columns(layout.Columns(), ColumnFamilies(layout), layout.Families().size()) {}

// A few thousand rows more at a time: the columns' room grows by half, but
// only the rows added are written, so that no more memory is taken than the
// rows hold.
std::size_t FrameRows::Row() {
    constexpr std::size_t kMoreRows = 4096;
    // Calls made before m_count moves give the same row, which lets AddListCells and AddMessage
    // fill one row in turn. With 4096 rows filled, the next call makes room for 8192.
    if (m_count == m_columns.Rows()) m_columns.Resize(m_count + kMoreRows);
    return m_count;
}

FrameColumns& FrameRows::Finish() {
    // After 5000 inputs this drops the spare rows from 8192 to 5000, along with any row left half
    // written by an exception. The masks come after it, so that they are made for the counted rows
    // alone.
    m_columns.Resize(m_count);
    m_columns.FinishMasks();
    return m_columns;
}

void FrameRows::Add(std::string_view input, const InputResolution& resolution,
                    const InputOrigin& origin) {
    if (!resolution.resolved) return AddFailure(input, resolution.errorMessage);
    // m_message is overwritten by the next input, so the record built on it is used up within this
    // call.
    PayloadDecoder::Decode(resolution.resolved->payload, m_bias.latitude, m_bias.longitude,
                           m_message);
    AddMessage(InputRecord(input, *resolution.resolved, m_message, origin));
}

// No family is marked present here, so beside the error, the input and any list cells the row
// stays empty.
void FrameRows::AddFailure(std::string_view input, std::string_view error) {
    const std::size_t row = Row();
    if (m_layout.InputColumn()) m_columns.SetText(*m_layout.InputColumn(), row, InputEcho::Cut(input));
    m_columns.SetText(m_layout.ErrorColumn(), row, error);
    ++m_count;
}

// The one place where a walked input becomes a row: what the walker gives
// beside the message (a mail's own fields) reaches the record from here.
void FrameRows::AddWalked(const WalkedInput& walked, std::size_t line) {
    // Must come before the calls below: they raise m_count, and these cells would then land in the
    // next row.
    if (m_layout.HasListColumns()) AddListCells(walked);
    if (!walked.resolution.resolved && line > 0)
        AddFailure(walked.input, InputLines::OnLine(line, walked.resolution.errorMessage));
    else
        Add(walked.input, walked.resolution, walked.Origin());
}

void FrameRows::AddListCells(const WalkedInput& walked) {
    using Column = FrameLayout::ListColumn;
    const std::size_t row = Row();
    // The ListColumn values serve directly as column numbers, so the layout must keep these
    // columns at those places.
    m_columns.SetText(Column::kSource, row, walked.source);
    m_columns.SetText(Column::kImei, row, walked.imei);
    // A text that is not a number leaves the cell unwritten rather than zero.
    if (const auto momsn = Digits(walked.momsn)) m_columns.SetInteger(Column::kMomsn, row, *momsn);
    if (const auto& resolved = walked.resolution.resolved)
        m_columns.SetTime(Column::kTime, row, TimeNanoseconds(resolved->timeText));
}

void FrameRows::AddMessage(const FieldRecord& record) {
    const std::size_t row = Row();
    const auto& families = m_layout.Families();
    for (std::size_t index = 0; index < families.size(); ++index) {
        if (!families[index].family->Present(record)) continue;
        // The index is the one under which ColumnFamilies filed the family's columns; both must
        // count the layout's families in the same order.
        m_columns.SetPresent(index, row);
        for (const FrameStep& step : families[index].steps) AddStep(step, record, row);
    }
    ++m_count;
}

// The first switch takes the fills that read for themselves or fill several columns; what is left
// reads one value into one column.
void FrameRows::AddStep(const FrameStep& step, const FieldRecord& record, std::size_t row) {
    switch (step.fill) {
        case FrameFill::Coordinate: return AddCoordinate(step, record, row);
        case FrameFill::Choice: return AddChoice(step, record, row);
        case FrameFill::TextList: return AddTextList(step, record, row);
        case FrameFill::Elements:
            for (std::size_t index = 0; index < step.row->format.count; ++index) {
                const FieldValue value = step.row->read(record, index);
                // One column for each element: a step at column 10 with a count of 3 fills 10, 11
                // and 12.
                const std::size_t column = step.column + index;
                if (value.null) m_columns.SetNone(column, row);
                else if (step.row->kind == FieldKind::FlagList) m_columns.SetFlag(column, row, value.number != 0);
                else m_columns.SetInteger(column, row, value.number);
            }
            return;
        default: break;
    }
    const FieldValue value = step.row->read(record, 0);
    if (value.null) {
        // A null number or flag is marked as none, while a null real or text cell is just left
        // unwritten.
        if (step.fill == FrameFill::Number || step.fill == FrameFill::Flag) m_columns.SetNone(step.column, row);
        return;
    }
    switch (step.fill) {
        case FrameFill::Number: m_columns.SetInteger(step.column, row, value.number); break;
        case FrameFill::Flag: m_columns.SetFlag(step.column, row, value.number != 0); break;
        case FrameFill::Real: m_columns.SetReal(step.column, row, value.real); break;
        default: m_columns.SetText(step.column, row, value.text); break;
    }
}

// One value fills up to three cells: the raw integer, its text where the step has a text column,
// and its degrees. A value without degrees keeps its integer. The degrees column is used
// unchecked, so a coordinate step must have one.
void FrameRows::AddCoordinate(const FrameStep& step, const FieldRecord& record, std::size_t row) {
    const FieldValue value = step.row->read(record, 0);
    if (value.null) return m_columns.SetNone(step.column, row);
    const auto coordinate = static_cast<std::int32_t>(value.number);
    m_columns.SetInteger(step.column, row, coordinate);
    if (step.textColumn != FrameStep::kNone)
        m_columns.SetText(step.textColumn, row, m_coordinates.Of(coordinate, step.row->kind).shown);
    if (const auto degrees = Degrees(coordinate, step.row->kind))
        m_columns.SetReal(step.degreesColumn, row, *degrees);
}

// Each axis has four slots, replaced in turn by age, not by use: after 10, 20, 30 and 40, the
// value 50 takes the slot of 10, which is worked out anew if it returns. A result of none is kept
// too.
std::optional<double> FrameRows::Degrees(std::int32_t value, FieldKind kind) {
    const bool latitude = kind == FieldKind::Latitude;
    KeptDegrees& kept = latitude ? m_latitudes : m_longitudes;
    for (std::size_t index = 0; index < KeptDegrees::kKept; ++index)
        if (kept.filled[index] && kept.values[index] == value) return kept.degrees[index];
    const std::size_t index = kept.next;
    kept.next = (kept.next + 1) % KeptDegrees::kKept;
    kept.values[index] = value;
    kept.filled[index] = true;
    kept.degrees[index] =
        DecimalDegrees(value, latitude ? CCoordinate::kLatitudeKind : CCoordinate::kLongitudeKind);
    return kept.degrees[index];
}

// A word that is none of the row's categories is a fault of the table: it
// would be lost as <NA>, so it stops the frame instead.
void FrameRows::AddChoice(const FrameStep& step, const FieldRecord& record, std::size_t row) {
    const FieldValue value = step.row->read(record, 0);
    if (value.null) return;
    const auto& categories = m_layout.Columns()[step.column].categories;
    for (std::size_t code = 0; code < categories.size(); ++code) {
        if (categories[code] == value.text) {
            // The code is the word's place in the list, 2 for the third category. It must fit a
            // signed byte, so a column can have 128 categories at most.
            m_columns.SetCode(step.column, row, static_cast<std::int8_t>(code));
            return;
        }
    }
    // Thrown before m_count is raised, so the unfinished row is not counted.
    throw std::logic_error(m_layout.Columns()[step.column].name + ": \"" + std::string(value.text) +
                           "\" is none of the column's categories");
}

// As the CSV joins them; a list of empty texts is one empty text.
void FrameRows::AddTextList(const FrameStep& step, const FieldRecord& record, std::size_t row) {
    m_scratch.clear();
    bool anyText = false;
    for (std::size_t index = 0; index < step.row->format.count; ++index) {
        const FieldValue item = step.row->read(record, index);
        // The first null item ends the list, even if later ones have text.
        if (item.null) break;
        if (index > 0) m_scratch.append(kTextSeparator);
        m_scratch.append(item.text);
        anyText = anyText || !item.text.empty();
    }
    // "a" and "" give "a; ", while two empty texts leave only a separator in the scratch text and
    // so give an empty cell text. A list that is null from the start gives the same.
    m_columns.SetText(step.column, row, anyText ? std::string_view(m_scratch) : std::string_view());
}
