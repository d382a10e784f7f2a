#pragma once

namespace desktop {

// The whole program: the command line, the data folder, the host, the run, then the dump and
// the screenshot. Returns the exit status.
int run_program(int argc, char** argv);

}  // namespace desktop
