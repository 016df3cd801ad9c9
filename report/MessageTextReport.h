#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fields/DecodedMessage.h"
#include "fields/FieldFamily.h"
#include "report/FieldText.h"

// The readable block for one decoded message, as `zeb4decode-cli` prints it:
// the input, the payload, the notification's time and ESN, then what the
// "ZEB-1" and "ZEB-3 && Up" tabs show, under the pages' own labels, and a
// blank line. Only the fields that the message's kind carries are listed, as
// the field tables place them; the values of a block are lined up. Texts
// from outside are shown with their control characters escaped.
class MessageTextReport {
public:
    // Appends the block to `out`. An empty time or ESN text is left out.
    // The object keeps its storage between calls, so that a run of many
    // messages allocates once.
    void Append(std::string& out, std::string_view input, std::string_view timeText,
                std::string_view esnText, const DecodedMessage& message);
    // The same for an input's record, as the writers of output/ make it.
    void Append(std::string& out, const FieldRecord& record);

    // The block on its own, for a single message: what the command-line
    // decoder prints for `input` (for the window, the payload's 18 digits).
    static std::string Text(std::string_view input, std::string_view timeText,
                            std::string_view esnText, const DecodedMessage& message);

private:
    // Which of a family's lines a message shows, as the sections it carries,
    // the conditions of single fields that hold and the texts from outside
    // that are empty decide it: a bit for each.
    using Shape = std::uint64_t;

    // What comes before a value: titles, the indent, the label and the blanks
    // that line the values up.
    struct Piece {
        std::string lead;
        const FieldRow* row;
        std::size_t index;  // a composite's line
    };
    // The lines of one shape of a family, laid out once and filled in for
    // every message of that shape.
    struct Layout {
        Shape shape;
        std::vector<Piece> pieces;
    };

    void AppendFamily(std::string& out, std::size_t familyIndex, const FieldRecord& record);
    const Layout& LayoutOf(std::size_t familyIndex, const Shape& shape);

    std::vector<std::vector<Layout>> m_layouts;  // by family
    FieldText m_fieldText;
};
