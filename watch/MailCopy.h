#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>

// One mail cut out of a mailbox, held where the mail reader, which opens
// mail by path, can open it: the reader reads a mailbox only from its start,
// and a mailbox that grows is read on from where it stopped. The copy is an
// unnamed temporary file (tmpfile), gone when it is closed, which no other
// program can open or put in its place. Linux only (the reader opens it
// through /proc); elsewhere Available() is false.
class MailCopy {
public:
    MailCopy();
    ~MailCopy();
    MailCopy(const MailCopy&) = delete;
    MailCopy& operator=(const MailCopy&) = delete;

    static bool Available();

    // Holds the `length` bytes of `in` from `start` in place of what it
    // held, and gives their hash; false when they cannot be read or held
    // (`error` says why) or `stopRequested` said stop.
    bool Fill(std::istream& in, std::uint64_t start, std::uint64_t length,
              const std::function<bool()>& stopRequested, std::uint64_t& hash, std::string& error);

    // Where the reader opens what it holds.
    const std::string& Path() const { return m_path; }

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
};
