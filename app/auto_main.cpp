#include <csignal>

#include "flow/auto_driver.h"

int main(int argc, char** argv)
{
    // A reader that goes away (a closed pipe) is lost output like a full
    // disk: the write fails and the driver says so with exit code 3. With
    // the signal's default action the program ended silently with 141.
    std::signal(SIGPIPE, SIG_IGN);
    return kestrix::RunAutoDriver(argc, argv);
}
