#pragma once

#include <span>
#include <string_view>

#include "output/ReportFormat.h"

// The list of output formats, in the order that help texts and save dialogs
// show them.
class ReportFormats {
public:
    static std::span<const ReportFormat> All();
    // The command line's default: the readable text report.
    static const ReportFormat& Default();
    // By --format name; nullptr for a name that is none.
    static const ReportFormat* Named(std::string_view name);
    // By a file name's extension, in any letter case; nullptr when it names
    // none.
    static const ReportFormat* ForFileName(std::string_view fileName);
};
