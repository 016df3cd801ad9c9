/*
 * Checks how the program's arguments are sorted into three outcomes: text for the payload box,
 * messages to show, or inputs for the message list. Each test calls ReadStartCommandLine, mostly
 * through Start, and also checks that outcomes which do not apply stay empty. Files are made in a
 * temporary folder, since the answer for one argument depends on what exists on disk as well as on
 * its spelling.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/StartCommandLine.h"
#include "tests/cli/TempDirectory.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kProgram = "/usr/bin/Zeb4Decode";
// Eighteen digits, the length of a nine-byte payload, in mixed case so that a change of case on
// the way would show.
const std::string kDigits = "113C7bde2D41c87A2a";

// The program's path goes first, as in argv; the argument under test is the second element.
StartText Start(const std::string& argument) {
    return ReadStartCommandLine({kProgram, argument});
}

// The length and both cuts are passed in rather than worked out here, so each case spells out what
// it expects and a mistake in the cutting cannot hide in the helper.
std::string Illegal(const std::string& argument, int length, const std::string& left2, const std::string& right18) {
    return "Illegal argument: " + argument + ", len=" + std::to_string(length) + ", left2=" + left2 +
           ", right18=" + right18;
}

// The prefix goes in either case and the digits are kept as typed. Only "0x" plus eighteen digits,
// or the eighteen alone, count; the next test covers the near misses.
TEST(StartCommandLine, OneArgumentOfDigitsIsThePayloadText) {
    const struct {
        std::string argument;
        std::string payloadText;
    } cases[] = {
        {kDigits, kDigits},
        {"0x" + kDigits, kDigits},
        {"0X" + kDigits, kDigits},
        {"ABCDEFabcdef012345", "ABCDEFabcdef012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const StartText start = Start(c.argument);
        EXPECT_EQ(start.payloadText, c.payloadText);
        EXPECT_THAT(start.messages, IsEmpty());
    }
}

TEST(StartCommandLine, AnythingElseIsAnIllegalArgumentWithItsFourValues) {
    // The last value is the final 18 characters, or the whole argument if it is shorter. "0x" with
    // 17 digits has 19 characters, so its last 18 begin at the "x"; 18 digits and a "0" also make
    // 19, so the first digit falls off. A prefix counts towards the length: "0x", 17 digits and a
    // blank make 20.
    const struct {
        std::string argument;
        std::string message;
    } cases[] = {
        {"G" + kDigits.substr(1), Illegal("G" + kDigits.substr(1), 18, "G1", "G" + kDigits.substr(1))},
        {kDigits.substr(0, 17) + "g", Illegal(kDigits.substr(0, 17) + "g", 18, "11", kDigits.substr(0, 17) + "g")},
        {"0x" + kDigits.substr(0, 17) + " ", Illegal("0x" + kDigits.substr(0, 17) + " ", 20, "0x", kDigits.substr(0, 17) + " ")},
        {"0x" + kDigits.substr(1), Illegal("0x" + kDigits.substr(1), 19, "0x", "x" + kDigits.substr(1))},
        {kDigits.substr(1), Illegal(kDigits.substr(1), 17, "13", kDigits.substr(1))},
        {kDigits + "0", Illegal(kDigits + "0", 19, "11", kDigits.substr(1) + "0")},
        {"abc", Illegal("abc", 3, "ab", "abc")},
        {"a", Illegal("a", 1, "a", "a")},
        {"", Illegal("", 0, "", "")},
        {"x.sbd.txt", Illegal("x.sbd.txt", 9, "x.", "x.sbd.txt")},
        {"sbd", Illegal("sbd", 3, "sb", "sbd")},
        // Characters, not bytes: a name in UTF-8 is never cut inside a letter.
        {"Zürich", Illegal("Zürich", 6, "Zü", "Zürich")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const StartText start = Start(c.argument);
        EXPECT_EQ(start.payloadText, "");
        EXPECT_THAT(start.messages, ElementsAre(c.message));
    }
}

TEST(StartCommandLine, NoArgumentSaysNothing) {
    // The second case has not even the program's name, so the reader must not take a first element
    // for granted.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{kProgram}, std::vector<std::string>{}}) {
        SCOPED_TRACE(arguments.size());
        const StartText start = ReadStartCommandLine(arguments);
        EXPECT_EQ(start.payloadText, "");
        EXPECT_THAT(start.messages, IsEmpty());
        EXPECT_THAT(start.listInputs, IsEmpty());
    }
}

// Nothing is read or judged here: the list names each input it cannot read
// in a row of its own, so no box stands between the operator and the window.
TEST(StartCommandLine, SeveralArgumentsAllGoToTheMessageList) {
    // Two payloads of digits go to the list too, though either alone would fill the payload box.
    // Order and repeats are kept, and a blank inside an argument does not split it.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> listInputs;
    } cases[] = {
        {{kProgram, "My", "Messages/x.sbd"}, {"My", "Messages/x.sbd"}},
        {{kProgram, kDigits, kDigits}, {kDigits, kDigits}},
        {{kProgram, "a.sbd", "missing folder", "b.txt"}, {"a.sbd", "missing folder", "b.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        const StartText start = ReadStartCommandLine(c.arguments);
        EXPECT_EQ(start.payloadText, "");
        EXPECT_THAT(start.messages, IsEmpty());
        EXPECT_EQ(start.listInputs, c.listInputs);
    }
}

// One folder, or one text of notifications (any existing file that is no
// attachment file: a mailbox export), opens the message list as two
// arguments would; a name of neither kind that names nothing stays illegal.
TEST(StartCommandLine, AFolderOrATextOfNotificationsAloneOpensTheMessageList) {
    const TempDirectory folder;
    const std::string mailbox = folder.WriteFile("notifications.txt", "IMEI: 1\nPayload: " + kDigits + "\n");
    // Neither the name nor the content marks this as notifications: a file that exists and is not
    // named as an attachment is enough.
    const std::string plain = folder.WriteFile("export", "From x\n");
    const std::string directory = folder.Path().string();
    for (const std::string& input : {mailbox, plain, directory}) {
        SCOPED_TRACE(input);
        const StartText start = Start(input);
        EXPECT_EQ(start.payloadText, "");
        EXPECT_THAT(start.messages, IsEmpty());
        EXPECT_THAT(start.listInputs, ElementsAre(input));
    }
    // The expected message cuts bytes while the program counts characters, so this holds for a
    // temporary path in plain ASCII. "/missing.txt" has 12 characters, and the folder's path must
    // supply at least 6 more for the cut of 18.
    const std::string missing = directory + "/missing.txt";
    EXPECT_THAT(Start(missing).messages, ElementsAre(Illegal(missing, static_cast<int>(missing.size()),
                                                               missing.substr(0, 2), missing.substr(missing.size() - 18))));
    EXPECT_THAT(Start(missing).listInputs, IsEmpty());
}

TEST(StartCommandLine, AnSbdNameInAnyCaseIsReadAsAnAttachmentFile) {
    const TempDirectory folder;
    // The length is given because the third byte is zero; without it the string would end after
    // two bytes.
    const std::string nineBytes("\x01\xab\x00\x10\xff\x7f\x80\x09\xcd", 9);
    // Eighteen characters that end in ".sbd" name a file, not digits.
    for (const std::string name : {"a.sbd", "b.SBD", "c.Sbd", "0123456789abcd.sbd"}) {
        SCOPED_TRACE(name);
        const StartText start = Start(folder.WriteFile(name, nineBytes));
        // Bytes from a file become upper-case digits, two for each byte with leading zeros kept:
        // 0x01 gives "01" and 0x09 gives "09".
        EXPECT_EQ(start.payloadText, "01AB0010FF7F8009CD");
        EXPECT_THAT(start.messages, IsEmpty());
    }
}

TEST(StartCommandLine, AFileThatCannotBeReadIsReportedAndTheBoxStartsEmpty) {
    const TempDirectory folder;
    // Eight bytes, one short of a payload.
    const std::string shortFile = folder.WriteFile("short.sbd", "12345678");
    const std::string missing = (folder.Path() / "0123456789abcd.sbd").string();
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {shortFile, "File \"" + shortFile + "\" has incorrect size."},
        {missing, "Error Opening \"" + missing + "\": " + std::strerror(ENOENT) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const StartText start = Start(c.path);
        EXPECT_EQ(start.payloadText, "");
        EXPECT_THAT(start.messages, ElementsAre(c.message));
    }
}

}  // namespace
