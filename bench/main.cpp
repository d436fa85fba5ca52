/*
 * Runs the registered benchmarks inside a Qt GUI application, with the vusk.info logging turned
 * off.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include "tests/support/Headless.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Comes before QGuiApplication, which loads its platform plugin when constructed.
    vusk::test::UseHeadlessQt();
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("vusk.info=false");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
