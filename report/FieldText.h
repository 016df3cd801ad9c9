#pragma once

#include <cstddef>
#include <string>

#include "fields/FieldRecord.h"
#include "fields/FieldRow.h"
#include "report/CoordinateTexts.h"

// A field's value as the text report shows it, under the page's label: yes
// or no for a flag, a coordinate as the page's edit shows it, a real number
// with its row's decimals and unit, a text from outside with its control
// characters escaped. The message list's Status column gives values so too.
class FieldText {
public:
    // Appends the value of `row` (for a composite line, its line `index`).
    void Append(std::string& out, const FieldRow& row, const FieldRecord& record,
                std::size_t index = 0);

private:
    CoordinateTexts m_coordinates;
};
