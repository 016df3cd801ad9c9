#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A titled list of "Label: value" rows, written with the values lined up.
class ReportSection {
public:
    explicit ReportSection(std::string title);

    void Add(std::string_view label, std::string value);
    void AddFlag(std::string_view label, int flag);
    void AddNumber(std::string_view label, long long number);

    // The title at `indent` spaces and the rows two spaces further in; an
    // untitled section writes its rows at `indent`.
    void Write(std::ostream& out, int indent) const;

    static std::string FlagText(int flag);

private:
    std::string m_title;
    std::vector<std::pair<std::string, std::string>> m_rows;
};
