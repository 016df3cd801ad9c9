#pragma once

#include <optional>
#include <string_view>

#include "fields/FieldRecord.h"
#include "intake/InputOrigin.h"
#include "intake/InputResolver.h"
#include "output/MapFamily.h"

// The record that the field tables read for one input, as every writer of
// output/ makes it: the input as named, its texts, where it came from (with
// a mail's gateway fields, each reading's position checked against the
// network's location) and its decoded message.
FieldRecord InputRecord(std::string_view input, const ResolvedInput& resolved,
                        const DecodedMessage& message, const InputOrigin& origin);

// The record of an input that gave no payload: what an error row shows (the
// fields of FieldUse::Failure), its message all zeros.
FieldRecord FailureRecord(std::string_view input, const InputOrigin& origin);

// How the position that `family`'s reading puts on a map lies from the
// network's location in `gateway`: none where either is missing.
std::optional<FixCheck> MapFixCheck(const DecodedMessage& message, MapFamily family,
                                    const GatewayFields& gateway);
