#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/FieldKind.h"
#include "fields/FieldRecord.h"
#include "fields/FieldValue.h"

// The writers that show a field, and whether it is the message's position.
enum class FieldUse : std::uint8_t {
    Json = 1 << 0,
    Csv = 1 << 1,
    Text = 1 << 2,      // the text report, which the window's Ctrl+Shift+C copies too
    Map = 1 << 3,       // a property of a point on a map
    Position = 1 << 4,  // the position that the message's map point and list row show
    Failure = 1 << 5,   // known without a payload too: an input that failed shows it (JSON, CSV)
};
constexpr FieldUse operator|(FieldUse left, FieldUse right) {
    return static_cast<FieldUse>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}
constexpr bool Uses(FieldUse uses, FieldUse use) {
    return (static_cast<std::uint8_t>(uses) & static_cast<std::uint8_t>(use)) != 0;
}
// JSON and CSV always show the same fields: the CSV is the JSON report spread
// over columns.
inline constexpr FieldUse kData = FieldUse::Json | FieldUse::Csv;
inline constexpr FieldUse kReports = kData | FieldUse::Text;

// How the message list's Status column shows a field.
enum class StatusPart : std::uint8_t {
    None,
    WhenClear,    // the format's status text while the flag is clear, before every other part
    WhenSet,      // the label while the flag is set (a composite line: its own parts)
    Value,        // the label and the value, as the text report writes the value
    WhenNonZero,  // the same while the value is not 0
};

// A field's place on its page and in the text report: the section of the
// family and the line in it, from 1. Line 0 is no line: JSON and CSV only.
struct FieldPlace {
    std::uint8_t section = 0;
    std::uint8_t line = 0;
};

// The only texts that a text of the program's own takes, in a fixed order.
using FieldChoices = std::span<const std::string_view> (*)();

// How a value is written beyond what its kind says.
struct FieldFormat {
    std::uint8_t count = 1;       // elements of a list (a shorter list reads null after its last),
                                  // lines of a composite, each labelled "<label> <n>"
    std::uint8_t decimals = 0;    // of a real number in the text report and the Status column
    std::string_view unit;        // written after a real number there
    std::string_view statusText;  // the Status column's words for StatusPart::WhenClear
    // For a text that is one of a few words (a kind, a page): the words, so
    // that a reader can keep the column as categories; none for any text.
    FieldChoices choices = nullptr;
};

using FieldRead = FieldValue (*)(const FieldRecord&, std::size_t index);
using FieldCondition = bool (*)(const FieldRecord&);
// The text report's value of a line, where the kind's own form does not do.
using FieldCompose = void (*)(const FieldRecord&, std::size_t index, std::string& out);
// The Status column's parts of a composite line.
using FieldStatusCompose = void (*)(const FieldRecord&, std::size_t index,
                                    std::vector<std::string>& parts);

// One field of a message family as every writer sees it: the JSON report and
// the CSV (key), the text report (label), the maps and the list's Status
// column. A writer that leaves the field out leaves it out here: no key, no
// label, or its use not listed.
struct FieldRow {
    std::string_view key;    // JSON key, CSV column, map property; empty for none
    std::string_view label;  // the page's label, as the text report and Status column give it
    FieldKind kind;
    FieldRead read;  // none for a composite line, which its compose writes
    FieldUse uses;
    FieldPlace place;
    StatusPart status = StatusPart::None;
    // When a message carries the field, beyond its section being shown; none
    // for whenever the section is. Only the text report, the maps and the
    // Status column ask: JSON and CSV write every field of a reading.
    FieldCondition only = nullptr;
    FieldFormat format = {};
    FieldCompose compose = nullptr;
    FieldStatusCompose statusCompose = nullptr;
};
