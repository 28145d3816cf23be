/*
 * Holds the entry point as a static function; instances cannot be made.
 */
#pragma once

namespace TunevaleUWP {

struct Program {
    Program() = delete;

    static int Main(int argc, char** argv);
};

} // namespace TunevaleUWP
