#pragma once

// The one call by which a program that reads mail gives the intake its mail
// reader, once at its start, before any reading thread exists. A build
// without a mail library registers none.
class MailLayer {
public:
    static void Register();
};
