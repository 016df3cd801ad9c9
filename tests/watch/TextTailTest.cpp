#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/cli/TempDirectory.h"
#include "watch/TextTail.h"

namespace {

std::string Mail(int number, const std::string& lineEnd = "\r\n") {
    return "From sbd@example.org Wed Dec 16 09:41:09 2026" + lineEnd + "Subject: SBD Msg" + lineEnd +
           lineEnd + "IMEI: 300234010753370" + lineEnd + "MOMSN: " + std::to_string(number) + lineEnd +
           "Unix Time: " + std::to_string(1797414067 + number) + lineEnd +
           "Payload: 111478C839019A02" + (number < 16 ? "0" : "") +
           [&] {
               char digits[3];
               std::snprintf(digits, sizeof digits, "%X", number % 256);
               return std::string(digits);
           }() +
           lineEnd + lineEnd;
}

struct Taken {
    std::vector<std::string> labels;
    std::vector<std::string> names;
    int restarts = 0;
};

TextTail::Handlers Collect(Taken& taken) {
    return {[&taken] {
                ++taken.restarts;
                return true;
            },
            [&taken](FileNotification&& notification, std::uint64_t, bool takenBefore) {
                if (!takenBefore) {
                    taken.labels.push_back(notification.labels);
                    taken.names.push_back(notification.inputName);
                }
                return true;
            }};
}

void Read(const std::string& path, TextProgress& progress, Taken& taken,
          TextTail::Completeness completeness = TextTail::Completeness::Followed) {
    std::string error;
    ASSERT_TRUE(TextTail::Read(path, progress, completeness, Collect(taken), error));
    ASSERT_EQ(error, "");
}

std::vector<std::string> LabelsOf(const std::string& text) {
    const TempDirectory directory;
    NotificationFile file(directory.WriteFile("whole.txt", text));
    std::vector<std::string> labels;
    FileNotification notification;
    while (file.Next(notification)) labels.push_back(notification.labels);
    return labels;
}

// Read after every write of a few bytes, each notification comes once and
// whole, in order, as the whole file has it; the last one only once the file
// has settled, since no text follows it.
TEST(TextTail, AGrowingTextGivesEachNotificationOnceAndWhole) {
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineEnd.size() == 2 ? "CRLF" : "LF");
        std::string text;
        for (int number = 1; number <= 6; ++number) text += Mail(number, lineEnd);
        text += "IMEI: 300234010753370" + lineEnd + "Payload: 113C7BDE2D41C87A2A";  // no line end
        const TempDirectory directory;
        const std::string path = directory.WriteFile("day.mbox", "");
        std::mt19937 random(7);
        TextProgress progress;
        Taken taken;
        for (std::size_t written = 0; written < text.size();) {
            const std::size_t piece = std::min<std::size_t>(1 + random() % 40, text.size() - written);
            std::ofstream(path, std::ios::binary | std::ios::app) << text.substr(written, piece);
            written += piece;
            Read(path, progress, taken);
        }
        EXPECT_EQ(taken.labels.size(), 6u);
        Read(path, progress, taken, TextTail::Completeness::Settled);
        EXPECT_EQ(taken.labels, LabelsOf(text));
        EXPECT_EQ(taken.names.back(), path + "#7");
        EXPECT_EQ(taken.restarts, 0);
        EXPECT_EQ(progress.offset, text.size());
    }
}

void Replace(const std::string& path, const std::string& text) {
    std::ofstream(path + ".new", std::ios::binary) << text;
    std::filesystem::rename(path + ".new", path);
}

// A rotated text is read from its start again; what it still holds of the
// text before (a mail program compacting its mailbox keeps some mails) is not
// taken twice, and what it holds anew is.
TEST(TextTail, ARotatedTextGivesOnlyWhatIsNew) {
    const TempDirectory directory;
    const std::string path = directory.WriteFile("day.mbox", Mail(1) + Mail(2) + Mail(3));
    TextProgress progress;
    Taken taken;
    Read(path, progress, taken, TextTail::Completeness::Settled);
    ASSERT_EQ(taken.labels.size(), 3u);

    Replace(path, Mail(2) + Mail(3) + Mail(4));
    Read(path, progress, taken, TextTail::Completeness::Settled);
    EXPECT_EQ(taken.restarts, 1);
    ASSERT_EQ(taken.labels.size(), 4u);
    EXPECT_EQ(taken.labels[3], LabelsOf(Mail(4))[0]);
    EXPECT_EQ(taken.names[3], path + "#3");

    // Cut to nothing and written anew; then a rewrite of the same length.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Mail(5);
    Read(path, progress, taken, TextTail::Completeness::Settled);
    Replace(path, Mail(6));
    Read(path, progress, taken, TextTail::Completeness::Settled);
    EXPECT_EQ(taken.restarts, 3);
    ASSERT_EQ(taken.labels.size(), 6u);
    EXPECT_EQ(taken.labels[4], LabelsOf(Mail(5))[0]);
    EXPECT_EQ(taken.labels[5], LabelsOf(Mail(6))[0]);
}

}  // namespace
