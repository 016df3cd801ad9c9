/*
 * Joins the first `count` properties into one text. The count comes apart from the vector because
 * MapReport reuses its entries from point to point, so those past the count may hold an earlier
 * point's values.
 */
#include "output/MapDescription.h"

#include "output/XmlText.h"

void MapDescription::Append(std::string& out, const std::vector<MapProperty>& properties,
                            std::size_t count, std::string_view separator) {
    bool first = true;
    for (std::size_t index = 0; index < count; ++index) {
        const MapProperty& property = properties[index];
        if (property.type == MapProperty::Type::Null || property.value.empty()) continue;
        if (!first) out.append(separator);
        first = false;
        // Key and separator go in unescaped, so both must already be fit for the XML around them.
        out.append(property.key) += ": ";
        switch (property.type) {
            case MapProperty::Type::OutsideText: XmlText::AppendOutside(out, property.value); break;
            case MapProperty::Type::Flag: out += property.value == "1" ? "yes" : "no"; break;
            default: XmlText::Append(out, property.value); break;
        }
    }
}
