#pragma once
// The side-by-side harness of the benchmarks: A and B run alternately in one
// run (A first, then B first, and so on), several pairs, and a figure is the
// median of the per-pair ratios A / B with their spread (lowest and highest),
// so that a change of the machine's load between pairs moves both sides.
// Processes are measured whole, each through measure_child: wall time, CPU
// time of that child and its peak resident memory, its own.
//
// Each program registers its figures as Google Benchmark benchmarks (one
// iteration each, timed by the harness) and ends with runFigures(), which
// prints a table and, when QC_BENCH_TABLE names a file, appends the table's
// rows to it (what `make bench` prints at the end). QC_BENCH_PAIRS sets the
// number of pairs of every figure. Beside each figure stands the machine's
// load (the one-minute load average) when its pairs began and ended, since
// other work on the machine moves the ratios.
#include <functional>
#include <string>
#include <vector>

namespace SideBySide {

// One measured run.
struct Sample {
    double seconds = 0;    // wall time
    double cpuSeconds = 0; // user + system time of the process (children's, in-process: the process's)
    double peakMb = 0;     // peak resident memory of the child; 0 for in-process runs
};

using Command = std::vector<std::string>;

// Runs a command as a process of its own, in folder when given (its output
// goes nowhere); throws std::runtime_error when it cannot run or fails.
Sample runProcess(const Command& command, const std::string& folder = std::string());
// Runs commands one after another and adds them up (the peak is the highest).
Sample runProcesses(const std::vector<Command>& commands, const std::string& folder = std::string());
// Times a function in this process.
Sample runHere(const std::function<void()>& work);

// What a figure compares.
enum class Measure { Time, Cpu, Peak };

struct FigureSpec {
    std::string name;   // what the ratio is, "PDF / JPEG export, A4 600 dpi: time"
    std::string goal;   // "<= 3", or "" when the figure is informational
    Measure measure = Measure::Time;
};

// Runs pairs of a and b alternately and records one figure per spec, all from
// the same pairs. Registered as a Google Benchmark named name.
void addPairs(const std::string& name, int pairs, std::function<Sample()> a, std::function<Sample()> b,
              std::vector<FigureSpec> figures);

// Runs the registered figures (Google Benchmark's flags apply), prints the
// table and returns main()'s exit status: 1 when a figure failed.
int runFigures(int argc, char** argv);

// While it lives, this process and the children it starts run on `count` of
// the machine's cores only, those that were least busy over a short look, and
// ahead of other work there (nice -10) where the process may raise itself.
class PinnedToCores {
public:
    explicit PinnedToCores(int count);
    ~PinnedToCores();
    PinnedToCores(const PinnedToCores&) = delete;
    PinnedToCores& operator=(const PinnedToCores&) = delete;

private:
    std::vector<int> m_before; // the cores allowed before
    int m_niceBefore = 0;
};

// A side of a pair that runs pinned to `count` cores each time, so that on a
// machine busy with other work its figure depends less on how busy it is.
std::function<Sample()> onCores(int count, std::function<Sample()> side);

// Stops the program with a message naming what is missing (exit status 1).
[[noreturn]] void missingInput(const std::string& what);

// The directory of this program's binary, ending in '/'.
std::string programDir();

} // namespace SideBySide
