#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageListReader.h"

// Every row a reader gives for `paths`, taken as a window would take them
// while it reads.
inline std::vector<MessageRow> ReadRows(std::vector<std::string> paths) {
    MessageListReader reader(std::move(paths));
    std::vector<MessageRow> rows;
    while (true) {
        const bool finished = reader.GetProgress().finished;
        for (MessageRow& row : reader.TakeRows()) rows.push_back(std::move(row));
        if (finished) return rows;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The 9 bytes of 18 hexadecimal digits, as an attachment file holds them.
inline std::string PayloadBytes(const std::string& digits) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// One mail of a mailbox export, as the satellite service sends it.
inline std::string Mail(int momsn, long long unixTime, const std::string& payload) {
    return "From sbd@example.org Wed Dec 16 09:41:09 2026\r\nSubject: SBD Msg\r\n\r\n"
           "IMEI: 300234010753370\r\nMOMSN: " + std::to_string(momsn) +
           "\r\nUnix Time: " + std::to_string(unixTime) + "\r\nPayload: " + payload + "\r\n\r\n";
}

// Makes `path` a text of zeros without a line end, of the first of `sizes`
// that the system lengthens a file to (Wine takes no sparse file of a TiB,
// and lengthens one only as far as the disk has room), and returns its size;
// 0 when it takes none of them.
inline std::uintmax_t MakeHugeText(const std::filesystem::path& path,
                                   std::initializer_list<std::uintmax_t> sizes) {
    for (const std::uintmax_t size : sizes) {
        std::error_code error;
        std::filesystem::resize_file(path, size, error);
        if (!error) return size;
    }
    return 0;
}

