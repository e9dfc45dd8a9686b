#pragma once
// The CUPS queue that writes each print job as a PDF file, as the printing
// tests use it: the tests' own print server (started by ctest and reached
// through CUPS_SERVER, never the machine's), its default queue and the
// files it writes read back as text.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kardo::test {

// True when the tests run in CI (CI=true): what the machine lacks is then a
// failure, not a reason to skip.
bool inCi();

// The outcome of a program: its exit code (-1 when it could not start,
// crashed or did not end within 30 s) and what it wrote.
struct ProgramRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
    QString text() const { return QString::fromUtf8(out); }
};

// The environment of this process with LC_ALL=C.
QProcessEnvironment plainEnvironment();

// Runs `program` (a path) with `args` in `directory` (the current one when
// empty), in `env` (plainEnvironment() when none is given), for 30 s at most.
ProgramRun runProgram(const QString& program, const QStringList& args, const QString& directory = QString(),
                      const QProcessEnvironment& env = plainEnvironment());

// A program of the system by name, also where only root's PATH looks; empty
// when it is not installed.
QString tool(const QString& program);

// The program of the system `program` (see tool()) run with `args`; code -1
// when it is not installed.
ProgramRun runTool(const QString& program, const QStringList& args);

// Whether lpstat reports the CUPS scheduler running.
bool schedulerRunning();

// The device URI scheme of the tests' PDF queues: the backend writes each
// job into the folder after the colon ("kardo-pdf:/folder").
inline constexpr const char* kPdfScheme = "kardo-pdf:";

// The default printer of the tests' own print server when it is a PDF
// queue ready to print, and the directory it writes to; `problem` says
// otherwise. Never a printer of the machine: without CUPS_SERVER naming a
// socket the tests would print on it.
struct PdfQueue {
    QString printer;
    QString directory;
    QString problem;
};

PdfQueue findPdfQueue();

// One printing test's use of the PDF queue: the queue (REQUIRE_PRINT_QUEUE
// skips the test, or fails it in CI, when there is none), the moment from
// which its jobs count, and the PDF files it printed with their text
// (pdftotext -layout), by path, removed when the test ends.
class PrintQueue {
public:
    PrintQueue();
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;
    ~PrintQueue();

    // Why there is no queue to print on; empty when there is one.
    const QString& problem() const { return queue_.problem; }
    const QString& printer() const { return queue_.printer; }
    // The jobs count from now (from `earlierSeconds` before now).
    void startJobs(int earlierSeconds = 0);
    // Waits (60 s at most) until `count` PDF files written since
    // startJobs hold `tag` in their text; every file printed so far, by path.
    const QHash<QString, QString>& printed(const QString& tag, int count = 1);

private:
    PdfQueue queue_;
    QDateTime since_;
    QHash<QString, QString> files_;
};

// The non-blank lines of a text, form feeds taken as line ends and runs of
// blanks made one.
QStringList textLines(const QString& text);

}  // namespace kardo::test

// What a test needs from the machine and does not find (`problem` not
// empty): skipped on a developer's machine, a failure in CI.
#define REQUIRE_MACHINE(problem)                                                                    \
    do {                                                                                            \
        const QString why_ = (problem);                                                             \
        if (!why_.isEmpty()) {                                                                      \
            if (::kardo::test::inCi())                                                              \
                QFAIL(qPrintable(why_));                                                            \
            QSKIP(qPrintable(why_ + QStringLiteral(" (ctest starts the print server: tests/print)")));  \
        }                                                                                           \
    } while (false)

// The print queue of a printing test, as `name`: the test goes no further
// without one.
#define REQUIRE_PRINT_QUEUE(name)         \
    ::kardo::test::PrintQueue name;       \
    REQUIRE_MACHINE(name.problem())
