/*
 * Turns the columns of a filled frame into Python tuples. ToPython finishes the rows, then pairs
 * each column's description with its data; ColumnToPython picks the vectors that the column's type
 * uses, and Adopt moves them into numpy arrays. Text columns take another way: FrameTexts has
 * their arrays ready made.
 */
#include "python/FrameArrays.h"

#include <vector>

#include <pybind11/numpy.h>

namespace py = pybind11;

namespace {

// The vector as an array's memory, which the array then owns.
template <typename Value>
py::array Adopt(std::vector<Value>&& values, const py::dtype& dtype) {
    // The vector moves to the heap and the capsule deletes it when the last array that refers to
    // it is gone. Passing the capsule as base is what makes numpy use the memory in place instead
    // of copying it.
    auto* owned = new std::vector<Value>(std::move(values));
    const py::capsule base(owned, [](void* vector) { delete static_cast<std::vector<Value>*>(vector); });
    const auto size = static_cast<py::ssize_t>(owned->size());
    // The dtype is given apart from Value, so its item size must equal sizeof(Value), the stride:
    // three 64-bit integers give shape 3 and stride 8.
    return py::array(dtype, std::vector<py::ssize_t>{size},
                     std::vector<py::ssize_t>{static_cast<py::ssize_t>(sizeof(Value))}, owned->data(), base);
}

const char* TypeName(FrameType type) {
    switch (type) {
        case FrameType::Integer: return "integer";
        case FrameType::Flag: return "flag";
        case FrameType::Real: return "real";
        case FrameType::Category: return "category";
        case FrameType::Text: return "text";
        case FrameType::Time: return "time";
    }
    return "";
}

py::tuple ColumnToPython(const FrameColumn& column, FrameColumnData& data, py::array texts) {
    const py::dtype flags("?");
    py::object values;
    py::object more = py::none();
    switch (column.type) {
        case FrameType::Integer:
            values = Adopt(std::move(data.integers), py::dtype::of<std::int64_t>());
            more = Adopt(std::move(data.missing), flags);
            break;
        case FrameType::Flag:
            values = Adopt(std::move(data.flags), flags);
            more = Adopt(std::move(data.missing), flags);
            break;
        case FrameType::Real: values = Adopt(std::move(data.reals), py::dtype::of<double>()); break;
        // Times come from the same vector as integers but without a mask, so the fourth item stays
        // None, as it does for reals and texts.
        case FrameType::Time: values = Adopt(std::move(data.integers), py::dtype::of<std::int64_t>()); break;
        case FrameType::Category: {
            values = Adopt(std::move(data.codes), py::dtype::of<std::int8_t>());
            py::list categories;
            for (std::string_view category : column.categories)
                categories.append(py::str(category.data(), category.size()));
            more = std::move(categories);
            break;
        }
        case FrameType::Text: values = std::move(texts); break;
    }
    return py::make_tuple(column.name, TypeName(column.type), values, more);
}

}  // namespace

py::list FrameArrays::ToPython(FrameRows& rows, FrameTexts& texts) {
    const std::vector<FrameColumn>& columns = rows.Layout().Columns();
    // Finish gives a reference and the columns are moved out of it, which leaves the vectors
    // behind it empty.
    FrameColumns& data = rows.Finish();
    py::list out;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        // Other types get an empty placeholder array, which ColumnToPython ignores.
        py::array cells = columns[index].type == FrameType::Text ? texts.Array(index, rows.Count())
                                                                 : py::array();
        out.append(ColumnToPython(columns[index], data[index], std::move(cells)));
    }
    return out;
}
