/*
 * Lists the fields that a satellite mail adds to a message and ties each to the function that
 * reads it from the record. A row of kRows names a key, a label, a read function and its uses;
 * rows whose text joins several values also name a function that composes it. What comes from the
 * mail's GatewayFields passes through Gateway(), which needs record.gateway to be set, so FromMail
 * is the family's condition. The network's position and radius have separate rows for data and for
 * text.
 */
#include "fields/GatewayFieldTable.h"

#include <charconv>

namespace {

using enum FieldKind;
using FieldUse::Failure;
using FieldUse::Map;
using Section = GatewayFieldTable::Section;

// Precondition: record.gateway is not null. FromMail tests exactly that, and Family() hands it to
// the family as its condition.
const GatewayFields& Gateway(const FieldRecord& record) { return *record.gateway; }

// The IMEI and MOMSN lie in the record itself, so these two reads do not need record.gateway.
FieldValue Imei(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.imei); }
FieldValue Momsn(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.momsn); }

// The member is a template argument, so each string field gets a read function of its own whose
// address a row can hold. An empty member gives an empty Text, not Null.
template <std::string GatewayFields::*Member>
FieldValue TextOf(const FieldRecord& record, std::size_t) {
    return FieldValue::Text(Gateway(record).*Member);
}

// Null keeps an absent number apart from a measured 0.
FieldValue OptionalReal(const std::optional<double>& value) {
    return value ? FieldValue::Real(*value) : FieldValue::Null();
}

FieldValue SessionTime(const FieldRecord& record, std::size_t) {
    // An empty time becomes Null, which suits the row's kind, OptionalText. The time as the mail
    // wrote it has its own row, sessionTimeText.
    const std::string_view utc = record.SessionUtc();
    return utc.empty() ? FieldValue::Null() : FieldValue::Text(utc);
}

FieldValue StatusCode(const FieldRecord& record, std::size_t) {
    const auto& code = Gateway(record).sessionStatusCode;
    // The test is on the optional, not on the number: a code of 0 gives Number(0), and only an
    // absent code gives Null.
    return code ? FieldValue::Number(*code) : FieldValue::Null();
}

// Serves two rows: networkLatitude as data, and "Network Location", whose text LocationText
// composes from both coordinates.
FieldValue NetworkLatitude(const FieldRecord& record, std::size_t) {
    const auto& location = Gateway(record).location;
    return location ? FieldValue::Real(location->latitude) : FieldValue::Null();
}

FieldValue NetworkLongitude(const FieldRecord& record, std::size_t) {
    const auto& location = Gateway(record).location;
    return location ? FieldValue::Real(location->longitude) : FieldValue::Null();
}

FieldValue Radius(const FieldRecord& record, std::size_t) {
    return OptionalReal(Gateway(record).cepRadiusKm);
}

// The circle belongs to the record, not to the mail's fields; it is absent when no circle was
// worked out.
FieldValue Circle(const FieldRecord& record, std::size_t) { return OptionalReal(record.circleKm); }

FieldValue Note(const FieldRecord& record, std::size_t index) {
    const auto& notes = Gateway(record).notes;
    // The row asks for a fixed count of elements, so an index past the end is normal: with 2
    // notes, indexes 0 and 1 give texts and index 2 gives Null.
    return index < notes.size() ? FieldValue::Text(notes[index]) : FieldValue::Null();
}

// LocationText and RadiusText dereference their optionals unchecked. They rely on HasLocation and
// HasRadius standing as conditions on the same rows, so a condition and its compose function must
// stay together.
bool HasLocation(const FieldRecord& record) { return Gateway(record).location.has_value(); }
bool HasRadius(const FieldRecord& record) { return Gateway(record).cepRadiusKm.has_value(); }
bool HasNotes(const FieldRecord& record) { return !Gateway(record).notes.empty(); }

// The shortest digits that read back as the value, as the gateway wrote it.
void AppendShortest(std::string& out, double value) {
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no look. to_chars writes no terminator, hence the append up to `ptr`, and
    // it ignores the locale, so the decimal sign stays a point.
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// "57.13612, -2.09288"
void LocationText(const FieldRecord& record, std::size_t, std::string& out) {
    const NetworkLocation& location = *Gateway(record).location;
    AppendShortest(out, location.latitude);
    out += ", ";
    AppendShortest(out, location.longitude);
}

// "3 km, a fix checked within 19 km"
void RadiusText(const FieldRecord& record, std::size_t, std::string& out) {
    AppendShortest(out, *Gateway(record).cepRadiusKm);
    out += " km";
    // Without a circle the text ends after the radius, as in "3 km".
    if (!record.circleKm) return;
    out += ", a fix checked within ";
    AppendShortest(out, *record.circleKm);
    out += " km";
}

// One line; each note is a sentence of its own.
void NotesText(const FieldRecord& record, std::size_t, std::string& out) {
    // Walks the notes themselves and ignores the index, so the row's kNoteCount does not limit
    // this text.
    const auto& notes = Gateway(record).notes;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        if (index > 0) out += "; ";
        out += notes[index];
    }
}

bool FromMail(const FieldRecord& record) { return record.gateway != nullptr; }

// For rows with a label and a numbered place. kValue below is for the bare values, whose label is
// empty and whose place number is 0.
constexpr FieldUse kShown = kReports | Map | Failure;
constexpr FieldUse kValue = kData | Map | Failure;

constexpr FieldSection kSections[] = {{"Mail"}};

// clang-format off
constexpr FieldRow kRows[] = {
//   key                  label               kind          read                                          uses                    place                status            only         format                              compose
    {"imei",              "IMEI",             OutsideText,  &Imei,                                      kShown,                 {Section::kMail, 1}},
    {"momsn",             "MOMSN",            OutsideText,  &Momsn,                                     kShown,                 {Section::kMail, 2}},
    {"subject",           "Subject",          OutsideText,  &TextOf<&GatewayFields::subject>,           kShown,                 {Section::kMail, 3}},
    {"date",              "Date",             OutsideText,  &TextOf<&GatewayFields::date>,              kShown,                 {Section::kMail, 4}},
    {"mtmsn",             "MTMSN",            OutsideText,  &TextOf<&GatewayFields::mtmsn>,             kShown,                 {Section::kMail, 5}},
    {"sessionTimeText",   "Session Time",     OutsideText,  &TextOf<&GatewayFields::sessionTimeText>,   kReports | Failure,     {Section::kMail, 6}},
    {"sessionTime",       "",                 OptionalText, &SessionTime,                               kValue,                 {Section::kMail, 0}},
    {"sessionStatus",     "Session Status",   OutsideText,  &TextOf<&GatewayFields::sessionStatus>,     kShown,                 {Section::kMail, 7}},
    {"sessionStatusCode", "",                 Number,       &StatusCode,                                kValue,                 {Section::kMail, 0}},
    {"networkLatitude",   "",                 Real,         &NetworkLatitude,                           kValue,                 {Section::kMail, 0}},
    {"networkLongitude",  "",                 Real,         &NetworkLongitude,                          kValue,                 {Section::kMail, 0}},
    {"networkRadiusKm",   "",                 Real,         &Radius,                                    kValue,                 {Section::kMail, 0}},
    {"circleKm",          "",                 Real,         &Circle,                                    kValue,                 {Section::kMail, 0}},
    {"",                  "Network Location", Real,         &NetworkLatitude,                           FieldUse::Text,         {Section::kMail, 8},  StatusPart::None, &HasLocation, {},                                 &LocationText},
    {"",                  "CEP Radius",       Real,         &Radius,                                    FieldUse::Text,         {Section::kMail, 9},  StatusPart::None, &HasRadius,   {},                                 &RadiusText},
    {"notes",             "Notes",            TextList,     &Note,                                      kReports | Failure,     {Section::kMail, 10},  StatusPart::None, &HasNotes,    {GatewayFieldTable::kNoteCount},    &NotesText},
};
// clang-format on

}  // namespace

const FieldFamily& GatewayFieldTable::Family() {
    // Built on the first call and kept for the whole run, so callers may hold its address.
    // ReadingTab::None keeps it out of OnTab's answer for a reading's tab.
    static const FieldFamily family("gateway", ReadingTab::None, &FromMail, kRows, kSections);
    return family;
}
