// The one QApplication of a Qt test program. It is never destroyed: a
// static application's destructor would run after Qt's own thread data is
// gone and corrupt the heap at exit.
#pragma once

#include <QApplication>

namespace kestrix::test {

inline QApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "kestrix-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace kestrix::test
