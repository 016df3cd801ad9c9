/*
 * Builds the record that the field tables read, one way for a decoded message and another for an
 * input that failed. Both ways go through SetOrigin, so a mail's gateway fields come out the same
 * in either; only a decoded message gets its position checked against the network's location.
 */
#include "output/InputRecord.h"

#include "intake/FixPlausibility.h"
#include "output/MapPosition.h"
#include "output/UtcTime.h"

namespace {

void SetOrigin(FieldRecord& record, const InputOrigin& origin) {
    record.imei = origin.imei;
    record.momsn = origin.momsn;
    record.gateway = origin.gateway;
    // The lines below dereference the pointer, so an input without gateway fields has to leave
    // here.
    if (origin.gateway == nullptr) return;
    const GatewayFields& gateway = *origin.gateway;
    if (gateway.sessionTime) record.SetSessionUtc(IsoUtcTime(*gateway.sessionTime));
    // Holds the limit worked out from the CEP radius, not the radius itself.
    if (gateway.cepRadiusKm) record.circleKm = FixPlausibility::LimitKm(*gateway.cepRadiusKm);
}

}  // namespace

FieldRecord InputRecord(std::string_view input, const ResolvedInput& resolved,
                        const DecodedMessage& message, const InputOrigin& origin) {
    FieldRecord record(message);
    record.input = input;
    record.timeText = resolved.timeText;
    record.esnText = resolved.esnText;
    SetOrigin(record, origin);
    // The two readings can pick different points from one message, so each has its own check.
    if (origin.gateway != nullptr && origin.gateway->location) {
        record.zeb1Fix = MapFixCheck(message, MapFamily::Zeb1, *origin.gateway);
        record.zeb3Fix = MapFixCheck(message, MapFamily::Zeb3, *origin.gateway);
    }
    return record;
}

FieldRecord FailureRecord(std::string_view input, const InputOrigin& origin) {
    // Static, so that the blank message outlives the record returned; the braces zero its numbers.
    static const DecodedMessage kNoMessage{};
    FieldRecord record(kNoMessage);
    record.input = input;
    SetOrigin(record, origin);
    return record;
}

// The point the map puts the message at, so that the check and the map agree.
std::optional<FixCheck> MapFixCheck(const DecodedMessage& message, MapFamily family,
                                    const GatewayFields& gateway) {
    const MapPick pick = MapPosition::Pick(message, family);
    // Without a point there is nothing to measure from, and pick.point must not be read.
    if (!pick.point) return std::nullopt;
    return FixPlausibility::Check(gateway, pick.point->latitude, pick.point->longitude);
}
