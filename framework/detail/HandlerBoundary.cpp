/*
 * Runs a handler and turns whatever it throws into a message box, or a line on stderr if the box
 * throws too.
 */
#include "framework/detail/HandlerBoundary.h"

#include <cstdio>
#include <exception>
#include <string>

#include "framework/MessageBox.h"

namespace {

void Report(const std::string& what) noexcept {
    const std::string text = "Unexpected error: " + what;
    // An exception leaving this noexcept function would end the program.
    try {
        AfxMessageBox(text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace

void HandlerBoundary::Run(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("an exception of unknown type");
    }
}
