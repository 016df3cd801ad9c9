// The message list's reading: a folder of 10,000 attachment files, named as
// the satellite service names them, and a mailbox export of 1,000
// notifications, each read to the last row by MessageListReader as the
// window takes its rows, polling every millisecond.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageListReader.h"

namespace {

constexpr int kFiles = 10000;
constexpr int kNotifications = 1000;

const char kPayload[] = "\x11\x14\x78\xC8\x39\x01\x9A\x02\x38";

// A folder of its own under the system's temporary folder, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() / ("zeb-batch-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Each made on first use only, so that a run of one benchmark makes one.
std::string Attachments() {
    static const BenchFolder folder;
    static const bool written = [] {
        for (int file = 0; file < kFiles; ++file) {
            char name[40];
            std::snprintf(name, sizeof name, "300234010753370_%06d.sbd", file);
            std::ofstream(folder.Path() / name, std::ios::binary).write(kPayload, 9);
        }
        return true;
    }();
    return written ? folder.Path().string() : std::string();
}

std::string Mailbox() {
    static const BenchFolder folder;
    static const bool written = [] {
        std::ofstream mailbox(folder.Path() / "export.mbox", std::ios::binary);
        for (int mail = 1; mail <= kNotifications; ++mail)
            mailbox << "From sbd@example.org Wed Dec 16 09:41:09 2026\r\nSubject: SBD Msg\r\n\r\n"
                    << "IMEI: 300234010753370\r\nMOMSN: " << mail << "\r\nUnix Time: "
                    << 1797414067 + mail << "\r\nPayload: 111478C839019A0238\r\n\r\n";
        return true;
    }();
    return written ? (folder.Path() / "export.mbox").string() : std::string();
}

std::size_t ReadAll(const std::string& path) {
    MessageListReader reader({path});
    std::size_t rows = 0;
    while (true) {
        const bool finished = reader.GetProgress().finished;
        rows += reader.TakeRows().size();
        if (finished) return rows;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Read(benchmark::State& state, const std::string& path, int expectedRows) {
    for (auto _ : state) {
        const std::size_t rows = ReadAll(path);
        if (rows != static_cast<std::size_t>(expectedRows)) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * expectedRows);
}

void BM_ReadFolderOf10000Files(benchmark::State& state) {
    Read(state, Attachments(), kFiles);
}
BENCHMARK(BM_ReadFolderOf10000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadMailboxOf1000Notifications(benchmark::State& state) {
    Read(state, Mailbox(), kNotifications);
}
BENCHMARK(BM_ReadMailboxOf1000Notifications)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
