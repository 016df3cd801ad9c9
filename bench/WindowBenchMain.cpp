// main() of the benchmarks that open windows: the window system lives in
// main's scope, so it ends before the toolkit's own globals do. Kept in a
// function-local static, it would outlive them and crash the exit.
#include <benchmark/benchmark.h>

#include "framework/testing/CDialogDriver.h"

int main(int argc, char** argv) {
    const CDialogDriver::HeadlessApplication application(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
