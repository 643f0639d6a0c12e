/*
 * Measures two ways of doing a job in alternating pairs and reports how A compares with B.
 * addPairs only registers the work, which runs inside runFigures, so registration must come first.
 * The benchmark body turns the samples of both sides into ratios and appends a Row per figure to
 * the shared table behind rows(), which runFigures prints afterwards. Samples come from a child
 * process by way of measure_child or from a function called here. A side that throws ends its
 * pairs and becomes a FAILED row, which makes the exit status 1.
 */
#include "side_by_side.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SideBySide {
namespace {

// One line of the final table. With error set, formatRow prints the message in place of the
// figures.
struct Row {
    std::string name;
    std::string goal;
    double median = 0;
    double low = 0;
    double high = 0;
    int pairs = 0;
    double loadBefore = 0;
    double loadAfter = 0;
    std::string error;
};

// The one-minute load average.
double machineLoad()
{
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

// Busy and total time of each core from /proc/stat, in clock ticks.
std::vector<std::pair<long long, long long>> coreTimes()
{
    std::vector<std::pair<long long, long long>> times;
    FILE* file = std::fopen("/proc/stat", "r");
    if (!file)
        return times;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        int core = -1;
        long long v[8] = {};
        if (std::sscanf(line, "cpu%d %lld %lld %lld %lld %lld %lld %lld %lld", &core, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7]) != 9 || core < 0)
            continue;
        long long total = 0;
        for (long long t : v)
            total += t;
        // The fourth and fifth numbers are idle time and time waiting for I/O; both count as not
        // busy. With 70 and 10 there and a sum of 100, the core was busy for 20 ticks.
        const long long idle = v[3] + v[4];
        if (size_t(core) >= times.size())
            times.resize(size_t(core) + 1);
        times[size_t(core)] = {total - idle, total};
    }
    std::fclose(file);
    return times;
}

std::vector<Row>& rows()
{
    static std::vector<Row> table;
    return table;
}

// Makes one shell word of text, since popen hands its line to sh. A quote cannot stand inside
// single quotes, so it is written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Sorts a copy, so the caller's list keeps its order. An even count gives the mean of the two
// middle values: 1, 2, 4, 8 gives 3. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double valueOf(const Sample& sample, Measure measure)
{
    return measure == Measure::Time ? sample.seconds : measure == Measure::Cpu ? sample.cpuSeconds : sample.peakMb;
}

// atoi makes 0 of text that is no number, so such a setting falls back to the proposal, as zero
// and negative counts do.
int pairsWanted(int proposed)
{
    const char* text = std::getenv("QC_BENCH_PAIRS");
    const int wanted = text ? std::atoi(text) : 0;
    return wanted > 0 ? wanted : proposed;
}

std::string formatRow(const Row& row)
{
    char line[512];
    if (!row.error.empty())
        std::snprintf(line, sizeof line, "%-58s %-8s %s", row.name.c_str(), row.goal.empty() ? "-" : row.goal.c_str(),
                      ("FAILED: " + row.error).c_str());
    else
        std::snprintf(line, sizeof line, "%-58s %-8s %8.3f   %.3f .. %.3f (%d pairs, load %.1f .. %.1f)",
                      row.name.c_str(), row.goal.empty() ? "-" : row.goal.c_str(), row.median, row.low, row.high,
                      row.pairs, row.loadBefore, row.loadAfter);
    return line;
}

// Google Benchmark's console output, without the context banner: Debian's
// library is built without NDEBUG and says so ("Library was built as
// DEBUG"), which is about the library's own bookkeeping; every figure here is
// timed by the harness around whole runs, which that build does not touch.
class QuietContextReporter : public benchmark::ConsoleReporter {
public:
    // Returning true lets the run go on; false would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }
};

} // namespace

Sample runProcess(const Command& command, const std::string& folder)
{
    std::string line = quoted(programDir() + "measure_child");
    if (!folder.empty())
        line += " --in " + quoted(folder);
    line += " --";
    for (const std::string& argument : command)
        line += " " + quoted(argument);
    // The deleter is pclose, so the throws below also close the pipe and wait for the child.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot start measure_child");
    int status = -1;
    long peakKb = 0;
    Sample sample;
    if (std::fscanf(pipe.get(), "%d %lf %lf %ld", &status, &sample.seconds, &sample.cpuSeconds, &peakKb) != 4)
        throw std::runtime_error("measure_child gave no figures for " + command.front());
    // This is the command's status as measure_child printed it, not measure_child's own: 127 when
    // the program could not be started, 137 when signal 9 ended it.
    if (status != 0)
        throw std::runtime_error(command.front() + " failed (exit status " + std::to_string(status) + ")");
    // Linux reports the peak in kilobytes: 51200 becomes 50 MB.
    sample.peakMb = peakKb / 1024.0;
    return sample;
}

Sample runProcesses(const std::vector<Command>& commands, const std::string& folder)
{
    Sample total;
    for (const Command& command : commands) {
        const Sample one = runProcess(command, folder);
        total.seconds += one.seconds;
        total.cpuSeconds += one.cpuSeconds;
        // The commands do not run at the same time, so peaks of 100 and 150 MB give 150, not 250.
        total.peakMb = std::max(total.peakMb, one.peakMb);
    }
    return total;
}

// The CPU clock covers all threads of this process, so cpuSeconds can exceed seconds. peakMb stays
// 0, so a Peak figure over such samples gets no ratios and ends as "nothing measured".
Sample runHere(const std::function<void()>& work)
{
    timespec cpuStart{}, cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    Sample sample;
    sample.seconds = std::chrono::duration<double>(end - start).count();
    sample.cpuSeconds = double(cpuEnd.tv_sec - cpuStart.tv_sec) + double(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e9;
    return sample;
}

void addPairs(const std::string& name, int pairs, std::function<Sample()> a, std::function<Sample()> b,
              std::vector<FigureSpec> figures)
{
    // The lambda copies what it captures, because it runs after addPairs has returned.
    // Iterations(1) makes the state loop run once; the repeats are the n pairs inside it.
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        const int n = pairsWanted(pairs);
        const double loadBefore = machineLoad();
        std::vector<Sample> as, bs;
        std::string error;
        for (auto _ : state) {
            try {
                for (int i = 0; i < n; ++i) {
                    // Which side goes first alternates, so that neither always
                    // finds the caches warm.
                    if (i % 2 == 0) {
                        as.push_back(a());
                        bs.push_back(b());
                    } else {
                        bs.push_back(b());
                        as.push_back(a());
                    }
                }
            } catch (const std::exception& e) {
                // The first failure ends the remaining pairs. It is kept as text for SkipWithError
                // and for the rows.
                error = e.what();
            }
            std::vector<double> seconds;
            for (const Sample& s : as)
                seconds.push_back(s.seconds);
            // Manual timing needs a value, here the median wall time of side A. The floor of a
            // nanosecond applies when no run of A finished and the median is 0.
            state.SetIterationTime(std::max(1e-9, median(seconds)));
        }
        if (!error.empty())
            state.SkipWithError(error.c_str());
        for (const FigureSpec& figure : figures) {
            Row row{figure.name, figure.goal, 0, 0, 0, int(as.size()), loadBefore, machineLoad(), error};
            std::vector<double> ratios;
            // A failure can leave one list a run longer than the other, so only places filled in
            // both are compared. as[i] and bs[i] belong to the same pair, whichever ran first.
            for (size_t i = 0; i < as.size() && i < bs.size(); ++i) {
                const double below = valueOf(bs[i], figure.measure);
                // A pair with zero on side B is left out, as it has no ratio. 3 s against 2 s
                // gives 1.5.
                if (below > 0)
                    ratios.push_back(valueOf(as[i], figure.measure) / below);
            }
            if (ratios.empty() && row.error.empty())
                row.error = "nothing measured";
            if (!ratios.empty()) {
                row.median = median(ratios);
                row.low = *std::min_element(ratios.begin(), ratios.end());
                row.high = *std::max_element(ratios.begin(), ratios.end());
                row.pairs = int(ratios.size());
            }
            // The counter is named by what follows the last colon: "export: time" gives " time".
            // Without a colon, npos + 1 wraps to 0 and the whole name is used. Within one addPairs
            // call the endings must differ, or a later figure overwrites an earlier counter.
            state.counters[figure.name.substr(figure.name.rfind(':') + 1)] = row.median;
            rows().push_back(row);
        }
    })->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int runFigures(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QuietContextReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-58s %-8s %8s   %s\n", "figure (A / B)", "goal", "median",
                "spread (lowest .. highest), pairs, load before .. after");
    bool failed = false;
    // Opened for appending, so that several programs can add to one table. If it cannot be opened,
    // the rows still go to standard output.
    FILE* table = std::getenv("QC_BENCH_TABLE") ? std::fopen(std::getenv("QC_BENCH_TABLE"), "a") : nullptr;
    for (const Row& row : rows()) {
        const std::string line = formatRow(row);
        std::printf("%s\n", line.c_str());
        if (table)
            std::fprintf(table, "%s\n", line.c_str());
        failed |= !row.error.empty();
    }
    if (table)
        std::fclose(table);
    return failed ? 1 : 0;
}

// The 0 passed to sched_setaffinity means the calling thread; threads and children it starts
// afterwards inherit its cores and priority. The throws leave the cores unchanged, which matters
// because the destructor does not run when a constructor throws.
PinnedToCores::PinnedToCores(int count)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw std::runtime_error("cannot read the cores this process may run on");
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed))
            m_before.push_back(core);
    }
    // The least busy of the allowed cores over a fifth of a second.
    const auto first = coreTimes();
    usleep(200 * 1000);
    const auto second = coreTimes();
    std::vector<std::pair<double, int>> busy;
    for (int core : m_before) {
        const size_t i = size_t(core);
        if (i >= first.size() || i >= second.size())
            continue;
        const long long total = second[i].second - first[i].second;
        // The busy share of the ticks between the two readings: 5 of 20 gives 0.25. A core whose
        // counters did not move counts as fully busy, so it sorts last.
        busy.push_back({total > 0 ? double(second[i].first - first[i].first) / double(total) : 1.0, core});
    }
    if (int(busy.size()) < count)
        throw std::runtime_error("this machine has fewer than " + std::to_string(count) + " cores to run on");
    std::sort(busy.begin(), busy.end());
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int i = 0; i < count; ++i)
        CPU_SET(busy[size_t(i)].second, &chosen);
    if (sched_setaffinity(0, sizeof chosen, &chosen) != 0)
        throw std::runtime_error("cannot run on chosen cores");
    // Ahead of the machine's other work on them where this process may be
    // (as root); else at its own priority.
    errno = 0;
    // -1 is a valid nice value as well as the error result, so only errno, cleared just above,
    // tells the two apart.
    m_niceBefore = getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        setpriority(PRIO_PROCESS, 0, -10);
}

// Puts back the cores found at the start rather than all cores of the machine, since the process
// may have been confined from outside.
PinnedToCores::~PinnedToCores()
{
    cpu_set_t before;
    CPU_ZERO(&before);
    for (int core : m_before)
        CPU_SET(core, &before);
    sched_setaffinity(0, sizeof before, &before);
    setpriority(PRIO_PROCESS, 0, m_niceBefore);
}

// The cores are chosen anew on each call, and pinned lives until side has returned. The time spent
// choosing is not in the figures, as the Sample comes from side alone.
std::function<Sample()> onCores(int count, std::function<Sample()> side)
{
    return [count, side = std::move(side)] {
        const PinnedToCores pinned(count);
        return side();
    };
}

// Writes its own table row, because the program ends here without runFigures printing one. The
// columns match those of formatRow.
void missingInput(const std::string& what)
{
    std::fprintf(stderr, "%s: missing input: %s\n", program_invocation_short_name, what.c_str());
    if (const char* file = std::getenv("QC_BENCH_TABLE")) {
        if (FILE* table = std::fopen(file, "a")) {
            std::fprintf(table, "%-58s %-8s FAILED: missing %s\n", program_invocation_short_name, "-", what.c_str());
            std::fclose(table);
        }
    }
    std::exit(1);
}

std::string programDir()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    // readlink adds no terminating zero, so the string is built from the length n.
    // "/opt/bench/run" then gives "/opt/bench/", where runProcess looks for measure_child.
    std::string self(path, size_t(n));
    return self.substr(0, self.rfind('/') + 1);
}

} // namespace SideBySide
