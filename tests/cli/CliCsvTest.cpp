// The CSV report as Python's csv module, pandas (when installed) and GDAL read
// it, cell by cell against the JSON report of the same inputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/ExternalTool.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

// Flattens each JSON report as the CSV header names its columns and checks
// the row that the csv module reads for the same input. Prints "rows N".
constexpr const char* kCompareScript = R"PY(
import csv, json, sys

def flat(path, value, out):
    if isinstance(value, dict):
        for key, item in value.items():
            flat(path + "." + key if path else key, item, out)
    elif isinstance(value, list):
        if all(isinstance(item, str) for item in value):
            out[path] = "; ".join(value) if any(value) else ""
        else:
            for index, item in enumerate(value):
                flat(path + "." + str(index), item, out)
    elif value is None:
        out[path] = None
    elif isinstance(value, bool):
        out[path] = "true" if value else "false"
    else:
        out[path] = value

def shown(text):
    formula = text[:1] in ("=", "@", "\t", "\r") or (text[:1] in ("+", "-") and len(text) > 1)
    return "'" + text if formula else text

# Texts from outside show their control characters escaped, as the text report shows them.
def escaped(text):
    named = {"\t": "\\t", "\n": "\\n", "\r": "\\r"}
    out = ""
    for ch in text:
        code = ord(ch)
        if ch in named:
            out += named[ch]
        elif code < 0x20 or code == 0x7F:
            out += "\\x%02X" % code
        elif 0x80 <= code < 0xA0:
            out += "\\u00%02X" % code
        else:
            out += ch
    return out

OUTSIDE = ("input", "time", "esn", "error")

with open(sys.argv[1], newline="", encoding="utf-8") as csv_file:
    rows = list(csv.reader(csv_file, strict=True))
header, rows = rows[0], rows[1:]
reports = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
assert len(rows) == len(reports), (len(rows), len(reports))
for row, report in zip(rows, reports):
    assert len(row) == len(header), len(row)
    cells = dict(zip(header, row))
    expected = {}
    flat("", report, expected)
    for key, value in expected.items():
        if value is None and key not in cells:
            continue  # a null object: its members' cells stay empty
        cell = cells.pop(key)
        if value is None:
            assert cell == "", (key, cell)
        elif isinstance(value, str):
            text = escaped(value) if key in OUTSIDE else value
            assert cell == shown(text), (key, cell, value)
        else:
            assert float(cell) == value, (key, cell, value)
    for key, cell in cells.items():
        assert cell == "", (key, cell)
print("rows", len(rows))
)PY";

// Exit status 77 tells the test that pandas is missing, apart from real failures. Without
// keep_default_na=False pandas would turn empty cells into NaN; with it they stay empty text.
constexpr const char* kPandasScript = R"PY(
import sys
try:
    import pandas
except ImportError:
    sys.exit(77)
frame = pandas.read_csv(sys.argv[1], keep_default_na=False)
print(len(frame), len(frame.columns), frame["zeb3.adjustedLatitude.degrees"].iloc[0])
)PY";

// Prints each row's input and esn cells as pandas reads them, one a line.
constexpr const char* kPandasCellsScript = R"PY(
import sys
try:
    import pandas
except ImportError:
    sys.exit(77)
frame = pandas.read_csv(sys.argv[1], keep_default_na=False, dtype=str)
for input, esn in zip(frame["input"], frame["esn"]):
    print(input + "|" + esn)
)PY";

// Reaches the program on standard input, for the "-" among kInputs. The ESN starts with an equals
// sign, so a value from inside a message, and not only an input's name, has to be guarded against
// being read as a formula.
const std::string kNotification =
    "ESN: =1+1\r\nUnix Time: 1700000000\r\nPayload: 113C7BDE2D41C87A2A\r\n";

// Every kind of row: ZEB-3 position and combined, BGAN, invalid message, a
// notification, and failed inputs whose names need quotes or look like formulas.
const std::vector<std::string> kInputs = {
    "113C7BDE2D41C87A2A", "0035B8E435B8E40000", "2E2C7DAB20B893058C", "1F0000000000000000",
    "-", "a,\"b\"\nc", "=HYPERLINK(\"x\")", "113C7B5E2D41C87A2A"};

struct Files {
    // Owns both report files: the paths below are valid only as long as this object lives.
    TempDirectory directory;
    std::string csv;
    std::string json;
};

// Runs the program twice over the same inputs, once per format, and stores both outputs for the
// external tools to read. The inputs must include exactly the failures that the exit status check
// expects.
void WriteBoth(Files& files, const std::vector<std::string>& inputs) {
    std::vector<std::string> csvArguments = {"--format", "csv"};
    csvArguments.insert(csvArguments.end(), inputs.begin(), inputs.end());
    std::vector<std::string> jsonArguments = {"--json"};
    jsonArguments.insert(jsonArguments.end(), inputs.begin(), inputs.end());
    const CliRun csv = RunCli(csvArguments, kNotification);
    const CliRun json = RunCli(jsonArguments, kNotification);
    EXPECT_EQ(csv.exitStatus, 1);  // two inputs fail
    // The choice of format may change standard output only; the messages for failed inputs stay
    // the same.
    EXPECT_EQ(csv.err, json.err);
    files.csv = files.directory.WriteFile("reports.csv", csv.out);
    files.json = files.directory.WriteFile("reports.jsonl", json.out);
}

// Debian's interpreter, which Debian's pandas serves; a python3 earlier on the
// PATH (a version manager's) may have no pandas.
const std::string kPython = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";

TEST(CliCsv, EveryCellIsTheJsonReportsValue) {
    Files files;
    WriteBoth(files, kInputs);
    const std::string script = files.directory.WriteFile("compare.py", kCompareScript);
    // A failed assertion in the script ends Python with a nonzero status, and its traceback is
    // shown through python.err.
    const ToolRun python = RunTool({kPython, script, files.csv, files.json});
    EXPECT_EQ(python.exitStatus, 0) << python.err;
    // There are eight inputs, one of them with a line feed in its name. A count of 8 shows that
    // the quoted line feed did not split its row in two.
    EXPECT_EQ(python.out, "rows 8\n");
}

TEST(CliCsv, QuotesWhatNeedsQuotesAndEndsRowsWithCrLf) {
    const CliRun run = RunCli({"--format", "csv", "a,\"b\"\nc", "=1"});
    EXPECT_THAT(run.out, HasSubstr("\r\n\"a,\"\"b\"\"\\nc\","));
    EXPECT_THAT(run.out, HasSubstr("\r\n'=1,"));
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
}

TEST(CliCsv, PandasReadsIt) {
    Files files;
    WriteBoth(files, kInputs);
    const std::string script = files.directory.WriteFile("read_with_pandas.py", kPandasScript);
    const ToolRun python = RunTool({kPython, script, files.csv});
    if (python.exitStatus == 77) GTEST_SKIP() << "pandas is not installed";
    EXPECT_EQ(python.exitStatus, 0) << python.err;
    EXPECT_THAT(python.out, HasSubstr("8 128 45.50205"));
}

TEST(CliCsv, GdalReadsEveryRow) {
    Files files;
    WriteBoth(files, kInputs);
    // Opens the file read-only and asks for a summary of every layer, which lists the feature
    // count and the columns but not the rows.
    const ToolRun ogr = RunTool({"ogrinfo", "-ro", "-al", "-so", files.csv});
    EXPECT_EQ(ogr.exitStatus, 0) << ogr.err;
    EXPECT_THAT(ogr.out, HasSubstr("Feature Count: 8"));
    // Found in the list of columns, so GDAL has taken the first line as the header and not as
    // data.
    EXPECT_THAT(ogr.out, HasSubstr("zeb3.adjustedLatitude.degrees: "));
}

// A NUL, a tab or an escape from outside would cut a cell short in many
// readers or reach a terminal: the cells show them escaped, as the text
// report does, and pandas reads every cell whole.
TEST(CliCsv, ControlCharactersFromOutsideAreEscaped) {
    TempDirectory directory;
    const std::string notifications = directory.WriteFile(
        "day.txt",
        "ESN: 3002\x01\x1B[31m\r\nUnix Time: 1700000000\r\nPayload: 113C7BDE2D41C87A2A\r\n");
    const CliRun run = RunCli({"--format", "csv", "--lines"},
                              std::string("zz\0zz\n", 6) + "a\tb\n" + notifications + "\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.out, HasSubstr("\r\nzz\\x00zz,,"));
    EXPECT_THAT(run.out, HasSubstr("\r\na\\tb,,"));
    EXPECT_THAT(run.out, HasSubstr(",3002\\x01\\x1B[31m,zeb3,"));
    EXPECT_EQ(run.out.find('\0'), std::string::npos);
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);

    const std::string csv = directory.WriteFile("reports.csv", run.out);
    const std::string script = directory.WriteFile("cells.py", kPandasCellsScript);
    const ToolRun python = RunTool({kPython, script, csv});
    if (python.exitStatus == 77) GTEST_SKIP() << "pandas is not installed";
    EXPECT_EQ(python.exitStatus, 0) << python.err;
    EXPECT_EQ(python.out, "zz\\x00zz|\na\\tb|\n" + notifications + "#1|3002\\x01\\x1B[31m\n");
}

// The header comes even without a row, and lines give what arguments give.
TEST(CliCsv, LinesGiveTheSameRowsAsArguments) {
    const CliRun empty = RunCli({"--format", "csv", "--lines"}, "");
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_THAT(empty.out, testing::StartsWith("input,payload,time,esn,page,gateway.imei,"));
    EXPECT_THAT(empty.out, testing::EndsWith(",error\r\n"));
    EXPECT_EQ(empty.out.find("\r\n"), empty.out.size() - 2);

    const CliRun lines = RunCli({"--format", "csv", "--lines"},
                                "113C7BDE2D41C87A2A\n2E2C7DAB20B893058C\r\nzz\n");
    const CliRun arguments =
        RunCli({"--format", "csv", "113C7BDE2D41C87A2A", "2E2C7DAB20B893058C", "zz"});
    EXPECT_EQ(lines.exitStatus, 1);
    // The same rows, but that the failed line's error names its line.
    std::string expected = arguments.out;
    const std::string error = ",\"\"\"zz\"\" has 2 characters";
    ASSERT_NE(expected.find(error), std::string::npos);
    expected.replace(expected.find(error), error.size(), ",\"line 3: \"\"zz\"\" has 2 characters");
    EXPECT_EQ(lines.out, expected);
}

}  // namespace
