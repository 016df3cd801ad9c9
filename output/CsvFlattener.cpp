#include "output/CsvFlattener.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <vector>

namespace {

constexpr std::string_view kTextSeparator = "; ";

// Keeps the path of the value being read: a key or an element number for
// each open object or list.
class PathHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, PathHandler> {
public:
    using Value = CsvFlattener::Value;
    using ValueType = CsvFlattener::ValueType;

    explicit PathHandler(const CsvFlattener::Sink& sink) : m_sink(sink) {}

    bool Null() { return Emit("", ValueType::Null); }
    bool Bool(bool flag) { return Emit(flag ? "true" : "false", ValueType::Flag); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return Emit({text, length}, ValueType::Number);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (InTextList()) {
            std::string& joined = m_levels.back().joined;
            if (m_levels.back().index++ > 0) joined.append(kTextSeparator);
            joined.append(text, length);
            if (length > 0) m_levels.back().hasText = true;
            m_levels.back().textList = true;
            return true;
        }
        return Emit({text, length}, ValueType::Text);
    }
    bool StartObject() { return Open(false); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        Level& level = m_levels.back();
        m_path.resize(level.base);
        if (!m_path.empty()) m_path += '.';
        m_path.append(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(true); }
    bool EndArray(rapidjson::SizeType) {
        const Level level = m_levels.back();
        m_levels.pop_back();
        m_path.resize(level.base);
        // A list of empty texts says nothing: an empty cell, not "; ; ; ". An
        // empty list is one empty cell too, so that its column is always there.
        if (level.textList || level.index == 0)
            return Emit(level.hasText ? std::string_view(level.joined) : "", ValueType::Text);
        return true;
    }

private:
    struct Level {
        std::size_t base;  // the path's length at the opening
        bool list;
        std::size_t index = 0;
        bool textList = false;
        bool hasText = false;  // an item that is not empty
        std::string joined;
    };

    bool InTextList() const { return !m_levels.empty() && m_levels.back().list; }

    bool Open(bool list) {
        // An element of a list takes its number as the last part of its path.
        if (!m_levels.empty() && m_levels.back().list) NextElement();
        m_levels.push_back({m_path.size(), list});
        return true;
    }
    bool Close() {
        m_path.resize(m_levels.back().base);
        m_levels.pop_back();
        return true;
    }
    void NextElement() {
        Level& level = m_levels.back();
        m_path.resize(level.base);
        m_path.append(".").append(std::to_string(level.index++));
    }
    bool Emit(std::string_view text, ValueType type) {
        if (!m_levels.empty() && m_levels.back().list) NextElement();
        m_sink(Value{m_path, text, type});
        return true;
    }

    const CsvFlattener::Sink& m_sink;
    std::vector<Level> m_levels;
    std::string m_path;
};

}  // namespace

bool CsvFlattener::Flatten(std::string_view json, const Sink& sink) {
    if (json.empty() || json.front() != '{') return false;
    rapidjson::MemoryStream stream(json.data(), json.size());
    PathHandler handler(sink);
    rapidjson::Reader reader;
    // The text is the JSON report's, which is valid UTF-8 already: validating
    // it again cost a sixth of each row.
    return !reader
                .Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag>(
                    stream, handler)
                .IsError();
}
