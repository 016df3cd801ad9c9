#pragma once

#include <cstddef>
#include <string>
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
// row's own reading, into the row's columns. No Python object is touched,
// so a caller may run it without the interpreter.
class FrameRows {
public:
    FrameRows(const FrameLayout& layout, const Bias& bias);

    // The input's row: its message decoded, or the failure that it met.
    void Add(std::string_view input, const InputResolution& resolution);
    // A failed input's row: its input (cut as the reports cut it) and error.
    void AddFailure(std::string_view input, std::string_view error);
    // The message list's cells of a walked input, before its Add or AddFailure.
    void AddListCells(const WalkedInput& walked);

    void Reserve(std::size_t rows) { m_columns.Reserve(rows); }
    std::size_t Count() const { return m_count; }
    const FrameLayout& Layout() const { return m_layout; }
    FrameColumns& Columns() { return m_columns; }

private:
    void AddMessage(const FieldRecord& record);
    void AddFamily(const FrameFamily& family, const FieldRecord& record);
    void AddStep(const FrameStep& step, const FieldRecord& record);
    void AddCoordinate(const FrameStep& step, const FieldRecord& record);
    void AddChoice(const FrameStep& step, const FieldRecord& record);
    void AddTextList(const FrameStep& step, const FieldRecord& record);

    const FrameLayout& m_layout;
    Bias m_bias;
    FrameColumns m_columns;
    std::size_t m_count = 0;
    DecodedMessage m_message;
    CoordinateTexts m_coordinates;
    std::string m_scratch;
};
