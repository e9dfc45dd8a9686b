#pragma once
// The start-up probes: marks on the monotonic clock written to standard
// output as "NAME NANOSECONDS" lines, and the end of start-up, the first
// moment the event loop is about to wait once the watched window has been
// painted, at which the probe writes its last mark and leaves the loop.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace kardo::bench {

inline long long monotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Writes "name value" on standard output at once.
inline void report(const char* name, long long value)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::fputs(name, stdout);
    std::fputc(' ', stdout);
    std::fwrite(buf, 1, static_cast<std::size_t>(end - buf), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Writes "name nanoseconds" on standard output at once.
inline void mark(const char* name) { report(name, monotonicNanoseconds()); }

// The resident memory of the process now, by kind, from /proc/self/status:
// "rss_anon_kb", "rss_file_kb" and "rss_shmem_kb" lines.
inline void reportResidentMemory()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return;
    char line[256];
    const struct {
        const char* field;
        const char* name;
    } kinds[] = {{"RssAnon:", "rss_anon_kb"}, {"RssFile:", "rss_file_kb"}, {"RssShmem:", "rss_shmem_kb"}};
    while (std::fgets(line, sizeof line, f) != nullptr) {
        for (const auto& k : kinds) {
            const std::size_t n = std::strlen(k.field);
            if (std::strncmp(line, k.field, n) != 0)
                continue;
            const char* p = line + n;
            while (*p == ' ' || *p == '\t')
                ++p;
            long long v = 0;
            const char* end = p + std::strlen(p);
            if (std::from_chars(p, end, v).ec == std::errc())
                report(k.name, v);
        }
    }
    std::fclose(f);
}

class IdleProbe : public QObject {
public:
    // Watches `window`; install before the window is shown.
    explicit IdleProbe(QWidget* window) : window_(window)
    {
        window_->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { maybeIdle(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            mark("painted");
        }
        return false;
    }

private:
    void maybeIdle()
    {
        if (!painted_ || done_)
            return;
        done_ = true;
        mark("idle");
        reportResidentMemory();
        // Leaves the loop without closing any window.
        QCoreApplication::exit(0);
    }

    QWidget* window_;
    bool painted_ = false;
    bool done_ = false;
};

}  // namespace kardo::bench
