#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "fields/DecodedMessage.h"
#include "fields/FieldRecord.h"
#include "intake/BiasText.h"
#include "intake/InputResolver.h"
#include "intake/WalkedInput.h"
#include "python/FrameColumns.h"
#include "python/FrameLayout.h"
#include "report/CoordinateTexts.h"

// Fills a frame's columns, one input at a time, straight from the field
// tables as the CSV writes its cells: every row a family has, through the
// row's own reading, into the row's columns; the cells of a family that the
// message has not stay empty. No Python object is touched, so a caller may
// run it without the interpreter.
class FrameRows {
public:
    FrameRows(const FrameLayout& layout, const Bias& bias);

    // The input's row: its message decoded, or the failure that it met.
    void Add(std::string_view input, const InputResolution& resolution,
             const InputOrigin& origin = {});
    // A failed input's row: its input (cut as the reports cut it) and error.
    void AddFailure(std::string_view input, std::string_view error);
    // A walked input's row, with the message list's cells where the frame
    // has them; a failure on line `line` of a list (0 for none) names it.
    void AddWalked(const WalkedInput& walked, std::size_t line);

    // Room for so many rows more, so that the columns grow once.
    void Reserve(std::size_t rows) { m_columns.Resize(m_count + rows); }
    std::size_t Count() const { return m_count; }
    // The columns with their Count() rows, no more, and their masks made.
    FrameColumns& Finish();
    const FrameLayout& Layout() const { return m_layout; }
    FrameColumns& Columns() { return m_columns; }

private:
    // The row that the input in hand fills, made where there is none yet.
    std::size_t Row();
    void AddListCells(const WalkedInput& walked);
    void AddMessage(const FieldRecord& record);
    void AddStep(const FrameStep& step, const FieldRecord& record, std::size_t row);
    void AddCoordinate(const FrameStep& step, const FieldRecord& record, std::size_t row);
    void AddChoice(const FrameStep& step, const FieldRecord& record, std::size_t row);
    void AddTextList(const FrameStep& step, const FieldRecord& record, std::size_t row);

    // The degrees of the last few values of one axis: the bias repeats in
    // every row, the adjusted position is the raw one where there is none,
    // and a report without a position has zeros.
    struct KeptDegrees {
        static constexpr std::size_t kKept = 4;
        std::int32_t values[kKept] = {};
        std::optional<double> degrees[kKept];
        bool filled[kKept] = {};
        std::size_t next = 0;
    };
    std::optional<double> Degrees(std::int32_t value, FieldKind kind);

    const FrameLayout& m_layout;
    Bias m_bias;
    FrameColumns m_columns;
    std::size_t m_count = 0;
    DecodedMessage m_message;
    CoordinateTexts m_coordinates;
    KeptDegrees m_latitudes;
    KeptDegrees m_longitudes;
    std::string m_scratch;
};
