// Runs one command as a child of this small, freshly started process and
// prints what the child took: "STATUS WALL_SECONDS CPU_SECONDS PEAK_KB".
// Linux counts the spawning process's own peak into a child's ru_maxrss, so a
// benchmark holding large pictures cannot measure its children directly;
// through this program the child's peak is its own.
//
//   measure_child [--in DIR] -- PROGRAM [ARGUMENT...]
//
// DIR is the child's working folder; its output goes nowhere.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* folder = nullptr;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--in") == 0) {
        folder = argv[first + 1];
        first += 2;
    }
    if (first >= argc || std::strcmp(argv[first], "--") != 0 || first + 1 >= argc) {
        std::fprintf(stderr, "usage: measure_child [--in DIR] -- PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    char** command = argv + first + 1;
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0)
        return 3;
    if (pid == 0) {
        if (folder && chdir(folder) != 0)
            _exit(126);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        execvp(command[0], command);
        std::fprintf(stderr, "measure_child: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 3;
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double wall = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%d %.6f %.6f %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), wall, cpu,
                usage.ru_maxrss);
    return 0;
}
