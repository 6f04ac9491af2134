// Start-up benchmark: starts the program and a plain Qt window of the same kind (zq410_plain_window)
// offscreen with --quit-when-shown, alternately, a number of times each, and reports the time from
// process start to the shown main window and the peak memory of both, and their ratios.
//   zq410_startup_bench [runs] [path of zq410] [path of zq410_plain_window]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The goals: the program takes at most this much more time and memory than the plain window.
const double TimeRatioGoal = 1.30;
// Compared with the ratio of the median peak resident memories. For example, 92 MB against 80 MB
// gives 1.15 and still meets it.
const double MemoryRatioGoal = 1.15;

// Uses the same monotonic clock as the children's shown-at-ns stamp, so the parent's start and the
// child's stamp can be subtracted.
long long monotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// One child run: milliseconds from just before fork to its printed stamp, and its peak resident
// memory in MB.
struct Run
{
    double shownMs = 0;
    double peakMb = 0;
};

// Returns false on a pipe or fork failure, a failed exec (exit 127), any non-zero or signalled
// exit, or output without the shown-at-ns line. Run is written only on success.
bool runOnce(const std::string &program, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    // Taken before fork, so forking, exec and loading the program all count toward the start-up
    // time.
    const long long start = monotonicNanoseconds();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        // The child keeps the pipe only as stdout, so the pipe closes once the child's stdout
        // does.
        close(out[1]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), "--quit-when-shown", static_cast<char *>(nullptr));
        // Reached only when execl fails. The parent sees exit status 127 and fails the run.
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // end of file.
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    // Reads until end of file, so all output, including the stamp, is collected before waiting.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 also returns the child's resource usage, the only source of its peak memory here.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const size_t at = text.find("shown-at-ns ");
    if (at == std::string::npos)
        return false;
    // 12 is the length of "shown-at-ns ", so atoll starts at the number.
    const long long shown = std::atoll(text.c_str() + at + 12);
    run.shownMs = double(shown - start) / 1e6;
    // For example, 81920 kB gives 80.0 MB.
    run.peakMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count averages the two middle values. For example, {10, 20, 30, 40} gives 25.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Summary
{
    double minMs = 0;
    double medianMs = 0;
    double maxMs = 0;
    double medianMb = 0;
    double maxMb = 0;
};

// Needs at least one run. main guarantees this, since runs is at least 1 and any failure exits
// first.
Summary summarise(const std::vector<Run> &runs)
{
    std::vector<double> times;
    std::vector<double> peaks;
    for (const Run &r : runs) {
        times.push_back(r.shownMs);
        peaks.push_back(r.peakMb);
    }
    Summary s;
    s.minMs = *std::min_element(times.begin(), times.end());
    s.maxMs = *std::max_element(times.begin(), times.end());
    s.medianMs = median(times);
    s.medianMb = median(peaks);
    s.maxMb = *std::max_element(peaks.begin(), peaks.end());
    return s;
}

void printRow(const char *name, const Summary &s)
{
    std::printf("%-14s %8.1f %8.1f %8.1f   %8.1f %8.1f\n", name, s.minMs, s.medianMs, s.maxMs, s.medianMb, s.maxMb);
}

// Takes the directory part of argv0, or "." when it has no slash. For example,
// "build/zq410_startup_bench" with "zq410" gives "build/zq410".
std::string besideThisProgram(const char *argv0, const char *name)
{
    const std::string self = argv0;
    const size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + name;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string program = argc > 2 ? argv[2] : besideThisProgram(argv[0], "zq410");
    const std::string plain = argc > 3 ? argv[3] : besideThisProgram(argv[0], "zq410_plain_window");

    // Alternating, each round in the other order, so that a change of machine load falls on both.
    std::vector<Run> programRuns;
    std::vector<Run> plainRuns;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs the program then the plain window, round 1 the reverse, and so on.
            const bool programNow = (i + k) % 2 == 0;
            const std::string &path = programNow ? program : plain;
            Run r;
            if (!runOnce(path, r)) {
                std::fprintf(stderr, "run %d of %s failed\n", i + 1, path.c_str());
                return 1;
            }
            (programNow ? programRuns : plainRuns).push_back(r);
        }
    }
    const Summary ours = summarise(programRuns);
    const Summary yardstick = summarise(plainRuns);
    std::printf("start-up to shown main window, %d runs each, alternating (offscreen)\n", runs);
    std::printf("%-14s %8s %8s %8s   %8s %8s\n", "", "min ms", "median", "max", "peak MB", "max");
    printRow("zq410", ours);
    printRow("plain window", yardstick);
    // A ratio above 1 means the program is slower, or larger, than the yardstick window.
    const double timeRatio = ours.medianMs / yardstick.medianMs;
    const double memoryRatio = ours.medianMb / yardstick.medianMb;
    std::printf("ratio of the medians: time %.2f (goal at most %.2f), memory %.2f (goal at most %.2f): %s\n",
                timeRatio, TimeRatioGoal, memoryRatio, MemoryRatioGoal,
                timeRatio <= TimeRatioGoal && memoryRatio <= MemoryRatioGoal ? "met" : "NOT met");
    // Exits 0 even when the goals are not met; the verdict is only in the printed line.
    return 0;
}
