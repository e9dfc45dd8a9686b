// Opening the largest project the store can hold (see largest_project.hpp)
// on the real screens, offscreen: "&Ouvrir", the file chosen, "Continuer".
//
//   BM_OpenContinue      only the click on "Continuer" of the open dialog
//                        (OpenProjectDialog::onLoad): the file read,
//                        the project replaced, the screens refilled.
//   BM_OpenUntilIdle     "&Ouvrir" through "Continuer" and the event loop
//                        run until it would wait (the browser painted).
//   BM_ReadProjectFile   the reader alone, into a second store.
//   BM_ScanFileIntegers  the reader's floor: the same file read whole and
//                        every run of digits in it turned into an integer.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/MainMenuWindow.hpp"
#include "shell/application.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/project_file.hpp"
#include "driver/driver.hpp"
#include "files/OpenProjectDialog.hpp"
#include "largest_project.hpp"

namespace {

const QString kFileName = QStringLiteral("grand.pdo");

// Message boxes would stop the benchmark: they are counted instead, and a
// run that met one is reported as failed.

// The program with the largest project written in a fresh working directory.
struct Program {
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    kardo::driver::RecordingSink sink;
    std::unique_ptr<kardo::ui::KardoApplication> app;

    Program()
    {
        QDir::setCurrent(dir.path());
        kardo::bench::writeLargestProject(std::filesystem::path(QFile::encodeName(kFileName).toStdString()));
        app = std::make_unique<kardo::ui::KardoApplication>(&sink);
        app->start();
    }
    ~Program()
    {
        app.reset();
        QDir::setCurrent(oldDir);
    }
    const kardo::ui::ScreenTable& screens() const { return app->screens(); }
    QPushButton* continuer() const
    {
        return screens().openDialog->findChild<QPushButton*>(QStringLiteral("Button2"));
    }
    // "&Ouvrir" and the file chosen in the file list.
    void openDialog() const
    {
        screens().menu->onOpen();
        screens().openDialog->chooseFile(kFileName);
    }
    // Empty when the load went through, else what went wrong.
    std::string failure() const
    {
        if (!sink.all.isEmpty())
            return "message: " + sink.all.last().toStdString();
        const kardo::ProjectStore& s = app->context().store;
        if (s.criteriaCount != kardo::kMaxCriteria || s.actorCount != kardo::kMaxActors)
            return "the project was not loaded whole";
        if (!screens().browser->isVisible() || screens().openDialog->isVisible())
            return "the browser is not shown in place of the open dialog";
        return {};
    }
};

std::unique_ptr<Program> program;

Program& theProgram()
{
    if (!program)
        program = std::make_unique<Program>();
    return *program;
}

// Runs the event loop until it is about to wait for new events.
void runUntilIdle()
{
    QEventLoop loop;
    const auto c = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                    &loop, [&loop] { loop.quit(); });
    loop.exec();
    QObject::disconnect(c);
}

void BM_OpenContinue(benchmark::State& state)
{
    Program& p = theProgram();
    QPushButton* continuer = p.continuer();
    for (auto _ : state) {
        state.PauseTiming();
        p.openDialog();
        runUntilIdle();
        state.ResumeTiming();

        continuer->click();

        state.PauseTiming();
        if (const std::string f = p.failure(); !f.empty()) {
            state.SkipWithError(f.c_str());
            break;
        }
        runUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenContinue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenUntilIdle(benchmark::State& state)
{
    Program& p = theProgram();
    QPushButton* continuer = p.continuer();
    for (auto _ : state) {
        p.openDialog();
        continuer->click();
        runUntilIdle();
        state.PauseTiming();
        if (const std::string f = p.failure(); !f.empty()) {
            state.SkipWithError(f.c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenUntilIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadProjectFile(benchmark::State& state)
{
    theProgram();
    auto live = std::make_unique<kardo::ProjectStore>();
    auto staging = std::make_unique<kardo::ProjectStore>();
    const std::filesystem::path path(QFile::encodeName(kFileName).toStdString());
    for (auto _ : state) {
        auto names = kardo::readProjectFile(path, *live, *staging);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanFileIntegers(benchmark::State& state)
{
    theProgram();
    const std::string path = QFile::encodeName(kFileName).toStdString();
    std::string bytes;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("the project file cannot be opened");
            break;
        }
        struct stat st {};
        ::fstat(fd, &st);
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t used = 0;
        while (used < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
            if (n <= 0)
                break;
            used += static_cast<std::size_t>(n);
        }
        ::close(fd);
        std::uint64_t sum = 0;
        std::int64_t count = 0;
        std::uint32_t value = 0;
        bool inNumber = false;
        for (std::size_t i = 0; i < used; ++i) {
            const auto d = static_cast<unsigned>(static_cast<unsigned char>(bytes[i]) - '0');
            if (d <= 9) {
                value = value * 10 + d;
                inNumber = true;
            } else if (inNumber) {
                sum += value;
                ++count;
                value = 0;
                inNumber = false;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_ScanFileIntegers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // The screens run on the offscreen platform unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
