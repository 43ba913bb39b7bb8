// Times programs from their start to the line "first paint" on their standard output
// (bench/first_paint.h): the clock runs from just before the process is spawned to the moment
// the line is read, so it takes in the loading of the libraries, the application object, the
// windows and their first paint, but not the process's end; a line "first paint, held MS"
// has the start-up hold's MS taken off. The programs are started in turn, one at a time (each
// run waits for the last one's process to end), RUNS times each after one start each that is
// not counted (it brings the files into the page cache). Prints every start, then per program
// the median, the quartiles, the least and the most in milliseconds, and for each program
// after the first the ratio of its median to the first's.
//
//   peskomer_startup_timer RUNS PROGRAM...    (a PROGRAM with blanks: the program and its
//                                              arguments)
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int RunTimeoutMs = 20000;  // the hold of 3 s at most included

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "peskomer_startup_timer: %s\n", message.c_str());
    std::exit(2);
}

// Reads the child's output until a whole line has come; false on its end or after the timeout.
bool ReadLine(int fd, std::string& line) {
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, RunTimeoutMs) != 1 || read(fd, &c, 1) != 1) {
            return false;
        }
        line += c;
    }
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The hold's milliseconds that a line of the program reports, 0 for none; -1 for a line that is
// not a first paint.
double HeldMs(const std::string& line) {
    if (line == "first paint\n") {
        return 0;
    }
    double held = -1;
    return std::sscanf(line.c_str(), "first paint, held %lf", &held) == 1 ? held : -1;
}

// One start of `program`: milliseconds from the spawn to its line "first paint", less the
// hold it reports.
double TimeOneStart(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) {
        Fail("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = Words(program);
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (words.empty() || posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        Fail("cannot start " + program);
    }
    close(out[1]);
    posix_spawn_file_actions_destroy(&actions);
    std::string line;
    const bool painted = ReadLine(out[0], line);
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    if (!painted) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double held = painted ? HeldMs(line) : -1;
    if (held < 0) {
        Fail(program + " reported no first paint within 20 s");
    }
    return std::chrono::duration<double, std::milli>(end - start).count() - held;
}

// The value at fraction q of the sorted values, interpolated between neighbours.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Fail("usage: peskomer_startup_timer RUNS PROGRAM...");
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        Fail("RUNS must be a positive number");
    }
    const std::vector<std::string> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    for (const std::string& program : programs) {
        TimeOneStart(program);  // not counted
    }
    for (int run = 1; run <= runs; ++run) {
        std::printf("%3d", run);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            times[p].push_back(TimeOneStart(programs[p]));
            std::printf("  %8.1f", times[p].back());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    double reference = 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> sorted = times[p];
        std::sort(sorted.begin(), sorted.end());
        const double median = Quantile(sorted, 0.5);
        if (p == 0) {
            reference = median;
        }
        std::printf("%s: median %.1f ms, quartiles %.1f-%.1f, range %.1f-%.1f", programs[p].c_str(),
                    median, Quantile(sorted, 0.25), Quantile(sorted, 0.75), sorted.front(),
                    sorted.back());
        if (p > 0) {
            std::printf(", %.3f times the first", median / reference);
        }
        std::printf("\n");
    }
}
