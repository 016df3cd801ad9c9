#pragma once

#include <string>
#include <vector>

// The program's start on the system: its standard streams and its arguments,
// the parts whose form differs between systems, in one place.

// Readies standard input, output and error for the decoder. A closed stream
// gets a stand-in that fails every use of it the way the closed one would,
// so that the first file the program opens cannot take its number: reports
// would otherwise go into an attachment being read. On Windows the streams
// are switched to binary, so that bytes pass unchanged both ways: no CR is
// added to a line feed, and a Ctrl-Z byte in the input does not end it.
void PrepareStandardStreams();

// The program's arguments in UTF-8. On Windows they are taken from the
// system's UTF-16 command line, since `argv` holds them in the code page of
// the moment, which cannot name every file; elsewhere they are `argv` itself.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
