#include "python/FrameRows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"
#include "intake/InputEcho.h"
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
    value = value.substr(0, value.find_first_not_of("0123456789"));
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (error != std::errc() || end == value.data()) return std::nullopt;
    return seconds;
}

// Nanoseconds since 1970 UTC, as pandas keeps a time; none beyond its range.
std::int64_t TimeNanoseconds(std::string_view timeText) {
    const auto seconds = TimeSeconds(timeText);
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / kNanosecondsPerSecond;
    if (!seconds || *seconds > kLimit) return FrameColumnData::kNoTime;
    return *seconds * kNanosecondsPerSecond;
}

std::optional<std::int64_t> Digits(std::string_view digits) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

}  // namespace

FrameRows::FrameRows(const FrameLayout& layout, const Bias& bias)
    : m_layout(layout), m_bias(bias), m_columns(layout.Columns()) {}

void FrameRows::Add(std::string_view input, const InputResolution& resolution) {
    if (!resolution.resolved) return AddFailure(input, resolution.errorMessage);
    PayloadDecoder::Decode(resolution.resolved->payload, m_bias.latitude, m_bias.longitude,
                           m_message);
    AddMessage(InputRecord(input, *resolution.resolved, m_message));
}

void FrameRows::AddFailure(std::string_view input, std::string_view error) {
    for (const FrameFamily& family : m_layout.Families()) {
        std::size_t first = family.firstColumn;
        std::size_t count = family.columnCount;
        if (m_layout.InputColumn() && *m_layout.InputColumn() == first && count > 0) {
            m_columns.AppendText(first, InputEcho::Cut(input));
            ++first;
            --count;
        }
        m_columns.AppendMissing(first, count);
    }
    m_columns.AppendText(m_layout.ErrorColumn(), error);
    ++m_count;
}

void FrameRows::AddListCells(const WalkedInput& walked) {
    using Column = FrameLayout::ListColumn;
    m_columns.AppendText(Column::kSource, walked.source);
    m_columns.AppendText(Column::kImei, walked.imei);
    if (const auto momsn = Digits(walked.momsn))
        m_columns.AppendInteger(Column::kMomsn, *momsn);
    else
        m_columns.AppendMissing(Column::kMomsn);
    const auto& resolved = walked.resolution.resolved;
    m_columns.AppendTime(Column::kTime, resolved ? TimeNanoseconds(resolved->timeText)
                                                 : FrameColumnData::kNoTime);
}

void FrameRows::AddMessage(const FieldRecord& record) {
    for (const FrameFamily& family : m_layout.Families()) {
        if (family.family->Present(record))
            AddFamily(family, record);
        else
            m_columns.AppendMissing(family.firstColumn, family.columnCount);
    }
    m_columns.AppendMissing(m_layout.ErrorColumn());
    ++m_count;
}

void FrameRows::AddFamily(const FrameFamily& family, const FieldRecord& record) {
    for (const FrameStep& step : family.steps) AddStep(step, record);
}

void FrameRows::AddStep(const FrameStep& step, const FieldRecord& record) {
    switch (step.fill) {
        case FrameFill::Coordinate: return AddCoordinate(step, record);
        case FrameFill::Choice: return AddChoice(step, record);
        case FrameFill::TextList: return AddTextList(step, record);
        case FrameFill::Elements:
            for (std::size_t index = 0; index < step.row->format.count; ++index) {
                const FieldValue value = step.row->read(record, index);
                const std::size_t column = step.column + index;
                if (value.null) m_columns.AppendMissing(column);
                else if (step.row->kind == FieldKind::FlagList) m_columns.AppendFlag(column, value.number != 0);
                else m_columns.AppendInteger(column, value.number);
            }
            return;
        default: break;
    }
    const FieldValue value = step.row->read(record, 0);
    if (value.null) return m_columns.AppendMissing(step.column);
    switch (step.fill) {
        case FrameFill::Number: m_columns.AppendInteger(step.column, value.number); break;
        case FrameFill::Flag: m_columns.AppendFlag(step.column, value.number != 0); break;
        case FrameFill::Real: m_columns.AppendReal(step.column, value.real); break;
        default: m_columns.AppendText(step.column, value.text); break;
    }
}

void FrameRows::AddCoordinate(const FrameStep& step, const FieldRecord& record) {
    const FieldValue value = step.row->read(record, 0);
    if (value.null) {
        m_columns.AppendMissing(step.column);
        if (step.textColumn != FrameStep::kNone) m_columns.AppendMissing(step.textColumn);
        m_columns.AppendMissing(step.degreesColumn);
        return;
    }
    const auto coordinate = static_cast<std::int32_t>(value.number);
    m_columns.AppendInteger(step.column, coordinate);
    if (step.textColumn != FrameStep::kNone)
        m_columns.AppendText(step.textColumn, m_coordinates.Of(coordinate, step.row->kind).shown);
    const auto degrees = DecimalDegrees(coordinate, step.row->kind == FieldKind::Latitude
                                                        ? CCoordinate::kLatitudeKind
                                                        : CCoordinate::kLongitudeKind);
    m_columns.AppendReal(step.degreesColumn, degrees ? *degrees : std::nan(""));
}

// A word that is none of the row's categories is a fault of the table: it
// would be lost as <NA>, so it stops the frame instead.
void FrameRows::AddChoice(const FrameStep& step, const FieldRecord& record) {
    const FieldValue value = step.row->read(record, 0);
    if (value.null) return m_columns.AppendMissing(step.column);
    const auto& categories = m_layout.Columns()[step.column].categories;
    for (std::size_t code = 0; code < categories.size(); ++code) {
        if (categories[code] == value.text) {
            m_columns.AppendCode(step.column, static_cast<std::int8_t>(code));
            return;
        }
    }
    throw std::logic_error(m_layout.Columns()[step.column].name + ": \"" + std::string(value.text) +
                           "\" is none of the column's categories");
}

// As the CSV joins them; a list of empty texts is one empty text.
void FrameRows::AddTextList(const FrameStep& step, const FieldRecord& record) {
    m_scratch.clear();
    bool anyText = false;
    for (std::size_t index = 0; index < step.row->format.count; ++index) {
        const FieldValue item = step.row->read(record, index);
        if (item.null) break;
        if (index > 0) m_scratch.append(kTextSeparator);
        m_scratch.append(item.text);
        anyText = anyText || !item.text.empty();
    }
    m_columns.AppendText(step.column, anyText ? std::string_view(m_scratch) : std::string_view());
}
