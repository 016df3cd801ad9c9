#include "output/InputRecord.h"

FieldRecord InputRecord(std::string_view input, const ResolvedInput& resolved,
                        const DecodedMessage& message) {
    FieldRecord record(message);
    record.input = input;
    record.timeText = resolved.timeText;
    record.esnText = resolved.esnText;
    return record;
}
