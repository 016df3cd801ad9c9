#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A titled list of "Label: value" rows, written with the values lined up.
// One object serves every section of a run in turn, so that its storage is
// reused instead of allocated anew for each input.
class ReportSection {
public:
    // Starts a new section: the title at `indent` spaces and the rows two
    // spaces further in; an untitled section writes its rows at `indent`.
    void Begin(std::string_view title, int indent);

    // Labels must outlive the section: they are literals or table entries.
    void Add(std::string_view label, std::string_view value);
    // A value made of several parts, written one after the other.
    void Add(std::string_view label, std::initializer_list<std::string_view> parts);
    void AddFlag(std::string_view label, int flag);
    void AddNumber(std::string_view label, long long number);
    // A text from outside the program, with its control characters escaped.
    void AddOutsideText(std::string_view label, std::string_view text);

    // Appends the section to `out`.
    void WriteTo(std::string& out) const;

    static std::string_view FlagText(int flag) { return flag != 0 ? "yes" : "no"; }

private:
    struct Row {
        std::string_view label;
        std::size_t valueBegin;
        std::size_t valueEnd;
    };

    void EndRow(std::string_view label, std::size_t valueBegin);

    std::string m_title;
    int m_indent = 0;
    std::vector<Row> m_rows;
    std::string m_values;
};

// A number's decimal digits, held in place for a value part.
class NumberText {
public:
    explicit NumberText(long long number);
    operator std::string_view() const { return {m_digits, m_length}; }

private:
    char m_digits[24];
    std::size_t m_length;
};
