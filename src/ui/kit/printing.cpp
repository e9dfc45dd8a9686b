#include "kit/printing.hpp"

#include <QCoreApplication>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>
#include <utility>
#include <vector>

#include "kit/form.hpp"
#include "core/errors.hpp"
#include "core/print_layout.hpp"
#include "kit/report_pdf.hpp"
#include "pages/page_painter.hpp"

namespace kardo::ui {

namespace {

PrinterLookup& lookupSlot()
{
    static PrinterLookup lookup;
    return lookup;
}

QString printerName()
{
    const PrinterLookup& lookup = lookupSlot();
    return lookup ? lookup() : QPrinterInfo::defaultPrinterName();
}

[[noreturn]] void fail(const QString& text) { throw DesktopError(text); }

// What Qt does not tell of a CUPS queue: whether it accepts jobs, and
// whether the job sent when a document ends was taken. The library is
// loaded at run time, so that neither building nor running needs CUPS.
class Cups {
public:
    static Cups& instance()
    {
        static Cups cups;
        return cups;
    }

    // False only when the queue is known and refuses jobs.
    bool acceptsJobs(const QString& printer)
    {
        if (getNamedDest_ == nullptr)
            return true;
        // A queue name may carry an instance after a slash.
        const QStringList parts = printer.split(QLatin1Char('/'));
        const QByteArray name = parts.value(0).toLocal8Bit();
        const QByteArray instance = parts.value(1).toLocal8Bit();
        Dest* dest = getNamedDest_(nullptr, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
        if (dest == nullptr)
            return true;
        const char* accepting = getOption_("printer-is-accepting-jobs", dest->numOptions, dest->options);
        const bool refuses = accepting != nullptr && qstrcmp(accepting, "false") == 0;
        freeDests_(1, dest);
        return !refuses;
    }

    // Status of the last request that this thread sent to CUPS.
    bool lastRequestFailed() const
    {
        constexpr int kFirstErrorStatus = 0x0400;  // IPP client and server errors
        return lastError_ != nullptr && lastError_() >= kFirstErrorStatus;
    }

private:
    struct Option {
        char* name;
        char* value;
    };
    struct Dest {
        char* name;
        char* instance;
        int isDefault;
        int numOptions;
        Option* options;
    };
    using GetNamedDest = Dest* (*)(void*, const char*, const char*);
    using GetOption = const char* (*)(const char*, int, Option*);
    using FreeDests = void (*)(int, Dest*);
    using LastError = int (*)();

    Cups() : lib_(QStringLiteral("cups"), 2)
    {
        if (!lib_.load())
            return;
        auto getNamedDest = reinterpret_cast<GetNamedDest>(lib_.resolve("cupsGetNamedDest"));
        auto getOption = reinterpret_cast<GetOption>(lib_.resolve("cupsGetOption"));
        auto freeDests = reinterpret_cast<FreeDests>(lib_.resolve("cupsFreeDests"));
        lastError_ = reinterpret_cast<LastError>(lib_.resolve("cupsLastError"));
        if (getNamedDest != nullptr && getOption != nullptr && freeDests != nullptr) {
            getNamedDest_ = getNamedDest;
            getOption_ = getOption;
            freeDests_ = freeDests;
        }
    }

    QLibrary lib_;
    GetNamedDest getNamedDest_ = nullptr;
    GetOption getOption_ = nullptr;
    FreeDests freeDests_ = nullptr;
    LastError lastError_ = nullptr;
};

// The default printer, ready to take a job; otherwise a French error.
QPrinterInfo readyPrinter()
{
    const QString name = printerName();
    if (name.isEmpty())
        fail(QCoreApplication::translate("kardo::ui::Printing", "Aucune imprimante par défaut n'est installée : impression impossible."));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        fail(QCoreApplication::translate("kardo::ui::Printing", "L'imprimante par défaut « %1 » est introuvable : impression impossible.").arg(name));
    const QPrinter::PrinterState state = info.state();
    if (state == QPrinter::Error || state == QPrinter::Aborted)
        fail(QCoreApplication::translate("kardo::ui::Printing", "L'imprimante « %1 » est arrêtée ou en erreur : impression impossible.").arg(name));
    if (!Cups::instance().acceptsJobs(info.printerName()))
        fail(QCoreApplication::translate("kardo::ui::Printing", "L'imprimante « %1 » n'accepte pas de travaux d'impression : impression impossible.")
                 .arg(name));
    return info;
}

// One job of one page: every text at its place, by its top-left corner.
void printDocument(const QPrinterInfo& info, const PrintedDocument& doc, const QString& title)
{
    const QString name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(false);  // origin at the top-left corner of the printable area
    printer.setResolution(pages::kUnitsPerInch);

    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        fail(QCoreApplication::translate("kardo::ui::Printing", "L'impression de « %1 » n'a pas pu commencer sur l'imprimante « %2 ».").arg(title, name));

    pages::paintPage(painter, doc);

    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || Cups::instance().lastRequestFailed())
        fail(QCoreApplication::translate("kardo::ui::Printing", "L'impression de « %1 » n'a pas pu se terminer : l'imprimante « %2 » n'a pas reçu le "
                          "document.")
                 .arg(title, name));
}

// Composed documents first, then one job each: a report that cannot be
// composed or whose printer is not ready sends nothing.
void printDocuments(const std::vector<PrintedDocument>& docs, const QString& title)
{
    const QPrinterInfo info = readyPrinter();
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const QString docTitle =
            docs.size() == 1 ? title : QCoreApplication::translate("kardo::ui::Printing", "%1 (Page %2)").arg(title).arg(static_cast<int>(i + 1));
        printDocument(info, docs[i], docTitle);
    }
}

}  // namespace

void setPrinterLookup(PrinterLookup lookup) { lookupSlot() = std::move(lookup); }

void printCriteriaList(Context& ctx)
{
    printDocuments(composeCriteriaList(ctx.store), QCoreApplication::translate("kardo::ui::Printing", "Liste des Critères"));
}

void printResultsReport(Context& ctx, const std::vector<std::string>& table, const Message& failure)
{
    printDocuments(currentResultsReport(ctx, ReportOutput::Printer, table, failure),
                   QCoreApplication::translate("kardo::ui::Printing", "Tableau des Résultats"));
}

void printSummaryReport(const std::vector<PrintedDocument>& pages)
{
    printDocuments(pages, QStringLiteral("Synthèse des acteurs"));
}

}  // namespace kardo::ui
