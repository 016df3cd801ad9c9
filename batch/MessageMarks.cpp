/*
 * Works out which marks a message earns from a table of rules, each tying a field of a family to a
 * mark and a condition. RulesByFamily matches the rules to the field tables once, on first use. Of
 * then picks the family for the tab, tests its rules against the fields the message carries and
 * gathers the marks as bits, which Counts adds up over many rows.
 */
#include "batch/MessageMarks.h"

#include <cassert>
#include <iterator>
#include <utility>
#include <vector>

#include "fields/MessageFields.h"
#include "geo/CCoordinate.h"
#include "geo/CoordinatePlace.h"

namespace {

enum class When : std::uint8_t {
    Set,              // a flag, or any flag of a list, is set
    Clear,            // the flag is clear
    InvalidPosition,  // the coordinate is the device's value for no fix
};

// Several rules may give the same mark; one that holds is enough.
struct Rule {
    std::string_view family;  // the field table's key
    std::string_view field;
    MessageMarks::Mark mark;
    When when;
};

// The fields that mark a row, by their keys in the field tables; a field
// marks only where the message carries it, as the page and the Status show.
constexpr Rule kRules[] = {
    {"zeb3", "trigger1", MessageMarks::kAlarm, When::Set},
    {"zeb3", "trigger2", MessageMarks::kAlarm, When::Set},
    {"zeb3", "trigger3", MessageMarks::kAlarm, When::Set},
    {"zeb3", "trigger4", MessageMarks::kAlarm, When::Set},
    {"zeb3", "powerFault", MessageMarks::kFault, When::Set},
    {"zeb3", "gpsFault", MessageMarks::kFault, When::Set},
    {"zeb3", "modemFault", MessageMarks::kFault, When::Set},
    {"zeb3", "moteFault", MessageMarks::kFault, When::Set},
    {"zeb3", "antennaLost", MessageMarks::kFault, When::Set},
    {"zeb3", "tamper", MessageMarks::kTamper, When::Set},
    {"zeb3", "valid", MessageMarks::kNoFix, When::Clear},
    {"zeb3", "rawLatitude", MessageMarks::kNoFix, When::InvalidPosition},
    {"zeb3", "rawLongitude", MessageMarks::kNoFix, When::InvalidPosition},
    {"zeb1", "alarmTriggered", MessageMarks::kAlarm, When::Set},
    {"zeb1", "latitude", MessageMarks::kNoFix, When::InvalidPosition},
    {"zeb1", "longitude", MessageMarks::kNoFix, When::InvalidPosition},
    {"bgan", "armFail", MessageMarks::kFault, When::Set},
    {"bgan", "antennaLoss", MessageMarks::kFault, When::Set},
    {"bgan", "tamper", MessageMarks::kTamper, When::Set},
};

// A flag list is read flag by flag and one match is enough, so flags 0, 0, 1 hold for Set. Other
// kinds are read once, at index 0.
bool Holds(When when, const FieldRow& row, const FieldRecord& record) {
    const std::size_t count = row.kind == FieldKind::FlagList ? row.format.count : 1;
    for (std::size_t index = 0; index < count; ++index) {
        const FieldValue value = row.read(record, index);
        switch (when) {
            case When::Set:
                if (value.number != 0) return true;
                break;
            case When::Clear:
                if (value.number == 0) return true;
                break;
            case When::InvalidPosition: {
                // A kind other than Latitude is taken as a longitude, so an InvalidPosition rule
                // must name a coordinate field.
                const std::int32_t kind =
                    row.kind == FieldKind::Latitude ? CCoordinate::kLatitudeKind : CCoordinate::kLongitudeKind;
                if (PlaceOf(static_cast<std::int32_t>(value.number), kind) == CoordinatePlace::InvalidPosition)
                    return true;
                break;
            }
        }
    }
    return false;
}

// The rules of each family with the rows they read, found once by key.
struct FamilyRules {
    const FieldFamily* family;
    std::vector<std::pair<const FieldRow*, const Rule*>> rows;
};

// The static is built by the first call, and the language makes other threads wait for it. It
// keeps the addresses of field rows and rules, so the field tables must stay in place while the
// program runs.
const std::vector<FamilyRules>& RulesByFamily() {
    static const std::vector<FamilyRules> rules = [] {
        std::vector<FamilyRules> all;
        std::size_t found = 0;
        for (const FieldFamily* family : MessageFields::Families()) {
            FamilyRules& entry = all.emplace_back(FamilyRules{family, {}});
            for (const Rule& rule : kRules)
                for (const FieldRow& row : family->Rows())
                    if (rule.family == family->Key() && rule.field == row.key) entry.rows.emplace_back(&row, &rule);
            found += entry.rows.size();
        }
        // A field renamed in its table must be renamed here too.
        assert(found == std::size(kRules));
        return all;
    }();
    return rules;
}

}  // namespace

// A row adds at most one to each count, however many of its fields gave the mark, but a row with
// both an alarm and a fault adds to both.
void MessageMarks::Counts::Add(MessageMarks marks) {
    alarms += marks.Has(kAlarm) ? 1 : 0;
    faults += marks.Has(kFault) ? 1 : 0;
    tampers += marks.Has(kTamper) ? 1 : 0;
    noFixes += marks.Has(kNoFix) ? 1 : 0;
}

MessageMarks MessageMarks::Of(const DecodedMessage& message, MapFamily family) {
    const FieldRecord record(message);
    const FieldFamily* fields = MessageFields::OnTab(
        family == MapFamily::Zeb1 ? ReadingTab::Zeb1 : ReadingTab::Zeb3AndUp, record);
    // No family for this tab and message means no marks.
    if (fields == nullptr) return {};
    std::uint8_t bits = 0;
    for (const FamilyRules& rules : RulesByFamily()) {
        // Families are compared by address, so OnTab must return the same objects that Families
        // lists.
        if (rules.family != fields) continue;
        // A mark already set skips its further rules. Carries is asked before Holds, so a field
        // the message lacks is not read.
        for (const auto& [row, rule] : rules.rows)
            if ((bits & rule->mark) == 0 && fields->Carries(*row, record) && Holds(rule->when, *row, record))
                bits |= rule->mark;
    }
    return MessageMarks(bits);
}
