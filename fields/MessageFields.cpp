/*
 * Keeps the one ordered list of field families, built on first use, and finds in it the family
 * that a tab shows.
 */
#include "fields/MessageFields.h"

#include <array>

#include "fields/BganFieldTable.h"
#include "fields/GatewayFieldTable.h"
#include "fields/MessageFieldTable.h"
#include "fields/Zeb1FieldTable.h"
#include "fields/Zeb3FieldTable.h"

std::span<const FieldFamily* const> MessageFields::Families() {
    static const std::array<const FieldFamily*, 5> families = {
        &MessageFieldTable::Family(), &GatewayFieldTable::Family(), &Zeb1FieldTable::Family(),
        &Zeb3FieldTable::Family(), &BganFieldTable::Family()};
    return families;
}

const FieldFamily* MessageFields::OnTab(ReadingTab tab, const FieldRecord& record) {
    // The first match wins, so list order decides between two present families of one tab.
    for (const FieldFamily* family : Families())
        if (family->Tab() == tab && family->Present(record)) return family;
    return nullptr;
}
