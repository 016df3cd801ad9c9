#include "framework/detail/Application.h"

#include <QApplication>
#include <string>

QApplication* EnsureApplication(const char* programName) {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
    // QApplication keeps references to these for its whole life.
    static std::string name;
    static int argc = 1;
    static char* argv[] = {nullptr, nullptr};
    name = programName;
    argv[0] = name.data();
    // Never destroyed: after main() returns, Qt's own globals may already be
    // gone, and the process ends anyway.
    return new QApplication(argc, argv);
}
