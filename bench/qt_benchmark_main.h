#pragma once
// The main() of a benchmark program that needs a Qt application object: on
// the offscreen platform unless the caller chose another.
#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

template <typename Application>
int runQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
