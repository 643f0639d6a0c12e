// ConvertBmpToJpeg beside libjpeg-turbo's cjpeg (-quality 100 -sample 1x1, the
// same all-ones tables and 1 x 1 sampling) on a card-sized and a 24-megapixel
// BMP. Prints the time ratio of each pair and the peak memory of a process that
// converts the large file. Runs on POSIX systems with cjpeg on the PATH.
//
//   build-*/bench/bench_jpeg [--benchmark_min_time=2]
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

QTemporaryDir* g_dir = nullptr;
std::string g_self;

std::string path(const char* name)
{
    return QDir(g_dir->path()).filePath(QString::fromLatin1(name)).toStdString();
}

// A photo-like picture: smooth gradients with fine texture and hard edges.
void makeBmp(const std::string& fileName, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = ((x * 7919 + y * 104729) >> 3) & 15;
            row[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255, ((x ^ y) & 63) + noise * 4);
        }
    }
    for (int y = height / 3; y < height / 2; ++y) // a hard-edged block
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + width / 4, width / 3, qRgb(250, 20, 30));
    if (!WriteBmp24(image, QString::fromStdString(fileName)))
        std::fprintf(stderr, "cannot write %s\n", fileName.c_str());
}

// Peak resident memory of this process alone, in kB (Linux), 0 when unknown.
long highWaterKb()
{
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb;
}

struct ChildResult {
    int status = -1;
    long maxRssKb = 0;
};

// Runs a program and waits for it. Linux counts the spawning process's own
// peak into a child's ru_maxrss, so this program keeps its own peak small
// (the pictures are made by a child) and reports an idle child beside it.
ChildResult runChild(const std::vector<std::string>& args, const std::string& stdoutFile = std::string())
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ChildResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stdoutFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.maxRssKb = usage.ru_maxrss;
    }
    return result;
}

void BM_ConvertBmpToJpeg(benchmark::State& state, const char* input)
{
    const QString in = QString::fromStdString(path(input));
    const QString out = QString::fromStdString(path("ours.jpg"));
    for (auto _ : state) {
        if (!ConvertBmpToJpeg(in, out, kFinestJpegQuality)) {
            state.SkipWithError("conversion failed");
            break;
        }
    }
}

void BM_Cjpeg(benchmark::State& state, const char* input)
{
    for (auto _ : state) {
        if (runChild({"cjpeg", "-quality", "100", "-sample", "1x1", "-outfile", path("cjpeg.jpg"), path(input)}).status != 0) {
            state.SkipWithError("cjpeg failed (package libjpeg-turbo-progs)");
            break;
        }
    }
}

// Peak resident memory of whole processes converting the file once: this
// program in its converting mode (Qt libraries included; it reports its own
// VmHWM, the peak of its address space alone), and cjpeg (ru_maxrss).
void BM_PeakMemory(benchmark::State& state, const char* input)
{
    ChildResult ours, theirs, idle;
    double oursHwmMb = 0;
    for (auto _ : state) {
        ours = runChild({g_self, "--convert-once", path(input), path("peak.jpg")}, path("hwm.txt"));
        theirs = runChild({"cjpeg", "-quality", "100", "-sample", "1x1", "-outfile", path("peak-cjpeg.jpg"), path(input)});
        idle = runChild({g_self, "--convert-once", "", ""});
        if (FILE* f = std::fopen(path("hwm.txt").c_str(), "r")) {
            long kb = 0;
            if (std::fscanf(f, "%ld", &kb) == 1)
                oursHwmMb = kb / 1024.0;
            std::fclose(f);
        }
    }
    if (ours.status != 0)
        state.SkipWithError("converting child failed");
    state.counters["ours_VmHWM_MB"] = oursHwmMb;
    state.counters["ours_maxrss_MB"] = ours.maxRssKb / 1024.0;
    state.counters["idle_maxrss_MB"] = idle.maxRssKb / 1024.0;
    state.counters["cjpeg_maxrss_MB"] = theirs.maxRssKb / 1024.0;
}

// Prints the usual table, then the ratio of our time to cjpeg's for each file.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* file : {"small", "large"}) {
            const auto ours = find(std::string("BM_ConvertBmpToJpeg/") + file);
            const auto theirs = find(std::string("BM_Cjpeg/") + file);
            if (ours > 0 && theirs > 0)
                std::printf("time ratio ConvertBmpToJpeg / cjpeg, %s: %.3f\n", file, ours / theirs);
        }
    }

private:
    double find(const std::string& prefix) const
    {
        for (const auto& [name, seconds] : m_seconds)
            if (name.rfind(prefix, 0) == 0)
                return seconds;
        return 0;
    }
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--convert-once") == 0) {
        if (!*argv[2])
            return 0; // the baseline: the process without a conversion
        if (!ConvertBmpToJpeg(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), kFinestJpegQuality))
            return 1;
        std::printf("%ld\n", highWaterKb());
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "--make-bmp") == 0) {
        makeBmp(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        return 0;
    }
    g_self = argv[0];
    QTemporaryDir dir;
    g_dir = &dir;
    std::fprintf(stderr, "writing the test pictures...\n");
    runChild({g_self, "--make-bmp", path("small.bmp"), "793", "559"});
    runChild({g_self, "--make-bmp", path("large.bmp"), "6000", "4000"});

    benchmark::RegisterBenchmark("BM_ConvertBmpToJpeg/small", BM_ConvertBmpToJpeg, "small.bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Cjpeg/small", BM_Cjpeg, "small.bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_ConvertBmpToJpeg/large", BM_ConvertBmpToJpeg, "large.bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Cjpeg/large", BM_Cjpeg, "large.bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PeakMemory/large", BM_PeakMemory, "large.bmp")->Iterations(1)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
