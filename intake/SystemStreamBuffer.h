#pragma once

#include <streambuf>
#include <string>

// A stream buffer that keeps the system's error number when a read or write
// fails, so that whoever reads or writes through it can say why: the
// library's own buffers throw, or look like the end of the data.
class SystemStreamBuffer : public std::streambuf {
public:
    // 0 until a read or write fails.
    int ErrorNumber() const { return m_errorNumber; }

    // Why the stream on `buffer` failed: the system's text where `buffer` is
    // a SystemStreamBuffer that kept one, else a general text.
    static std::string FailureReason(const std::streambuf* buffer);

protected:
    void SetErrorNumber(int errorNumber) { m_errorNumber = errorNumber; }

private:
    int m_errorNumber = 0;
};
