#pragma once
// The fixed texts of the help and information windows, line by line, top to
// bottom. Line breaks, hyphenations at line ends and runs of blanks are part
// of the texts: each string is shown as is on a line of its own.
#include <QStringList>

namespace kardo::ui::helptexts {

// TPondoDialogue15Boite, "Aide à la saisie des critères"; the first two lines
// are the question.
const QStringList& criteriaHelp();
// TPondoDialogue3Boite, "Aide à la colonne RANG"; the first line is the question.
const QStringList& rankColumnHelp();
// RankExampleWindow, "Exemple pour le tableau des RANGs": the introduction,
// then the sample of the rank table (heading, rule, one line per criterion).
const QStringList& rankExampleIntroduction();
const QStringList& rankExampleTable();
// TPondoDialogue7Boite, "Aide au tableau des Intervalles"; the first line is
// the question.
const QStringList& whiteCardHelp();
// TPondoDialogue6Boite, "Aide à la saisie de Z"; the first line is the question.
const QStringList& zEntryHelp();
// FormatNotice, "Information sur le  "Format"": "Information !",
// then the notice.
const QStringList& formatInformation();
// AboutBox, the about box: program name, version, credits.
QString aboutName();
QString aboutVersion();
const QStringList& aboutCredits();

}  // namespace kardo::ui::helptexts
