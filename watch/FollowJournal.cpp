#include "watch/FollowJournal.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <locale>
#include <optional>
#include <system_error>
#include <vector>

#include "intake/InputEcho.h"
#include "intake/SystemFile.h"

namespace {

constexpr std::string_view kMagic = "zeb4decode-cli follow state 1";
// Below this many lines a fresh state is not worth writing.
constexpr std::size_t kFewestLinesToCompact = 10000;

// Names go last on a line, so spaces need nothing; line ends and the
// backslash that marks them are written as \n, \r and \\.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        if (ch == '\\') escaped += "\\\\";
        else if (ch == '\n') escaped += "\\n";
        else if (ch == '\r') escaped += "\\r";
        else escaped += ch;
    }
    return escaped;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\\') {
            plain += text[index];
            continue;
        }
        if (++index == text.size()) return std::nullopt;
        const char code = text[index];
        if (code == '\\') plain += '\\';
        else if (code == 'n') plain += '\n';
        else if (code == 'r') plain += '\r';
        else return std::nullopt;
    }
    return plain;
}

std::string Number(std::uint64_t value, int base = 10) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    return std::string(digits, end);
}

std::optional<std::uint64_t> ReadNumber(std::string_view text, int base = 10) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The first `count` words of a line and the rest of it, which is a name.
struct Words {
    std::array<std::string_view, 6> words;
    std::string name;
};

std::optional<Words> Split(std::string_view line, std::size_t count) {
    Words split;
    for (std::size_t index = 0; index < count; ++index) {
        const auto space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        split.words[index] = line.substr(0, space);
        line.remove_prefix(space + 1);
    }
    std::optional<std::string> name = Unescaped(line);
    if (!name || name->empty()) return std::nullopt;
    split.name = std::move(*name);
    return split;
}

// A path as the state keeps it: whole and plain, so that "./in" and "in"
// are one folder.
std::string Normalized(const std::string& name) {
    if (name == FollowJournal::kStandardOutput) return name;
    std::error_code error;
    std::filesystem::path path = PathFromUtf8(name, error);
    if (error) return name;
    path = std::filesystem::absolute(path, error).lexically_normal();
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Quoted(std::string_view path) { return "\"" + InputEcho::Shown(path) + "\""; }

// One line of the state applied to `progress`; false for a line that is
// none of the state's.
bool Apply(std::string_view line, FollowProgress& progress) {
    const auto space = line.find(' ');
    const std::string_view kind = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (kind == "output") {
        const auto offset = ReadNumber(rest);
        if (offset) progress.outputOffset = *offset;
        return offset.has_value();
    }
    if (kind == "seen") {
        const auto split = Split(rest, 1);
        const auto written = split ? ReadNumber(split->words[0]) : std::nullopt;
        if (!written) return false;
        progress.attachments.Insert(split->name, 0);
        progress.outputOffset = *written;
        return true;
    }
    if (kind == "text") {
        const auto split = Split(rest, 5);
        if (!split) return false;
        const auto written = ReadNumber(split->words[0]);
        const auto offset = ReadNumber(split->words[1]);
        const auto count = ReadNumber(split->words[2]);
        const auto anchor = ReadNumber(split->words[3], 16);
        const auto key = ReadNumber(split->words[4], 16);
        if (!written || !offset || !count || !anchor || !key) return false;
        TextProgress& text = progress.texts[split->name];
        text.offset = *offset;
        text.count = static_cast<std::size_t>(*count);
        text.anchor = *anchor;
        TakeKey(text, *key);
        progress.outputOffset = *written;
        return true;
    }
    if (kind == "forget") {
        const auto split = Split(rest, 0);
        if (!split) return false;
        progress.attachments.Erase(split->name);
        return true;
    }
    if (kind == "restart") {
        const auto split = Split(rest, 0);
        if (!split) return false;
        RestartText(progress.texts[split->name]);
        return true;
    }
    if (kind == "key" || kind == "former") {
        const auto split = Split(rest, 2);
        const auto key = split ? ReadNumber(split->words[0], 16) : std::nullopt;
        const auto count = split ? ReadNumber(split->words[1]) : std::nullopt;
        if (!key || !count || *count == 0) return false;
        TextProgress& text = progress.texts[split->name];
        (kind == "key" ? text.keys : text.formerKeys)[*key] = static_cast<std::uint32_t>(*count);
        return true;
    }
    if (kind == "read") {
        const auto split = Split(rest, 3);
        if (!split) return false;
        const auto offset = ReadNumber(split->words[0]);
        const auto count = ReadNumber(split->words[1]);
        const auto anchor = ReadNumber(split->words[2], 16);
        if (!offset || !count || !anchor) return false;
        TextProgress& text = progress.texts[split->name];
        text.offset = *offset;
        text.count = static_cast<std::size_t>(*count);
        text.anchor = *anchor;
        return true;
    }
    return false;
}

}  // namespace

FollowJournal::FollowJournal(std::string path, std::string target, std::string output)
    : m_path(std::move(path)), m_target(std::move(target)), m_output(std::move(output)) {}

FollowJournal::~FollowJournal() = default;

std::unique_ptr<FollowJournal> FollowJournal::Open(const std::string& path,
                                                   const std::string& target,
                                                   const std::string& output,
                                                   FollowProgress& progress, std::string& error) {
    std::unique_ptr<FollowJournal> journal(
        new FollowJournal(path, Normalized(target), Normalized(output)));
    if (!journal->Load(progress) || !journal->WriteAfresh(progress)) {
        error = journal->m_error;
        return nullptr;
    }
    return journal;
}

std::string FollowJournal::Header() const {
    return std::string(kMagic) + "\ntarget " + Escaped(m_target) + "\noutput " + Escaped(m_output) +
           "\n";
}

bool FollowJournal::Load(FollowProgress& progress) {
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(m_path, error);
    if (!error && !std::filesystem::exists(file, error) && !error) return true;
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        m_error = "the state file " + Quoted(m_path) + " cannot be read: " +
                  (error ? error.message() : std::strerror(errno));
        return false;
    }
    std::string line;
    std::vector<std::string> header;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        // A line cut off by a kill never got its line feed: it never was.
        if (in.eof()) break;
        ++number;
        if (header.size() < 3) {
            header.push_back(line);
            if (header.size() < 3) continue;
            if (header[0] != kMagic) {
                m_error = "the file " + Quoted(m_path) + " is no state file of " +
                          "zeb4decode-cli --follow";
                return false;
            }
            if (header[1] != "target " + Escaped(m_target)) {
                m_error = "the state file " + Quoted(m_path) + " was kept for following " +
                          Quoted(Unescaped(header[1].substr(header[1].find(' ') + 1)).value_or("")) +
                          "; give a state file of its own to each folder or file followed";
                return false;
            }
            if (header[2] != "output " + Escaped(m_output)) {
                m_error = "the state file " + Quoted(m_path) + " was kept for the output " +
                          Quoted(Unescaped(header[2].substr(header[2].find(' ') + 1)).value_or("")) +
                          "; give that --output again, or a new state file";
                return false;
            }
            continue;
        }
        if (!Apply(line, progress)) {
            m_error = "the state file " + Quoted(m_path) + " is damaged at line " +
                      std::to_string(number) + "; remove it to follow afresh";
            return false;
        }
        progress.fresh = false;
    }
    // A file that does not begin as a state is no state to overwrite.
    if ((header.empty() && !line.empty() && !kMagic.starts_with(line)) ||
        (!header.empty() && header[0] != kMagic)) {
        m_error = "the file " + Quoted(m_path) + " is no state file of zeb4decode-cli --follow";
        return false;
    }
    if (in.bad()) {
        m_error = "the state file " + Quoted(m_path) + " cannot be read: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool FollowJournal::WriteAfresh(const FollowProgress& progress) {
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(m_path, error);
    std::filesystem::path temporary = file;
    temporary += ".new";
    m_file.close();
    std::size_t lines = 0;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.imbue(std::locale::classic());
        out << Header() << "output " << progress.outputOffset << '\n';
        const std::string written = " " + Number(progress.outputOffset) + " ";
        progress.attachments.ForEach([&](std::string_view name) {
            out << "seen" << written << Escaped(name) << '\n';
            ++lines;
        });
        for (const auto& [name, text] : progress.texts) {
            const std::string escaped = Escaped(name);
            out << "read " << text.offset << ' ' << text.count << ' ' << Number(text.anchor, 16)
                << ' ' << escaped << '\n';
            for (const auto& [key, count] : text.keys)
                out << "key " << Number(key, 16) << ' ' << count << ' ' << escaped << '\n';
            for (const auto& [key, count] : text.formerKeys)
                out << "former " << Number(key, 16) << ' ' << count << ' ' << escaped << '\n';
            lines += 1 + text.keys.size() + text.formerKeys.size();
        }
        out.flush();
        if (!out) {
            m_error = "the state file " + Quoted(m_path) + " cannot be written: " +
                      std::strerror(errno);
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) m_file.open(file, std::ios::binary | std::ios::app);
    if (error || !m_file) {
        m_error = "the state file " + Quoted(m_path) + " cannot be written: " +
                  (error ? error.message() : std::strerror(errno));
        return false;
    }
    m_linesStoodFor = lines;
    m_linesAppended = 0;
    return true;
}

bool FollowJournal::Append(const std::string& line) {
    m_file.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_file.flush();
    ++m_linesAppended;
    if (m_file) return true;
    m_error = "the state file " + Quoted(m_path) + " cannot be written: " + std::strerror(errno);
    return false;
}

bool FollowJournal::AttachmentTaken(std::string_view name, std::uint64_t written) {
    return Append("seen " + Number(written) + " " + Escaped(name) + "\n");
}

bool FollowJournal::NotificationTaken(std::string_view name, const TextProgress& text,
                                      std::uint64_t key, std::uint64_t written) {
    return Append("text " + Number(written) + " " + Number(text.offset) + " " + Number(text.count) +
                  " " + Number(text.anchor, 16) + " " + Number(key, 16) + " " + Escaped(name) + "\n");
}

bool FollowJournal::AttachmentForgotten(std::string_view name) {
    return Append("forget " + Escaped(name) + "\n");
}

bool FollowJournal::TextRestarted(std::string_view name) {
    return Append("restart " + Escaped(name) + "\n");
}

bool FollowJournal::CompactIfDue(const FollowProgress& progress) {
    if (m_linesAppended < std::max(kFewestLinesToCompact, m_linesStoodFor)) return true;
    return WriteAfresh(progress);
}
