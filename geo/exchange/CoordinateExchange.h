#pragma once

#include <cstdint>

class CDataExchange;
class CLatitude;
class CLongitude;

// Bind a coordinate in thousandths of an arc-minute to an edit that shows
// its text form (45-15.250N). A read takes whatever hemisphere the text
// names. Text that does not parse, or whose value the edit would show as a
// text that reads back as another value, gives the latitude or longitude
// prompt of the string table and fails the exchange, keeping the field: what
// an edit shows is always what the next read takes.

void DDX_Latitude(CDataExchange* pDX, int id, std::int32_t& value);
void DDX_Longitude(CDataExchange* pDX, int id, std::int32_t& value);

// Exchange the object's signed value, then set the object to the result;
// a failed read leaves the object as it was.
void DDX_Latitude(CDataExchange* pDX, int id, CLatitude& value);
void DDX_Longitude(CDataExchange* pDX, int id, CLongitude& value);
