/*
 * Holds the fixed texts of the help windows, the format notice and the about box, each built on
 * its first call and kept for the rest of the run. helpLines passes the French literal through
 * QCoreApplication::translate under the context "kardo::ui::HelpTexts", then splits the result at
 * each newline, so one element is one displayed line with its spaces kept. QT_TRANSLATE_NOOP only
 * marks each literal for extraction under that same context, and the two contexts must match for a
 * translation to be found. Because every list is a function-local static, the language in force at
 * the first call is the one kept.
 */
#include "help/HelpTexts.hpp"

#include <QCoreApplication>

namespace kardo::ui::helptexts {

namespace {
// A text of this file in the language of the interface.
QString helpText(const char* french) { return QCoreApplication::translate("kardo::ui::HelpTexts", french); }
// A text of several lines, one string a line.
QStringList helpLines(const char* french) { return helpText(french).split(QLatin1Char('\n')); }
}  // namespace

// Eleven lines, with the question, ending in "?", on the first two. The literal has no final
// newline, so splitting leaves no empty last element.
const QStringList& criteriaHelp()
{
    // Initialized once, on the first call, by the language's thread-safe static initialization;
    // every later call returns the same list.
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Comment peut-on remplir  la  page  relative \n"
        "à la saisie des critères ?\n"
        "L'interrogé doit introduire chaque critère un à un\n"
        "Pour chacun des n critères, il doit saisir un intitu-\n"
        "lé, un code (5 caractères   au  maximum)  et  un \n"
        "numéro.    Ce  numéro  est  un entier q  qui varie\n"
        "de  1  à  n.  L'ordre de la saisie du numéro  n'est\n"
        "pas important, mais cette entrée ne doit pas être\n"
        "inférieure à 1 ni supérieure à n. Par la suite,  les\n"
        "critères seront rangés dans l'ordre croissant des\n"
        "numéros."));
    return lines;
}

// Ten lines, with the question on the first. Words are hyphenated across lines, so each element
// must stay exactly as split.
const QStringList& rankColumnHelp()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Comment peut-on remplir la colonne intitulée RANG ?\n"
        "L'interrogé doit regrouper les cartes correspondant  à des\n"
        "critères de même poids  de  façon  à  constituer  des  pa-\n"
        "quets d'ex aequo qui seront le plus souvent réduits à une \n"
        "seule carte. Il doit ensuite ranger ces paquets d'ex-aequo\n"
        "par ordre croissant des poids. Le rang de  chaque  critère\n"
        "est défini par la position du  paquet de  cartes   auquel  il\n"
        "appartient : le ou les critères ex aequo  les  moins  impor-\n"
        "tants reçoivent tous le Rang 1 ; le ou les critères qui vien-\n"
        "nent ensuite reçoivent tous le Rang 2, etc. (cf. exemple)."));
    return lines;
}

// Six lines introducing the example whose table rankExampleTable builds.
const QStringList& rankExampleIntroduction()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Considérons 5 critères (Cti, Ffst, Bvold,  RecE  et Ns)  re-\n"
        "groupés en trois paquets d'ex aequo : Cti, RecE puis Ffst\n"
        "puis Bvold et Ns.  L'interrogé doit ranger les paquets  par\n"
        "ordre croissant en leur associant des entiers  consécutifs.\n"
        "Puis, il doit associer à  chaque  critère  le  Rang  de  son \n"
        "paquet."));
    return lines;
}

const QStringList& rankExampleTable()
{
    // Three parts are joined here: the translated header, a rule of 101 hyphens that is made here
    // and never translated, and the five translated rows, seven lines in all. QStringList's +
    // appends the rows after the two-element head.
    static const QStringList lines =
        QStringList{helpText(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
                                               "Numéro - (Code)  Intitulé                              RANG")),
                    QString(101, QLatin1Char('-'))} +
        helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "    1 - (Cti) Coûts d'implantation                        3  \n"
        "      2 - (Ffst) Fiabilité et flexibilité  du système     1\n"
        "      3 - (Bvold) Besoins en volume de décharge   2\n"
        "      4 - (RecE) Récupération d'énergie               3\n"
        "      5 - (Ns) Nuisances                                     2 "));
    return lines;
}

// Thirteen lines, with the question on the first.
const QStringList& whiteCardHelp()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Comment peut-on remplir la colonne INTERVALLES ?\n"
        "L'interrogé doit réfléchir sur le fait que deux classes de critè-\n"
        "res  successives dans le rangement peuvent avoir à ses yeux\n"
        "des importances plus ou moins proches.  Afin  que  le  calcul \n"
        "des poids reflète convenablement ces plus ou  moins  grands\n"
        "écarts d'importance, l'interrogé doit insérer  des  cartes  blan-\n"
        "ches entre deux cartes (ou paquets  de  cartes)  successives\n"
        "en nombre d'autant plus élevé que cet écart d'importance est\n"
        "plus grand.  Pas de carte blanche  signifie  que  les  critères \n"
        "n'ont pas le même poids mais que l'écart est en  somme  mini-\n"
        "mal.  Une carte blanche signifie un écart double du  minimum\n"
        "correspondant à l'absence de  carte  blanche.   Deux  cartes \n"
        "blanches correspondent à un écart triple, etc."));
    return lines;
}

// Nine lines, with the question on the first.
const QStringList& zEntryHelp()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Comment peut-on remplir la page \"Saisie de z\"  ?\n"
        "La valeur de z représente le rapport entre le poids\n"
        "du critère le plus important et le poids du critère le\n"
        "moins important.  Il faut que  l'interrogé  dise  com-\n"
        "bien de fois le  premier critère (c'est-à-dire  le plus\n"
        "important) est plus  important que le  dernier.  L'in-\n"
        "terrogé  a  trois  alternatives.  Il doit    chosir  une\n"
        "seule alternative  et  remplir   la (les)  case(s)   en \n"
        "face du choix effectué."));
    return lines;
}

// Eleven lines: FormatNotice shows the first, "Information !", as its red title and the other ten
// as the notice below it.
const QStringList& formatInformation()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Information !\n"
        "Avant  de  déterminer   les  poids, \n"
        "n'oubliez surtout pas de définir le\n"
        "\"Format\" dans la partie \"Options\"\n"
        "du Menu   Principal.     Ce  format \n"
        "concerne le nombre  de  décima-\n"
        "les de chaque  poids  après  nor- \n"
        "malisation   (total 100).    L'option \n"
        "par   défault   comporte  1   chiffre\n"
        "après la  virgule.    Vous   pouvez \n"
        "demander   2   ou   0   chiffres."));
    return lines;
}

// Returned as a literal rather than through translate, so the name is the same in every language;
// AboutBox shows it as Label1.
QString aboutName() { return QStringLiteral("Kardo"); }

// Also untranslated; AboutBox shows it as Label2, under the name.
QString aboutVersion() { return QStringLiteral("Version 2.2"); }

// Five lines, which AboutBox numbers Label3 to Label7 and places 17 pixels apart from y = 72, so
// the last one sits at y = 140, inside the 163-pixel bevel.
const QStringList& aboutCredits()
{
    static const QStringList lines = helpLines(QT_TRANSLATE_NOOP("kardo::ui::HelpTexts",
        "Pondération des critères des méthodes\n"
        "ELECTRE par la technique des cartes.\n"
        "Conçu et réalisé par l'équipe de\n"
        "développement du logiciel Kardo.\n"
        "Tous droits réservés."));
    return lines;
}

}  // namespace kardo::ui::helptexts
