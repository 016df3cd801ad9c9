/*
 * Builds kind names by appending fixed words, and for ZEB-3 the type number, to the caller's
 * string. The returning forms call the appending ones on an empty string, so both give the same
 * wording.
 */
#include "report/KindText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kZeb1Kinds = {
    "position with status (kind 0)", "position with user data (kind 1)", "user data (kind 2)",
    "setup (kind 3)"};

std::string_view Zeb3KindName(Zeb3Kind kind) {
    // With no default case, a value outside the enumerators falls through to "no report", just as
    // NotAReport does.
    switch (kind) {
        case Zeb3Kind::Combined: return "combined";
        case Zeb3Kind::Bit: return "BIT";
        case Zeb3Kind::Position: return "position";
        case Zeb3Kind::CcConfirmation: return "C&C confirmation";
        case Zeb3Kind::Beacon: return "beacon";
        case Zeb3Kind::NotAReport: break;
    }
    return "no report";
}

}  // namespace

// The kind is two bits; the remainder keeps any other value inside the table.
void AppendZeb1KindText(std::string& out, int kind) {
    // A kind of 5 gives 5 % 4 = 1, and -1 becomes the largest size_t, whose remainder is 3.
    out += kZeb1Kinds[static_cast<std::size_t>(kind) % kZeb1Kinds.size()];
}

void AppendZeb3ReportKindText(std::string& out, Zeb3Kind kind, int type) {
    char digits[12];
    out.append("ZEB-3 report, ").append(Zeb3KindName(kind)).append(" (type ");
    out.append(digits, std::to_chars(digits, digits + sizeof digits, type).ptr) += ')';
}

std::string Zeb1KindText(int kind) {
    std::string text;
    AppendZeb1KindText(text, kind);
    return text;
}

std::string Zeb3ReportKindText(Zeb3Kind kind, int type) {
    std::string text;
    AppendZeb3ReportKindText(text, kind, type);
    return text;
}
