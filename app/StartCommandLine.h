#pragma once

#include <string>
#include <vector>

// What the command line gives the main window: the text its payload box
// starts with, and the messages to show, in order, before the window opens.
struct StartText {
    std::string payloadText;  // empty, or exactly 18 characters
    std::vector<std::string> messages;
    // Several arguments, every one of them in order, or one folder or text
    // of notifications: for the message list.
    std::vector<std::string> listInputs;
};

// Reads the program's arguments, its own name first. Exactly one argument is
// looked at: a name ending in ".sbd" (any letter case) is read as an
// attachment file; 18 hexadecimal digits, or "0x" or "0X" and 18 of them,
// are the payload; a folder, or any other file that exists (a text of
// notifications, such as a mailbox export), opens the message list with it;
// anything else is an "Illegal argument". With no argument
// the box starts empty and nothing is said; several arguments are all handed
// to the message list, which names each one it cannot read in a row of its own.
StartText ReadStartCommandLine(const std::vector<std::string>& arguments);
