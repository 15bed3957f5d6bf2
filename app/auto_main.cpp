#include "flow/auto_driver.h"

int main(int argc, char** argv) { return kestrix::RunAutoDriver(argc, argv); }
