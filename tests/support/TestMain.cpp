/*
 * Gives one program two roles. Outside a sandbox it only lets GoogleTest choose the tests and
 * starts itself again for each; inside, it runs the chosen test with a Qt application and a
 * session bus.
 */
#include "tests/support/Sandbox.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

/// Takes over once GoogleTest has chosen the tests, and runs each in a sandbox of its own.
class SandboxRunner : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        int exitCode = EXIT_SUCCESS;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                // Exit codes are combined, so one failing test makes the whole run fail without
                // stopping the rest.
                if (const testing::TestInfo& test = *suite.GetTestInfo(j); test.should_run())
                    exitCode |= sandbox::run({QString("--gtest_filter=%1.%2").arg(suite.name(), test.name())});
            }
        }
        // Leaves before GoogleTest can run any test in this outer process.
        std::exit(exitCode);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!sandbox::isInside()) {
        testing::UnitTest::GetInstance()->listeners().Append(new SandboxRunner);
        return RUN_ALL_TESTS();
    }

    const QGuiApplication application(argc, argv);
    const sandbox::SessionBus bus;
    return RUN_ALL_TESTS();
}
