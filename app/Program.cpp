/*
 * Passes the platform a factory, so App is not constructed before Start runs.
 */
#include "app/Program.h"

#include "app/App.h"

namespace TunevaleUWP {

int Program::Main(int argc, char** argv) {
    return platform::Application::Start(argc, argv, std::make_unique<App>);
}

} // namespace TunevaleUWP
