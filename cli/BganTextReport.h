#pragma once

#include <iosfwd>

#include "decode/BganStatusFields.h"

// The BGAN status page as text.
class BganTextReport {
public:
    static void Write(std::ostream& out, const BganStatusFields& fields);
};
