/*
 * Finds and uses the tests' own CUPS PDF queue. Tools run through runProgram under LC_ALL=C with a
 * 30 s limit, so their output can be matched as English text. findPdfQueue checks the socket, the
 * tools, the scheduler and the default printer's device in turn, and stops at the first problem.
 * printed() polls the queue's directory for new PDF files and keeps the ones whose pdftotext
 * output holds the tag. The destructor deletes every file it kept.
 */
#include "support/pdf_queue.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kardo::test {

// Only the exact value "true" counts.
bool inCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

QProcessEnvironment plainEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

ProgramRun runProgram(const QString& program, const QStringList& args, const QString& directory,
                      const QProcessEnvironment& env)
{
    ProgramRun r;
    QProcess p;
    p.setProcessEnvironment(env);
    if (!directory.isEmpty())
        p.setWorkingDirectory(directory);
    p.start(program, args);
    // A program that does not start or does not end in time comes back with code -1 and no output.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString tool(const QString& program)
{
    const QString path = QStandardPaths::findExecutable(program);
    return path.isEmpty()
               ? QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : path;
}

ProgramRun runTool(const QString& program, const QStringList& args)
{
    const QString path = tool(program);
    if (path.isEmpty())
        return {};
    return runProgram(path, args);
}

bool schedulerRunning()
{
    return runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")})
        .text()
        .contains(QLatin1String("scheduler is running"));
}

PdfQueue findPdfQueue()
{
    PdfQueue q;
    // A server of the machine is never printed on: only a private socket.
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    // A socket path starts with '/'; a host name or an unset variable is refused.
    if (!server.startsWith(QLatin1Char('/'))) {
        q.problem = QStringLiteral("no print server of the tests (CUPS_SERVER does not name a socket)");
        return q;
    }
    for (const char* name : {"lpstat", "pdftotext"}) {
        if (tool(QString::fromLatin1(name)).isEmpty()) {
            q.problem = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name));
            return q;
        }
    }
    if (!schedulerRunning()) {
        q.problem = QStringLiteral("the print server of the tests is not running on %1").arg(server);
        return q;
    }
    q.printer = QPrinterInfo::defaultPrinterName();
    if (q.printer.isEmpty()) {
        q.problem = QStringLiteral("there is no default printer");
        return q;
    }
    // "device for NAME: kardo-pdf:/folder"
    const ProgramRun device = runTool(QStringLiteral("lpstat"), {QStringLiteral("-v"), q.printer});
    const QString prefix = QStringLiteral(": ") + QLatin1String(kPdfScheme);
    // For "device for pdf: kardo-pdf:/tmp/out" the prefix ": kardo-pdf:" is found and the
    // directory is "/tmp/out".
    const qsizetype at = device.text().indexOf(prefix);
    if (device.code != 0 || at < 0) {
        q.problem = QStringLiteral("the default printer %1 is not a PDF queue of the tests").arg(q.printer);
        return q;
    }
    q.directory = device.text().mid(at + prefix.size()).trimmed();
    // The printer stays filled in; only the problem tells the caller the directory is missing.
    if (!QFileInfo(q.directory).isDir())
        q.problem = QStringLiteral("the PDF directory %1 does not exist").arg(q.directory);
    return q;
}

PrintQueue::PrintQueue() : queue_(findPdfQueue()) { startJobs(); }

PrintQueue::~PrintQueue()
{
    // Only the files printed() kept are removed; other files in the queue's directory stay.
    for (const QString& path : files_.keys())
        QFile::remove(path);
}

void PrintQueue::startJobs(int earlierSeconds) { since_ = QDateTime::currentDateTime().addSecs(-earlierSeconds); }

const QHash<QString, QString>& PrintQueue::printed(const QString& tag, int count)
{
    QElapsedTimer clock;
    clock.start();
    int found = 0;
    const auto holdsTag = [&] {
        found = 0;
        for (const QString& text : files_)
            found += text.contains(tag) ? 1 : 0;
        // Recounted on each round over every file kept so far, including those kept by earlier
        // calls.
        return found >= count;
    };
    while (!holdsTag() && clock.elapsed() < 60000) {
        const QFileInfoList pdfs = QDir(queue_.directory).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo& f : pdfs) {
            // Files already read are skipped, as are those last modified more than a second before
            // the start time.
            if (files_.contains(f.filePath()) || f.lastModified() < since_.addSecs(-1))
                continue;
            // A file still being written does not read yet.
            const ProgramRun text =
                runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f.filePath(), QStringLiteral("-")});
            // A file that fails to convert or lacks the tag is not kept, and it is read again next
            // round.
            if (text.code == 0 && text.text().contains(tag))
                files_.insert(f.filePath(), text.text());
        }
        if (!holdsTag())
            QTest::qWait(200);
    }
    // Returned even when the 60 s ran out, so the caller counts the files holding the tag itself.
    return files_;
}

QStringList textLines(const QString& text)
{
    QStringList lines;
    // For "  a  b \f\nc" the result is "a b" and "c"; the empty line left by the form feed is
    // dropped.
    for (const QString& l : QString(text).replace(QLatin1Char('\f'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        const QString s = l.simplified();
        if (!s.isEmpty())
            lines << s;
    }
    return lines;
}

}  // namespace kardo::test
