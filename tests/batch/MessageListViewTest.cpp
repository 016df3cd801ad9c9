#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/MessageListView.h"
#include "intake/HexText.h"
#include "report/PayloadDecoder.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string kPosition = "111478C839019A0238";  // ZEB-3 position report
const std::string kBit = "1019200004D2000000";       // ZEB-3 BIT, battery level 25
const std::string kCombined = "230E00C93953660216";  // combined, battery level 20
const std::string kNoFix = "1114784839019A0238";     // position without a fix, motion detected
const std::string kZeb1Alarms = "143412702D340E043C";

MessageRow Row(const std::string& momsn, const std::string& digits, const std::string& unixTime = "90") {
    MessageRow row;
    row.source = "300234010753370_" + momsn + ".sbd";
    row.input = "/d/" + row.source;
    row.imei = "300234010753370";
    row.momsn = momsn;
    row.resolved = ResolvedInput{*HexTextToPayload(digits), "date - (" + unixTime + ")", {}};
    row.message.emplace();
    PayloadDecoder::Decode(row.resolved->payload, 0, 0, *row.message);
    return row;
}

MessageRow Failed(const std::string& name) {
    MessageRow row;
    row.source = name;
    row.input = "/d/" + name;
    row.error = "Error Opening \"/d/" + name + "\": No such file or directory";
    return row;
}

std::vector<std::string> Momsns(const MessageListView& view) {
    std::vector<std::string> momsns;
    for (std::size_t place = 0; place < view.ShownCount(); ++place) momsns.push_back(view.Shown(place).momsn);
    return momsns;
}

constexpr int kMomsnColumn = 2;

// Rows read while the list is sorted are merged into the order, and every
// row shown before is told where it went, so a list keeps its current and
// selected rows on the same messages.
TEST(MessageListView, RowsAddedToASortedListAreMergedAndTheOldRowsToldWhereTheyWent) {
    MessageListView view;
    view.Add({Row("5", kPosition), Row("1", kPosition), Row("9", kPosition)});
    view.SetSort(kMomsnColumn, true);
    EXPECT_THAT(Momsns(view), ElementsAre("1", "5", "9"));
    RowMoves moves = view.Add({Row("7", kPosition), Row("0", kPosition), Row("5", kBit)});
    EXPECT_THAT(Momsns(view), ElementsAre("0", "1", "5", "5", "7", "9")) << "equal keys in reading order";
    EXPECT_THAT(moves.moves, ElementsAre(1, 2, 5));
    EXPECT_EQ(moves.count, 6);
    EXPECT_FALSE(moves.appendedOnly);

    moves = view.SetSort(kMomsnColumn, false);
    EXPECT_THAT(Momsns(view), ElementsAre("9", "7", "5", "5", "1", "0"));
    EXPECT_THAT(moves.moves, ElementsAre(5, 4, 2, 3, 1, 0));
    view.Add({Row("8", kPosition)});
    EXPECT_THAT(Momsns(view), ElementsAre("9", "8", "7", "5", "5", "1", "0"));

    view.SetSort(-1, true);
    EXPECT_THAT(Momsns(view), ElementsAre("5", "1", "9", "7", "0", "5", "8")) << "reading order again";
    EXPECT_TRUE(view.Add({Row("2", kPosition)}).appendedOnly);
}

// Many polls of a few rows each give the order one sort of all gives.
TEST(MessageListView, MergingPollAfterPollEqualsOneSort) {
    MessageListView merged;
    MessageListView sortedOnce;
    merged.SetSort(kMomsnColumn, false);
    std::vector<MessageRow> all;
    unsigned seed = 7;
    for (int poll = 0; poll < 50; ++poll) {
        std::vector<MessageRow> rows;
        for (int i = 0; i < 20; ++i) {
            seed = seed * 1103515245u + 12345u;
            rows.push_back((seed >> 20) % 9 == 0 ? Failed(std::to_string(poll) + ".sbd")
                                                 : Row(std::to_string((seed >> 16) % 300), kPosition));
            all.push_back(rows.back());
        }
        merged.Add(std::move(rows));
    }
    sortedOnce.Add(std::move(all));
    sortedOnce.SetSort(kMomsnColumn, false);
    ASSERT_EQ(merged.ShownCount(), 1000u);
    for (std::size_t place = 0; place < merged.ShownCount(); ++place)
        ASSERT_EQ(merged.Shown(place).input, sortedOnce.Shown(place).input) << place;
}

struct FilterCase {
    const char* filter;
    std::vector<std::string> momsns;
    bool filtered = true;
};

class MessageListFilter : public testing::TestWithParam<FilterCase> {};

// The filter box's words and field tests over one list; the rows through
// it keep the sort order.
TEST_P(MessageListFilter, ShowsTheRowsThatPassEveryTest) {
    MessageListView view;
    view.Add({Row("10", kPosition, "1797414067"), Row("11", kBit, "1797414000"), Row("12", kCombined, "abc"),
              Row("13", kNoFix, "100"), Failed("300234010753370_14.sbd"), Row("15", kZeb1Alarms, "90")});
    view.SetSort(kMomsnColumn, false);
    view.SetFilter(GetParam().filter);
    EXPECT_THAT(Momsns(view), ElementsAreArray(GetParam().momsns));
    EXPECT_EQ(view.IsFiltered(), GetParam().filtered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageListFilter,
    testing::Values(FilterCase{"", {"15", "13", "12", "11", "10", ""}, false},
                    FilterCase{"   ", {"15", "13", "12", "11", "10", ""}, false},
                    FilterCase{"kind:position", {"13", "10"}},
                    FilterCase{"KIND:Position -status:\"no fix\"", {"10"}},
                    FilterCase{"battery<25", {"12"}},
                    FilterCase{"battery<=25", {"12", "11"}},
                    FilterCase{"battery>=21", {"11"}},
                    FilterCase{"battery=20", {"12"}},
                    FilterCase{"momsn>12", {"15", "13"}},
                    FilterCase{"time<1000", {"15", "13"}},
                    FilterCase{"alarm", {"13", "10"}},
                    FilterCase{"-alarm", {"15", "12", "11", ""}},
                    FilterCase{"error", {""}},
                    FilterCase{"such nothing", {}},
                    FilterCase{"\"file or\"", {""}},
                    FilterCase{"\"or file\"", {}},
                    FilterCase{"battery<abc", {}},
                    FilterCase{"BEACON", {"15"}},
                    FilterCase{"300234010753370_12", {"12"}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return "Case" + std::to_string(info.index); });

// Mails whose network placed the device beside the fix (57.135333,
// -2.090167), 30 km north, near London, and near London without a radius,
// and a file that came from no mail; the session's time a minute apart.
std::vector<MessageRow> MailRows() {
    const struct {
        const char* momsn;
        double latitude;
        double longitude;
        std::optional<double> radius;
    } mails[] = {{"20", 57.13533, -2.09017, 3}, {"21", 51.47213, -0.45106, 4},
                 {"22", 57.40533, -2.09017, 3}, {"23", 51.47213, -0.45106, std::nullopt}};
    std::vector<MessageRow> rows;
    for (const auto& mail : mails) {
        MessageRow row = Row(mail.momsn, kPosition);
        row.resolved->timeText.clear();
        GatewayFields gateway;
        gateway.location = NetworkLocation{mail.latitude, mail.longitude};
        gateway.cepRadiusKm = mail.radius;
        gateway.sessionTime = 1797414000 + 60 * std::stoll(mail.momsn);
        row.gateway = std::make_shared<const GatewayFields>(gateway);
        rows.push_back(std::move(row));
    }
    rows.push_back(Row("24", kPosition));
    return rows;
}

constexpr int kFixColumn = 6;

// What an operator types to find a fix far from where the network heard
// the device, over the list sorted by the Fix column, farthest outside first.
TEST(MessageListView, AFarOffFixIsFoundBySortingAndFiltering) {
    MessageListView view;
    view.Add(MailRows());
    view.SetSort(kFixColumn, false);
    EXPECT_THAT(Momsns(view), ElementsAre("21", "22", "23", "20", "24"));
    const std::pair<const char*, std::vector<std::string>> filters[] = {
        {"outside", {"21", "22"}},
        {"-outside", {"23", "20", "24"}},
        {"distance>100", {"21", "23"}},
        {"distance<=30.5 outside", {"22"}},
        {"fix:out", {"21", "22"}},
        {"distance>abc", {}},
        {"time>=1797415320", {"22", "23"}},
    };
    for (const auto& [filter, momsns] : filters) {
        view.SetFilter(filter);
        EXPECT_THAT(Momsns(view), ElementsAreArray(momsns)) << filter;
    }
}

// A filter narrows the rows shown and tells where each went; a new row goes
// through it as it is read, and the reading of another tab reads the cells anew.
TEST(MessageListView, TheFilterTakesRowsAwayAndLetsNewOnesThrough) {
    MessageListView view;
    view.Add({Row("1", kPosition), Row("2", kBit), Row("3", kPosition)});
    RowMoves moves = view.SetFilter("kind:position");
    EXPECT_THAT(moves.moves, ElementsAre(0, -1, 1));
    EXPECT_EQ(view.TotalCount(), 3u);
    EXPECT_EQ(view.ShownCount(), 2u);
    view.Add({Row("4", kBit), Row("5", kPosition)});
    EXPECT_THAT(Momsns(view), ElementsAre("1", "3", "5"));
    view.SetColumns(MessageColumns(MapFamily::Zeb1, 0, 0));
    EXPECT_THAT(Momsns(view), ElementsAre("1", "2", "3", "4", "5")) << "ZEB-1 reads every one as a position";
    view.SetFilter("");
    EXPECT_THAT(Momsns(view), ElementsAre("1", "2", "3", "4", "5"));
}

}  // namespace

namespace {

// The newest row is the one read last of those shown: the last in reading
// order, wherever a sort puts it, and none that the filter holds back.
TEST(MessageListView, TheNewestRowShownIsTheOneReadLast) {
    MessageListView view;
    EXPECT_EQ(view.NewestShownPlace(), -1);
    view.Add({Row("5", kPosition), Row("1", kPosition), Row("9", kPosition)});
    EXPECT_EQ(view.NewestShownPlace(), 2);
    view.SetSort(kMomsnColumn, false);
    view.Add({Row("3", kPosition)});
    EXPECT_THAT(Momsns(view), ElementsAre("9", "5", "3", "1"));
    EXPECT_EQ(view.NewestShownPlace(), 2);
    view.SetFilter("-momsn=3");
    EXPECT_THAT(Momsns(view), ElementsAre("9", "5", "1"));
    EXPECT_EQ(view.NewestShownPlace(), 0) << "the newest shown is 9, read just before 3";
    view.SetFilter("momsn>100");
    EXPECT_EQ(view.NewestShownPlace(), -1);
}

// Only the rows from the place the count began, shown or not, in the
// reading the columns show; a new reading counts them again.
TEST(MessageListView, MarksAreCountedFromWhereTheCountBegan) {
    MessageListView view;
    view.Add({Row("1", kNoFix), Row("2", kBit)});
    view.CountMarksFrom(view.TotalCount());
    EXPECT_EQ(view.CountedMarks(), MessageMarks::Counts{});
    view.SetFilter("momsn=4");
    view.Add({Row("3", kNoFix), Row("4", kZeb1Alarms), Row("5", "1019A80004D2000000"), Row("6", kPosition)});
    EXPECT_EQ(view.CountedMarks(), (MessageMarks::Counts{0, 1, 1, 1})) << "no fix, tamper and power fault";
    view.SetColumns(MessageColumns(MapFamily::Zeb1, 0, 0));
    EXPECT_EQ(view.CountedMarks().alarms, 1u) << "the beacon's bytes read as ZEB-1 hold an alarm";
    view.ClearRows();
    view.Add({Row("7", kNoFix)});
    EXPECT_EQ(view.CountedMarks(), MessageMarks::Counts{});
}

}  // namespace
