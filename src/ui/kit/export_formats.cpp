/*
 * Turns export values into interface text: format captions and file-dialog filters, the message
 * for a refused Z value, and the notice of variants left out. Captions are looked up by format id
 * in a fixed table that is checked at compile time against the format description. When no caption
 * is found, the bare id is used. Every message is translated under the ExportDialog context that
 * QT_TRANSLATE_NOOP marks.
 */
#include "kit/export_formats.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "kit/text_conversion.hpp"

namespace kardo::ui {

namespace {
// Reads the text with its explicit length, so the view need not end in a null character.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The captions, by the name of the format in its description. They are the
// only words the screens add to a format; everything else comes from the
// description.
struct FormatCaption {
    std::string_view id;
    const char* caption;
};
// A format missing from this table still gets a caption: its id alone.
constexpr FormatCaption kCaptions[] = {
    {"csv", QT_TRANSLATE_NOOP("kardo::ui::ExportDialog", "csv (virgule, point décimal)")},
    {"csv2", QT_TRANSLATE_NOOP("kardo::ui::ExportDialog", "csv2 (point-virgule, virgule décimale)")},
    {"tsv", QT_TRANSLATE_NOOP("kardo::ui::ExportDialog", "tsv (tabulation)")},
    {"json", QT_TRANSLATE_NOOP("kardo::ui::ExportDialog", "json")},
    {"xmcda", QT_TRANSLATE_NOOP("kardo::ui::ExportDialog", "xmcda (XMCDA v3)")},
};

// Every caption names a format of the description.
constexpr bool captionsNameFormats()
{
    // Evaluated at compile time: a caption whose id exportFormatNamed does not know stops the
    // build.
    for (const FormatCaption& c : kCaptions)
        if (exportFormatNamed(c.id) == nullptr)
            return false;
    return true;
}
static_assert(captionsNameFormats(), "every caption of an export format names a format of kExportFormats");
}  // namespace

// Builds the message for a refused Z: the typed text, quoted, inside the sentence for its problem.
QString zRefusalText(const ZRefusal& refusal)
{
    // The value as typed, between the quotation marks of the language.
    const QString value = QCoreApplication::translate("kardo::ui::ExportDialog", "« %1 »").arg(
        QString::fromUtf8(refusal.text.data(), static_cast<qsizetype>(refusal.text.size())));
    // Unreadable and BelowOne share one message. None, and any value outside the enumeration,
    // reach the generic refusal after the switch.
    switch (refusal.problem) {
    case ZProblem::None:
        break;
    case ZProblem::Unreadable:
    case ZProblem::BelowOne:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "Z doit être un nombre d'au moins 1 : %1").arg(value);
    case ZProblem::TooLarge:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "Z est trop grand : %1").arg(value);
    case ZProblem::RangeSyntax:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "L'intervalle de Z demande une borne basse, une borne haute et un pas : %1")
            .arg(value);
    case ZProblem::RangeTooPrecise:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "Nombre trop long pour parcourir l'intervalle de Z exactement : %1").arg(value);
    case ZProblem::StepNotPositive:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "Le pas de Z doit être positif : %1").arg(value);
    case ZProblem::HighBelowLow:
        return QCoreApplication::translate("kardo::ui::ExportDialog", "La borne haute de Z est inférieure à la borne basse : %1").arg(value);
    case ZProblem::TooManyValues:
        // The limit fills %1 and the typed value fills %2.
        return QCoreApplication::translate("kardo::ui::ExportDialog", "L'intervalle de Z donnerait plus de %1 valeurs : %2")
            .arg(static_cast<qulonglong>(kMaxZSweepValues))
            .arg(value);
    }
    return QCoreApplication::translate("kardo::ui::ExportDialog", "Valeur de Z refusée : %1").arg(value);
}

// Names at most the first four variants by actor, iteration and variant, then counts the rest. An
// empty list gives an empty string.
QString variantsLeftOutText(const std::vector<VariantName>& missing)
{
    if (missing.empty())
        return {};
    constexpr std::size_t kNamed = 4;
    QStringList names;
    for (std::size_t k = 0; k < missing.size() && k < kNamed; ++k) {
        const VariantName& v = missing[k];
        names << QCoreApplication::translate("kardo::ui::ExportDialog", "%1 (itération %2, variante %3)")
                     .arg(toQ(v.actorName))
                     .arg(v.iteration)
                     .arg(v.variant);
    }
    QString list = names.join(QStringLiteral(", "));
    // Example: seven missing variants give four named and more = 3, hence "… et 3 autres". Four or
    // fewer give more = 0 and no tail.
    const std::size_t more = missing.size() - std::min(missing.size(), kNamed);
    if (more == 1)
        list = QCoreApplication::translate("kardo::ui::ExportDialog", "%1 et 1 autre").arg(list);
    else if (more > 1)
        list = QCoreApplication::translate("kardo::ui::ExportDialog", "%1 et %2 autres").arg(list).arg(static_cast<qulonglong>(more));
    // The singular or plural wording follows the whole count, not the number named.
    return missing.size() == 1 ? QCoreApplication::translate("kardo::ui::ExportDialog", "Sans Z enregistré, laissée de côté : %1").arg(list)
                               : QCoreApplication::translate("kardo::ui::ExportDialog", "Sans Z enregistré, laissées de côté : %1").arg(list);
}

// Returns the translated caption for the format's id, or the id itself when the table has none.
QString exportFormatCaption(const ExportFormatInfo& format)
{
    for (const FormatCaption& c : kCaptions)
        if (c.id == format.id)
            return QCoreApplication::translate("kardo::ui::ExportDialog", c.caption);
    return latin1(format.id);
}

// The filter is the caption followed by "(*.x)", where x is the format's suffix, and it is paired
// with that suffix.
SaveKind exportSaveKind(const ExportFormatInfo& format)
{
    const QString suffix = latin1(format.suffix);
    return {exportFormatCaption(format) + QStringLiteral(" (*.") + suffix + QLatin1Char(')'), suffix};
}

// Gives each suffix once, in the order the formats first give it, so formats that share a suffix
// add it a single time.
QStringList exportSuffixes()
{
    QStringList out;
    for (const ExportFormatInfo& f : kExportFormats) {
        const QString suffix = latin1(f.suffix);
        if (!out.contains(suffix))
            out << suffix;
    }
    return out;
}

}  // namespace kardo::ui
