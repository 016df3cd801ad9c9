#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/MessageMarks.h"
#include "batch/MessageRow.h"
#include "batch/SortKey.h"
#include "output/MapFamily.h"

enum class MessageColumn { Source, Imei, Momsn, Time, Kind, Position, Fix, Status };

struct MessageColumnInfo {
    MessageColumn column;
    std::string_view heading;
    int widthInDialogUnits;
    bool rightAligned;
};

// The list's columns in their order on screen. At the width the list opens
// with, the Status column has room for its reason ("No such file or
// directory") beside the others; the Source gives way first, since a long
// name shows whole in its tooltip and the IMEI and MOMSN beside it tell an
// attachment apart.
inline constexpr std::array<MessageColumnInfo, 8> kMessageColumns = {{
    {MessageColumn::Source, "Source", 68, false},
    {MessageColumn::Imei, "IMEI", 66, true},
    {MessageColumn::Momsn, "MOMSN", 30, true},
    {MessageColumn::Time, "Time", 86, false},
    {MessageColumn::Kind, "Kind", 80, false},
    {MessageColumn::Position, "Position", 80, false},
    {MessageColumn::Fix, "Fix", 48, false},
    {MessageColumn::Status, "Status", 100, false},
}};

// The texts, tooltips and sort keys of one row's cells, read as the main
// window shows the message: the reading of the tab on show (`family`: ZEB-3
// & Up or ZEB-1) and the ZEB-3 page's bias, in signed thousandths of an
// arc-minute.
class MessageColumns {
public:
    MessageColumns(MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude);

    std::string Text(const MessageRow& row, MessageColumn column) const;
    // The whole value where the cell shows it short: the input, the full
    // time text, the position in decimal degrees, the fix check's circle;
    // empty elsewhere.
    std::string ToolTip(const MessageRow& row, MessageColumn column) const;
    SortKey Key(const MessageRow& row, MessageColumn column) const;
    // What the row's message is marked for in this reading; none without one.
    MessageMarks Marks(const MessageRow& row) const;

    MapFamily Family() const { return m_family; }

private:
    MapFamily m_family;
    std::int32_t m_biasLatitude;
    std::int32_t m_biasLongitude;
};
