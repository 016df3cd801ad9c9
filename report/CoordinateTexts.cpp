/*
 * Looks a value up in a four-entry table for latitudes or longitudes and, on a miss, makes its
 * texts in the next slot in turn.
 */
#include "report/CoordinateTexts.h"

#include "geo/CCoordinate.h"
#include "geo/CoordinateText.h"
#include "geo/DecimalDegrees.h"
#include "report/DegreesText.h"

const CoordinateTexts::Texts& CoordinateTexts::Of(std::int32_t value, FieldKind kind) {
    const bool latitude = kind == FieldKind::Latitude;
    Kept& kept = latitude ? m_latitudes : m_longitudes;
    // Unused entries hold value 0, so without `filled` a first lookup of 0 would return empty
    // texts.
    for (const Entry& entry : kept.entries)
        if (entry.filled && entry.value == value) return entry.texts;
    Entry& entry = kept.entries[kept.next];
    kept.next = (kept.next + 1) % kKept;
    entry.value = value;
    entry.filled = true;
    entry.texts.shown = latitude ? LatitudeText(value) : LongitudeText(value);
    entry.texts.degrees = DegreesText(
        DecimalDegrees(value, latitude ? CCoordinate::kLatitudeKind : CCoordinate::kLongitudeKind));
    return entry.texts;
}
