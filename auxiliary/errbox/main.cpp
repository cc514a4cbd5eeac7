#include "auxiliary/errbox/errbox.hpp"
#include "common/graph/shared_arena.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        SharedRecord* record = find_shared_record(arguments);
        return static_cast<int>(record ? auxiliary::run_errbox(*record) : ExitCode::NoBlock);
    });
}
