/*
 * Passes the command line on and returns the application's exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return TunevaleUWP::Program::Main(argc, argv);
}
