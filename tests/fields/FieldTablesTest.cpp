// Every field table holds together as the writers read it: a row that a
// writer shows has what that writer needs, so that a new row cannot vanish
// from a report or come out twice.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "fields/MessageFields.h"

namespace {

// A property of a map point holds one value.
bool IsOneValue(FieldKind kind) {
    return kind == FieldKind::Number || kind == FieldKind::Flag || kind == FieldKind::Real ||
           kind == FieldKind::Text || kind == FieldKind::OutsideText ||
           kind == FieldKind::TimeText || kind == FieldKind::OptionalText;
}

bool IsList(FieldKind kind) {
    return kind == FieldKind::FlagList || kind == FieldKind::NumberList ||
           kind == FieldKind::TextList;
}

// Expectations here are not fatal, so one bad row does not hide the rows after it, and the two
// traces name the family and row in each failure.
TEST(FieldTables, EveryRowHasWhatItsWritersNeed) {
    std::set<std::string_view> familyKeys;
    for (const FieldFamily* family : MessageFields::Families()) {
        SCOPED_TRACE(std::string("family \"") + std::string(family->Key()) + "\"");
        EXPECT_TRUE(familyKeys.insert(family->Key()).second) << "two families of one key";
        // Both sets start empty for each family: two families may use the same key or line number,
        // but a repeat inside one family fails.
        std::set<std::string_view> keys;
        std::set<std::pair<int, int>> lines;
        for (const FieldRow& row : family->Rows()) {
            SCOPED_TRACE(std::string(row.key) + " / " + std::string(row.label));
            const bool data = Uses(row.uses, FieldUse::Json) || Uses(row.uses, FieldUse::Csv);
            // JSON and CSV are one report in two forms.
            EXPECT_EQ(Uses(row.uses, FieldUse::Json), Uses(row.uses, FieldUse::Csv));
            // A row that only the text report shows may leave its key empty, and it is not entered
            // in the key set.
            if (data || Uses(row.uses, FieldUse::Map)) {
                EXPECT_FALSE(row.key.empty());
                EXPECT_TRUE(keys.insert(row.key).second) << "a key twice";
            }
            if (Uses(row.uses, FieldUse::Map)) {
                EXPECT_TRUE(IsOneValue(row.kind));
            }
            // A failed input has its name and where it came from, no reading.
            if (Uses(row.uses, FieldUse::Failure)) {
                EXPECT_TRUE(data);
                EXPECT_EQ(family->Tab(), ReadingTab::None);
            }
            // The section is an index into the family's sections: with three of them, 0 to 2 pass
            // and 3 fails.
            EXPECT_LT(row.place.section, family->Sections().size());
            // A row with a status part needs a label and a place even when it has no Text use.
            if (Uses(row.uses, FieldUse::Text) || row.status != StatusPart::None) {
                EXPECT_FALSE(row.label.empty());
                EXPECT_GT(row.place.line, 0) << "a line of the text report has its place";
                EXPECT_TRUE(lines.insert({row.place.section, row.place.line}).second)
                    << "two fields on one line";
            }
            if (row.kind == FieldKind::Composite) {
                EXPECT_NE(row.compose, nullptr);
                EXPECT_FALSE(data) << "a composite line is the text report's alone";
            } else {
                EXPECT_NE(row.read, nullptr);
            }
            if (IsList(row.kind) || row.kind == FieldKind::Composite) {
                EXPECT_GT(row.format.count, 0);
            }
            if (row.status == StatusPart::WhenClear) {
                EXPECT_FALSE(row.format.statusText.empty());
            }
            // A Flag passes without statusCompose; a row of another kind that reports when set
            // must bring one.
            if (row.status == StatusPart::WhenSet && row.kind != FieldKind::Flag) {
                EXPECT_NE(row.statusCompose, nullptr);
            }
        }
    }
}

TEST(FieldTables, PageOrderIsBySectionThenLine) {
    for (const FieldFamily* family : MessageFields::Families()) {
        const auto order = family->PageOrder();
        ASSERT_EQ(order.size(), family->Rows().size());
        for (std::size_t index = 1; index < order.size(); ++index) {
            const FieldPlace before = order[index - 1]->place;
            const FieldPlace after = order[index]->place;
            // The section decides first: (0, 5) before (1, 1) passes, (1, 4) before (1, 2) fails.
            // Equal lines pass too, since rows without Text use or a status part are not held to a
            // line of their own.
            EXPECT_TRUE(before.section < after.section ||
                        (before.section == after.section && before.line <= after.line));
        }
    }
}

}  // namespace
