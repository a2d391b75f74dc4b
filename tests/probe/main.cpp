/*
 * Runs calc-probe through probeMain, with standard output and error.
 */
#include <iostream>

#include "probe/probe_script.h"

int main(int argc, char** argv) {
    return orr::probe::probeMain(argc, argv, std::cout, std::cerr);
}
