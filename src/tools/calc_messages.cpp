/*
 * Builds the French messages of pondo-calc and the captions of its help. Each text is looked up in
 * Qt's translations under the context "kardo::Calc", then withValues puts the given values into
 * its %1 to %9 markers. Because the values are numbered, a translation may reorder them. Quoting,
 * the joining of lists and the names of formats are built from these same two steps. The table of
 * help captions is checked at compile time against the export formats.
 */
#include "calc_messages.hpp"

#include <QCoreApplication>
#include <QString>

namespace kardo {
namespace {

// `text` between the quotation marks of the language.
std::string quoted(std::string_view text) { return withValues(calcTranslate("kardo::Calc", "« %1 »"), {text}); }

}  // namespace

// Returns the translation of `french` found by Qt's installed translators, converted with
// toStdString (UTF-8).
std::string calcTranslate(const char* context, const char* french)
{
    return QCoreApplication::translate(context, french).toStdString();
}

// The plural form: Qt uses `n` to choose among the translation's forms, and `disambiguation` tells
// apart identical French sources.
std::string calcTranslate(const char* context, const char* french, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, french, disambiguation, n).toStdString();
}

// Only one digit after % makes a marker, so "%10" is read as %1 followed by '0'. A lone %, or a
// marker with no matching value, is copied as is. Values are inserted once and not scanned again,
// so a % inside a value stays literal. Example: "%2 et %1" with {"a", "b"} gives "b et a".
std::string withValues(const std::string& text, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out += values.begin()[index];
                // Skips the digit so it is not copied after the value.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string messagePrefix() { return calcTranslate("kardo::Calc", "pondo-calc : "); }

std::string standardInputName() { return calcTranslate("kardo::Calc", "(entrée standard)"); }

std::string zRefusalMessage(const ZRefusal& refusal, std::string_view option)
{
    // Every message below shows the refused text between the language's quotation marks.
    const std::string value = quoted(refusal.text);
    // Unreadable and BelowOne share one message. The range problems name the option as the user
    // typed it. None, and any value not listed, fall through to the generic refusal after the
    // switch.
    switch (refusal.problem) {
    case ZProblem::None:
        break;
    case ZProblem::Unreadable:
    case ZProblem::BelowOne:
        return withValues(calcTranslate("kardo::Calc", "Z doit être un nombre d'au moins 1 : %1"), {value});
    case ZProblem::TooLarge:
        return withValues(calcTranslate("kardo::Calc", "Z est trop grand : %1"), {value});
    case ZProblem::RangeSyntax:
        return withValues(calcTranslate("kardo::Calc", "%1 attend BAS:HAUT:PAS (par exemple 2:10:0,5) : %2"), {option, value});
    case ZProblem::RangeTooPrecise:
        return withValues(calcTranslate("kardo::Calc", "%1 : nombre trop long pour être parcouru exactement : %2"), {option, value});
    case ZProblem::StepNotPositive:
        return withValues(calcTranslate("kardo::Calc", "%1 : le pas doit être positif : %2"), {option, value});
    case ZProblem::HighBelowLow:
        return withValues(calcTranslate("kardo::Calc", "%1 : la borne haute est inférieure à la borne basse : %2"), {option, value});
    case ZProblem::TooManyValues:
        // The limit is written by std::to_string, so it uses plain decimal digits with no regional
        // separator.
        return withValues(calcTranslate("kardo::Calc", "%1 donnerait plus de %2 valeurs de Z : %3"), {option, std::to_string(kMaxZSweepValues), value});
    }
    return withValues(calcTranslate("kardo::Calc", "%1 : valeur refusée : %2"), {option, value});
}

// Joins every item except the last with ", ", then links that head to the last item through the
// translated "ou" or "et" pattern. For example, {"report", "csv", "csv2"} with Or gives "report,
// csv ou csv2". No items give an empty string.
std::string listJoined(const std::vector<std::string>& items, ListEnd end)
{
    if (items.empty())
        return {};
    std::string head;
    for (std::size_t k = 0; k + 1 < items.size(); ++k) {
        if (k > 0)
            head += ", ";
        head += items[k];
    }
    // Checked after the loop: with one item the loop builds nothing and the item is returned
    // alone.
    if (items.size() == 1)
        return items[0];
    const std::string pattern =
        end == ListEnd::Or ? calcTranslate("kardo::Calc", "%1 ou %2") : calcTranslate("kardo::Calc", "%1 et %2");
    return withValues(pattern, {head, items.back()});
}

std::vector<std::string> formatNames()
{
    // The report comes first, then each export format in the order of kExportFormats;
    // unknownFormatMessage lists them in this order.
    std::vector<std::string> names{kReportFormatName};
    for (const ExportFormatInfo& f : kExportFormats)
        names.emplace_back(f.id);
    return names;
}

namespace {
// The captions of the help, by the name of the format in its description;
// a format without one is shown by its name.
struct FormatCaption {
    std::string_view id;
    const char* caption;
};
// QT_TRANSLATE_NOOP only marks these texts for extraction. They are translated later by
// formatCaption under the same context.
constexpr FormatCaption kFormatCaptions[] = {
    {"csv", QT_TRANSLATE_NOOP("kardo::Calc", "csv (virgule, point décimal)")},
    {"csv2", QT_TRANSLATE_NOOP("kardo::Calc", "csv2 (point-virgule, virgule décimale)")},
    {"xmcda", QT_TRANSLATE_NOOP("kardo::Calc", "xmcda (XMCDA 3)")},
};

// Evaluated at compile time, so a caption whose id names no format of kExportFormats stops the
// build.
constexpr bool captionsNameFormats()
{
    for (const FormatCaption& c : kFormatCaptions)
        if (exportFormatNamed(c.id) == nullptr)
            return false;
    return true;
}
static_assert(captionsNameFormats(), "every caption of an export format names a format of kExportFormats");
}  // namespace

// A linear search by id. A format without a caption is shown by its id, untranslated.
std::string formatCaption(const ExportFormatInfo& format)
{
    for (const FormatCaption& c : kFormatCaptions)
        if (c.id == format.id)
            return calcTranslate("kardo::Calc", c.caption);
    return std::string(format.id);
}

std::string reportFormatCaption()
{
    return calcTranslate("kardo::Calc", "report (par défaut : les tableaux de Pondois.log)");
}

std::string unknownFormatMessage(std::string_view name)
{
    // The accepted names are joined with "ou", followed by the refused name between quotation
    // marks.
    return withValues(calcTranslate("kardo::Calc", "--format vaut %1 : %2"),
                      {listJoined(formatNames(), ListEnd::Or), quoted(name)});
}

std::string summaryRefusedInFormatMessage(const ExportFormatInfo& format)
{
    return withValues(calcTranslate("kardo::Calc", "--summary ne s'écrit pas au format %1"), {format.id});
}

std::string fileOnlyOptionMessage(std::string_view option)
{
    return withValues(calcTranslate("kardo::Calc", "%1 ne s'emploie qu'avec un fichier de projet"), {option});
}

std::string standardInputUnreadableMessage() { return calcTranslate("kardo::Calc", "Impossible de lire l'entrée standard."); }

std::string standardInputTooLargeMessage()
{
    return calcTranslate("kardo::Calc", "L'entrée standard est trop grande pour être un fichier de projet.");
}

std::string outputFailedMessage(OutputKind kind)
{
    // Help and Version each get their own message. Results, and any other value, get the message
    // about incomplete results.
    switch (kind) {
    case OutputKind::Help:
        return calcTranslate("kardo::Calc", "écriture impossible sur la sortie standard (disque plein ou sortie "
                                             "fermée) ; l'aide n'a pas pu être écrite");
    case OutputKind::Version:
        return calcTranslate("kardo::Calc", "écriture impossible sur la sortie standard (disque plein ou sortie "
                                             "fermée) ; la version n'a pas pu être écrite");
    case OutputKind::Results:
        break;
    }
    return calcTranslate("kardo::Calc", "écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; les "
                                         "résultats sont incomplets");
}

std::string variantFailedMessage(std::int64_t actor, std::string_view actorName, std::int64_t iteration,
                                 std::int64_t variant, std::string_view z, std::string_view reason)
{
    const std::string a = std::to_string(actor);
    const std::string i = std::to_string(iteration);
    const std::string v = std::to_string(variant);
    // The Z clause appears only when `z` is not empty. With the clause, the reason moves from %5
    // to %6.
    if (z.empty())
        return withValues(calcTranslate("kardo::Calc", "acteur %1 « %2 », itération %3, variante %4 : calcul "
                                                       "impossible : %5"),
                          {a, actorName, i, v, reason});
    return withValues(calcTranslate("kardo::Calc", "acteur %1 « %2 », itération %3, variante %4, Z = %5 : "
                                                   "calcul impossible : %6"),
                      {a, actorName, i, v, z, reason});
}

std::string variantWithoutZMessage(std::int64_t actor, std::string_view actorName, std::int64_t iteration,
                                   std::int64_t variant)
{
    return withValues(calcTranslate("kardo::Calc", "acteur %1 « %2 », itération %3, variante %4 : pas de Z "
                                                   "enregistré, variante laissée de côté"),
                      {std::to_string(actor), actorName, std::to_string(iteration), std::to_string(variant)});
}

std::string noRecordedZMessage()
{
    return calcTranslate("kardo::Calc", "aucune variante du fichier n'a de Z enregistré : donnez --z ou --z-range");
}

std::string internalErrorMessage(std::string_view detail)
{
    return withValues(calcTranslate("kardo::Calc", "erreur interne, les résultats sont incomplets : %1"), {detail});
}

}  // namespace kardo
