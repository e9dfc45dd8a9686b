// Runs programs as child processes and reports their times and peak
// resident memory (ru_maxrss of each child, from wait4), as "key=value"
// lines on standard output.
//
//   proc_bench startup [--runs N] [--warmup W] [--platform P] YARDSTICK PROBE...
//     Runs the start-up probes in turn (the order reversed every other
//     round), N measured rounds after W unmeasured ones, on the Qt platform
//     P (QT_QPA_PLATFORM of the children; offscreen when not given). The
//     start-up time of a run is from just before the fork to the probe's
//     "idle" mark on the same monotonic clock. Medians are reported per
//     probe, and for each probe after the first its ratios to the first.
//
//   proc_bench command [--runs N] [--warmup W] [--cpu C] -- PROGRAM ARGS...
//     Runs PROGRAM N times (after W unmeasured runs), its standard output
//     to /dev/null, pinned to CPU C when given (as taskset -c C would), and
//     reports the wall time, the processor time and the peak memory. Every
//     run must end with status 0.
//
// Exit status 0 when everything ran, 1 when a child failed, 2 for a refused
// command line.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Applies to each poll wait, not to the whole run: a child that keeps writing within every 60 s
// window is never killed. Only runs that capture marks are watched.
constexpr int kTimeoutMs = 60000;

// The same clock the probes use for their marks, so a child's mark minus startNs is a real
// interval.
long long monotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

std::string fixed(double v, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

// Accepts only a string that is a number from start to end: "12x", "" and "+5" are refused, "-3"
// is accepted.
std::optional<long long> parseWhole(const std::string& s)
{
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Sorts a copy; an empty vector gives 0. With an even count the two middle values are averaged:
// {1, 3, 5, 8} gives (3 + 5) / 2 = 4.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Run {
    int status = -1;
    long long startNs = 0;
    long long endNs = 0;                  // child reaped
    std::map<std::string, long long> marks;  // from the child's output
    long maxRssKb = 0;
    double cpuMs = 0;
};

double ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; }

// Runs `argv` with `env` added to the environment. With `captureMarks` the
// child's standard output is read as "name nanoseconds" lines; otherwise it
// goes to /dev/null. The child's standard error is kept only when
// `keepStderr`.
std::optional<Run> runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                            bool captureMarks, bool keepStderr, std::optional<int> cpu)
{
    // The pipe exists only when marks are read; otherwise both ends stay -1 and are never used.
    int pipeFd[2] = {-1, -1};
    if (captureMarks && pipe(pipeFd) != 0) {
        std::perror("proc_bench: pipe");
        return std::nullopt;
    }
    // The pointers point into `argv`'s strings, which outlive the exec; execv needs the closing
    // null.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Run run;
    // Taken just before fork, so the cost of fork and exec counts in the measured time.
    run.startNs = monotonicNanoseconds();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("proc_bench: fork");
        return std::nullopt;
    }
    if (pid == 0) {
        // Set in the child only, so the parent's environment stays as it was; each entry is added
        // or replaces a variable before exec.
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        if (cpu) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(*cpu, &set);
            // A failed pinning ends the child with 126, which the parent then reports as a nonzero
            // status.
            if (sched_setaffinity(0, sizeof set, &set) != 0)
                _exit(126);
        }
        const int null = open("/dev/null", O_WRONLY);
        if (captureMarks) {
            // The write end becomes standard output and both original descriptors are closed, so
            // the parent's read sees end-of-file once the child's standard output is closed.
            dup2(pipeFd[1], 1);
            close(pipeFd[0]);
            close(pipeFd[1]);
        } else {
            dup2(null, 1);
        }
        if (!keepStderr)
            dup2(null, 2);
        close(null);
        // execv does not search PATH, so the first argument must be a path; an exec failure ends
        // the child with 127.
        execv(args[0], args.data());
        _exit(127);
    }

    bool timedOut = false;
    if (captureMarks) {
        // The parent must drop its own write end, or read would never return 0.
        close(pipeFd[1]);
        std::string out;
        char buf[4096];
        for (;;) {
            pollfd p{pipeFd[0], POLLIN, 0};
            const int ready = poll(&p, 1, kTimeoutMs);
            // No output for kTimeoutMs: the child is killed, the loop ends, and the run fails once
            // the child has been reaped.
            if (ready == 0) {
                timedOut = true;
                kill(pid, SIGKILL);
                break;
            }
            if (ready < 0 && errno == EINTR)
                continue;
            const ssize_t got = read(pipeFd[0], buf, sizeof buf);
            if (got < 0 && errno == EINTR)
                continue;
            // 0 is end-of-file; any other error also ends the reading.
            if (got <= 0)
                break;
            out.append(buf, static_cast<std::size_t>(got));
        }
        close(pipeFd[0]);
        // Each line is split at its first space: "idle 123456789" sets marks["idle"]. Lines
        // without a space, or whose remainder is not a whole number ("painted 12 x"), are skipped.
        // A repeated name keeps its last value, and a last line with no newline still counts.
        std::size_t pos = 0;
        while (pos < out.size()) {
            std::size_t nl = out.find('\n', pos);
            if (nl == std::string::npos)
                nl = out.size();
            const std::string line = out.substr(pos, nl - pos);
            pos = nl + 1;
            const std::size_t sp = line.find(' ');
            if (sp == std::string::npos)
                continue;
            if (const auto v = parseWhole(line.substr(sp + 1)))
                run.marks[line.substr(0, sp)] = *v;
        }
    }

    int status = 0;
    rusage ru{};
    // Retried on EINTR; wait4 also fills the child's resource usage, whose ru_maxrss Linux gives
    // in kilobytes.
    while (wait4(pid, &status, 0, &ru) < 0) {
        if (errno != EINTR) {
            std::perror("proc_bench: wait4");
            return std::nullopt;
        }
    }
    run.endNs = monotonicNanoseconds();
    if (timedOut) {
        std::cerr << "proc_bench: " << argv[0] << " n'a pas fini dans le temps imparti\n";
        return std::nullopt;
    }
    // A killed child gets 128 plus the signal, e.g. 137 for SIGKILL (9), so it is never taken for
    // a success.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.maxRssKb = ru.ru_maxrss;
    run.cpuMs = ms(ru.ru_utime) + ms(ru.ru_stime);
    // Any nonzero status fails the run, and both callers then stop with status 1.
    if (run.status != 0) {
        std::cerr << "proc_bench: " << argv[0] << " s'est termin\xC3\xA9 avec le statut " << run.status << "\n";
        return std::nullopt;
    }
    return run;
}

struct Options {
    int runs = 20;
    int warmup = 2;
    std::string platform = "offscreen";
    std::optional<int> cpu;
    std::vector<std::string> rest;
};

// Reads from argv[first]. "--" takes every later word as it stands, an unknown "--" word refuses
// the whole line, and any other word is positional.
std::optional<Options> parse(int argc, char** argv, int first)
{
    Options o;
    for (int i = first; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next word as the option's value, moving `i` past it.
        auto value = [&]() -> std::optional<long long> {
            if (i + 1 >= argc)
                return std::nullopt;
            return parseWhole(argv[++i]);
        };
        if (a == "--") {
            for (++i; i < argc; ++i)
                o.rest.emplace_back(argv[i]);
            break;
        }
        if (a == "--runs" || a == "--warmup" || a == "--cpu") {
            const auto v = value();
            // Values must lie in 0..100000 and --runs cannot be 0, so the later min_element and
            // max_element calls always see at least one measured value.
            if (!v || *v < 0 || *v > 100000 || (a == "--runs" && *v == 0))
                return std::nullopt;
            if (a == "--runs")
                o.runs = static_cast<int>(*v);
            else if (a == "--warmup")
                o.warmup = static_cast<int>(*v);
            else
                o.cpu = static_cast<int>(*v);
        } else if (a == "--platform") {
            if (i + 1 >= argc)
                return std::nullopt;
            // Accepted in both modes; --cpu is likewise accepted in startup mode, where runChild
            // gets no CPU.
            o.platform = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            o.rest.push_back(a);
        }
    }
    return o;
}

void put(const std::string& key, const std::string& value) { std::cout << key << '=' << value << '\n'; }

// "startup_probe_kardo" -> "kardo".
std::string probeName(const std::string& path)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept: "bin/startup_probe_kardo" and "startup_probe_kardo" both give "kardo".
    std::string n = path.substr(path.find_last_of('/') + 1);
    const std::string prefix = "startup_probe_";
    if (n.rfind(prefix, 0) == 0)
        n = n.substr(prefix.size());
    return n;
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int startup(const Options& o)
{
    // The first positional word is the yardstick; every ratio is taken against it.
    const std::size_t count = o.rest.size();
    if (count < 2) {
        std::cerr << "proc_bench startup: au moins deux sondes attendues (la r\xC3\xA9" "f\xC3\xA9rence d'abord)\n";
        return 2;
    }
    const std::vector<std::string> env = {"QT_QPA_PLATFORM=" + o.platform};
    // Phases of a start, between successive marks.
    const char* phases[] = {"main", "qapp", "screens", "shown", "painted", "idle"};
    // Each vector is indexed by the probe's position in `rest`, not by its place in a round.
    std::vector<std::vector<double>> startMs(count), rssKb(count), totalMs(count);
    std::vector<std::map<std::string, std::vector<double>>> phaseMs(count), memoryKb(count);

    // Warm-up rounds still run every probe and fail on a missing "idle" mark; their figures are
    // dropped.
    for (int round = 0; round < o.warmup + o.runs; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            // Every probe in turn, the order reversed every other round.
            const std::size_t which = round % 2 == 0 ? k : count - 1 - k;
            const std::string& probe = o.rest[which];
            // Standard error is kept only in the first round, so a probe's messages are seen once.
            const auto run = runChild({probe}, env, true, round == 0, std::nullopt);
            if (!run)
                return 1;
            const auto idle = run->marks.find("idle");
            if (idle == run->marks.end()) {
                std::cerr << "proc_bench: la sonde " << probe
                          << " n'a pas atteint l'attente de la boucle d'\xC3\xA9v\xC3\xA9nements\n";
                return 1;
            }
            if (round < o.warmup)
                continue;
            startMs[which].push_back(static_cast<double>(idle->second - run->startNs) / 1e6);
            totalMs[which].push_back(static_cast<double>(run->endNs - run->startNs) / 1e6);
            rssKb[which].push_back(static_cast<double>(run->maxRssKb));
            // Each phase runs from the previous mark found: with main at +5 ms, no qapp mark and
            // screens at +30 ms, main counts 5 ms and screens 25 ms.
            long long prev = run->startNs;
            for (const char* p : phases) {
                const auto m = run->marks.find(p);
                if (m == run->marks.end())
                    continue;
                phaseMs[which][p].push_back(static_cast<double>(m->second - prev) / 1e6);
                prev = m->second;
            }
            // Every mark whose name ends in "_kb" is taken as a memory figure, such as those
            // reportResidentMemory writes at idle.
            for (const auto& [name, value] : run->marks)
                if (endsWith(name, "_kb"))
                    memoryKb[which][name].push_back(static_cast<double>(value));
        }
    }

    put("platform", o.platform);
    put("runs", std::to_string(o.runs));
    put("yardstick", probeName(o.rest[0]));
    for (std::size_t k = 0; k < count; ++k) {
        const std::string n = probeName(o.rest[k]);
        put(n + ".startup_ms", fixed(median(startMs[k]), 2));
        put(n + ".startup_min_ms", fixed(*std::min_element(startMs[k].begin(), startMs[k].end()), 2));
        put(n + ".startup_max_ms", fixed(*std::max_element(startMs[k].begin(), startMs[k].end()), 2));
        put(n + ".process_ms", fixed(median(totalMs[k]), 2));
        put(n + ".maxrss_kb", fixed(median(rssKb[k]), 0));
        for (const auto& [name, values] : memoryKb[k])
            put(n + ".idle_" + name, fixed(median(values), 0));
        for (const char* p : phases)
            if (!phaseMs[k][p].empty())
                put(n + ".phase." + p + "_ms", fixed(median(phaseMs[k][p]), 2));
        if (k > 0) {
            // Ratios of this probe's medians to the yardstick's; a value above 1 means slower or
            // larger.
            put(n + ".startup_ratio", fixed(median(startMs[k]) / median(startMs[0]), 3));
            put(n + ".maxrss_ratio", fixed(median(rssKb[k]) / median(rssKb[0]), 3));
        }
    }
    return 0;
}

int command(const Options& o)
{
    if (o.rest.empty()) {
        std::cerr << "proc_bench command: programme attendu apr\xC3\xA8s --\n";
        return 2;
    }
    std::vector<double> wall, cpu, rss;
    for (int r = 0; r < o.warmup + o.runs; ++r) {
        // No extra environment, standard output discarded, standard error kept, pinned when --cpu
        // was given.
        const auto run = runChild(o.rest, {}, false, true, o.cpu);
        if (!run)
            return 1;
        if (r < o.warmup)
            continue;
        // Wall time runs from just before fork to the reaping of the child.
        wall.push_back(static_cast<double>(run->endNs - run->startNs) / 1e6);
        cpu.push_back(run->cpuMs);
        rss.push_back(static_cast<double>(run->maxRssKb));
    }
    put("runs", std::to_string(o.runs));
    put("cpu", o.cpu ? std::to_string(*o.cpu) : std::string("any"));
    put("wall_ms", fixed(median(wall), 1));
    put("wall_min_ms", fixed(*std::min_element(wall.begin(), wall.end()), 1));
    put("wall_max_ms", fixed(*std::max_element(wall.begin(), wall.end()), 1));
    put("cpu_ms", fixed(median(cpu), 1));
    put("cpu_min_ms", fixed(*std::min_element(cpu.begin(), cpu.end()), 1));
    put("maxrss_kb", fixed(median(rss), 0));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const auto o = parse(argc, argv, 2);
    // An unknown mode and a refused option both print the usage and end with 2.
    if ((mode != "startup" && mode != "command") || !o) {
        std::cerr << "Usage : proc_bench startup [--runs N] [--warmup W] [--platform P] REFERENCE SONDE...\n"
                     "        proc_bench command [--runs N] [--warmup W] [--cpu C] -- PROGRAMME ARGS...\n";
        return 2;
    }
    return mode == "startup" ? startup(*o) : command(*o);
}
