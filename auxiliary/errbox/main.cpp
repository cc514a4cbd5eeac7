/*
 * Runs errbox_main through run_program and exits with the code that comes back.
 */
#include "auxiliary/errbox/errbox.hpp"

int main(int argc, char** argv) {
    return nuv::machine::run_program(argc, argv, nuv::auxiliary::errbox_main);
}
