#include "intake/BiasText.h"

#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

template <typename Coordinate>
std::optional<std::int32_t> ReadCoordinate(std::string_view text) {
    // A text is never read as less than it is: the reading would stop at a NUL.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    Coordinate coordinate(0);
    if (!coordinate.Parse(text)) return std::nullopt;
    if (coordinate.GetKind() != Coordinate(0).GetKind()) return std::nullopt;
    if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    return coordinate.GetSignedValue();
}

}  // namespace

std::optional<std::int32_t> BiasText::ReadLatitude(std::string_view text) {
    return ReadCoordinate<CLatitude>(text);
}

std::optional<std::int32_t> BiasText::ReadLongitude(std::string_view text) {
    return ReadCoordinate<CLongitude>(text);
}

std::string_view BiasText::LatitudeError() { return StringTable::Load(IDS_LATITUDE_PROMPT); }

std::string_view BiasText::LongitudeError() { return StringTable::Load(IDS_LONGITUDE_PROMPT); }

BiasReading BiasText::Read(std::string_view latitude, std::string_view longitude) {
    const auto latitudeValue = ReadLatitude(latitude);
    if (!latitudeValue) return {std::nullopt, "--bias-lat: " + std::string(LatitudeError())};
    const auto longitudeValue = ReadLongitude(longitude);
    if (!longitudeValue) return {std::nullopt, "--bias-lon: " + std::string(LongitudeError())};
    return {Bias{*latitudeValue, *longitudeValue}, {}};
}
