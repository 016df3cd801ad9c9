#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/MessageColumns.h"
#include "batch/MessageRow.h"

// A row's cells as the list shows them, in the columns' order, lower-cased
// (ASCII letters only), as a filter compares them.
using MessageCells = std::array<std::string, kMessageColumns.size()>;

// What the filter box above the message list keeps: words and field tests,
// all of which a row must pass, separated by blanks ("double quotes" keep a
// phrase with blanks together; a leading "-" turns a test round):
//   text         a cell of the row holds it, in any letter case
//   column:text  that column's cell holds it (source:, imei:, momsn:, time:,
//                kind:, position:, status:)
//   battery<20   a number compared: battery (the ZEB-3 battery level),
//                momsn, time (the "Unix Time:" seconds, else a mail's session
//                time), distance (the Fix column's kilometres, decimals
//                allowed); <, <=, >, >=, =
//   alarm        the Status names a tamper, a trigger, motion or an alarm
//   fault        the Status names a fault, a lost antenna or a failure
//   error        the row has no message: its file or notification did not read
//   outside      the fix lies outside the network's widened circle (Fix column)
// A test that does not read as one (battery<abc) is a word like any other.
class MessageFilter {
public:
    MessageFilter() = default;
    explicit MessageFilter(std::string_view text);

    bool IsEmpty() const { return m_tests.empty(); }
    bool Matches(const MessageRow& row, const MessageCells& cells) const;

    static MessageCells Cells(const MessageRow& row, const MessageColumns& columns);

private:
    enum class Kind { Text, ColumnText, Number, Alarm, Fault, Error, Outside };
    enum class Field { Battery, Momsn, Time, Distance };
    enum class Compare { Less, LessOrEqual, Greater, GreaterOrEqual, Equal };

    struct Test {
        Kind kind = Kind::Text;
        bool negated = false;
        std::string text;  // lower-cased
        std::size_t column = 0;
        Field field = Field::Battery;
        Compare compare = Compare::Equal;
        double number = 0;
    };

    static Test Read(std::string_view term);
    bool Passes(const Test& test, const MessageRow& row, const MessageCells& cells) const;

    std::vector<Test> m_tests;
};
