#include "kit/report_pdf.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.hpp"
#include "kit/export_formats.hpp"
#include "kit/form.hpp"
#include "kit/save_chooser.hpp"
#include "pages/pdf_report.hpp"
#include "text/messages.hpp"

namespace kardo::ui {

namespace {

// Only letters, digits and commas of a text: no character that a file
// system or a shell would take for something else.
QString namePart(const QString& text)
{
    QString s = text;
    for (QChar& c : s) {
        if (!c.isLetter() && !c.isDigit() && c != QLatin1Char(','))
            c = QLatin1Char('_');
    }
    return s;
}

// The pages as a PDF file chosen in the save dialog; nothing is written
// when the dialog is cancelled or the document cannot be made.
void savePdf(Context& ctx, QWidget* parent, const std::vector<PrintedDocument>& pages, const QString& caption,
             const QString& suggestedName, const QString& title)
{
    QStringList others = exportSuffixes();
    others << QStringLiteral("png") << QStringLiteral("svg") << QStringLiteral("pdo") << QStringLiteral("log");
    others.removeAll(QStringLiteral("pdf"));
    const SaveChoice choice = chooseSaveFile(parent, ctx.messages, caption, suggestedName + QStringLiteral(".pdf"),
                                             {{QCoreApplication::translate("kardo::ui::ReportPdf", "Documents PDF (*.pdf)"), QStringLiteral("pdf")}}, 0, others);
    if (choice.cancelled())
        return;
    const std::optional<QByteArray> pdf = pages::pdfOfPages(pages, title);
    if (!pdf)
        throw DesktopError(QCoreApplication::translate("kardo::ui::ReportPdf", "Le document PDF n'a pas pu être composé : rien n'a été écrit."));
    writeWholeFile(choice.path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
}

}  // namespace

std::vector<PrintedDocument> currentResultsReport(Context& ctx, ReportOutput output,
                                                  const std::vector<std::string>& table, const Message& failure)
{
    const bool printer = output == ReportOutput::Printer;
    // After a calculation that failed the table is empty: a report with a
    // header, no rows and a total of 100 would say the contrary.
    if (!failure.empty())
        throw DesktopError(
            (printer ? QCoreApplication::translate("kardo::ui::Printing",
                                                   "Rien n'a été imprimé : le dernier calcul des poids a échoué.")
                     : QCoreApplication::translate("kardo::ui::ReportPdf", "Rien n'a été exporté : le dernier calcul des poids a échoué.")) +
            QLatin1Char('\n') + text::messageText(failure));
    // A ranking taken in hand since (a new actor, one taken back in the
    // browser) has no weights yet: the table would go out under its header.
    if (!table.empty() && !ctx.store.resultsReady)
        throw DesktopError(
            printer ? QCoreApplication::translate(
                          "kardo::ui::Printing",
                          "Rien n'a été imprimé : le tableau des résultats n'est pas celui du classement en cours ; "
                          "calculez d'abord ses poids (« Valeur de Z ... », « Afficher »).")
                    : QCoreApplication::translate("kardo::ui::ReportPdf", "Rien n'a été exporté : le tableau des résultats n'est pas celui du classement en cours ; "
                         "calculez d'abord ses poids (« Valeur de Z ... », « Afficher »)."));
    if (table.empty())
        throw DesktopError(printer ? QCoreApplication::translate(
                                         "kardo::ui::Printing", "Rien n'a été imprimé : le tableau des résultats est vide.")
                                   : QCoreApplication::translate("kardo::ui::ReportPdf", "Rien n'a été exporté : le tableau des résultats est vide."));
    return composeResultsReport(ctx.store, ctx.results.classCount, table, decimalSeparator());
}

void exportResultsReportPdf(Context& ctx, QWidget* parent, const std::vector<std::string>& table,
                            const Message& failure)
{
    // Composed first: a report that cannot be made asks for no file.
    const std::vector<PrintedDocument> pages = currentResultsReport(ctx, ReportOutput::Pdf, table, failure);
    const ProjectStore& st = ctx.store;
    const QString name = QCoreApplication::translate("kardo::ui::ReportPdf", "rapport") + QLatin1Char('-') + namePart(toQ(st.working.actorName.text())) +
                         QStringLiteral("-i") + QString::number(st.cursor.currentIteration) + QStringLiteral("-v") +
                         QString::number(st.cursor.currentVariant) + QStringLiteral("-z") +
                         namePart(toQ(Cp1252View(formatGeneral7(st.working.zValue.value(), decimalSeparator()))));
    // The document's title is page content: French, as the pages.
    savePdf(ctx, parent, pages, QCoreApplication::translate("kardo::ui::ReportPdf", "Exporter le rapport en PDF"), name, QStringLiteral("Tableau des Résultats"));
}

void exportSummaryReportPdf(Context& ctx, QWidget* parent, const std::vector<PrintedDocument>& pages)
{
    savePdf(ctx, parent, pages, QCoreApplication::translate("kardo::ui::ReportPdf", "Exporter la synthèse en PDF"), QCoreApplication::translate("kardo::ui::ReportPdf", "synthese"),
            QStringLiteral("Synthèse des acteurs"));
}

}  // namespace kardo::ui
