#pragma once
// The object names of the main menu's items and of the controls the tests
// reach on more than one screen test, once: the names the program gives
// them (each screen keeps its form's names), by role. A generic name
// ("Button1", "OKBtn") stays where it is used, with its screen.
namespace kardo::test::names {

// The main menu window's items and submenus.
namespace menu {
inline constexpr char fileMenu[] = "Fichier1";
inline constexpr char newProject[] = "Nouveau1";
inline constexpr char open[] = "Ouvrir1";
inline constexpr char save[] = "Sauver1";
inline constexpr char exportWeights[] = "ExporterPoids1";
inline constexpr char exportReportPdf[] = "ExporterRapportPdf1";
inline constexpr char printMenu[] = "Imprimer";
inline constexpr char printCriteria[] = "ListedeCritres1";
inline constexpr char printResults[] = "Rsultats1";
inline constexpr char quit[] = "Sortir1";
inline constexpr char editMenu[] = "Editer1";
inline constexpr char addActor[] = "Ajouter1";
inline constexpr char showCriteria[] = "AfficherArchives1";
inline constexpr char optionsMenu[] = "Recherche1";
inline constexpr char browse[] = "Rechercheacteur1";
inline constexpr char formatMenu[] = "Format1";
inline constexpr char format0[] = "N0Chiffres1";
inline constexpr char format1[] = "N1Chiffre1";
inline constexpr char format2[] = "N2Chiffresdefaut1";
inline constexpr char zValue[] = "ValeurdeZ1";
inline constexpr char resultsMenu[] = "Resultats1";
inline constexpr char chartsMenu[] = "Tableau1";
inline constexpr char chartByCriterion[] = "parcritre1";
inline constexpr char chartByRank[] = "parrang1";
inline constexpr char resultsTable[] = "Histogramme1";
inline constexpr char actorsSummary[] = "SyntheseActeurs1";
inline constexpr char about[] = "AproposdeKardo1";
}  // namespace menu

// Criteria entry.
namespace criteria {
inline constexpr char count[] = "EditerNombre_PanneauTeteSaisie";
inline constexpr char title[] = "EditerIntitule_FormSaisie";
inline constexpr char code[] = "EditerCode_FormSaisie";
inline constexpr char number[] = "EditerNumero_FormSaisie";
inline constexpr char next[] = "BoutonContinuePanneauBasSaisie";
inline constexpr char finish[] = "BoutonFinPanneauBasSaisie";
inline constexpr char showList[] = "BoutonArchivesPanneauBasSaisie";
}  // namespace criteria

// The rank table and its dialogs.
namespace ranks {
inline constexpr char actor[] = "EditerActeur_PanneauTeteRangs";
inline constexpr char iteration[] = "EditerIteration_PanneauTeteRangs";
inline constexpr char next[] = "BoutonContinuerPanneauBasRangs";
inline constexpr char help[] = "BoutonAidePanneauBasRangs";
// The rank dialog.
inline constexpr char dialogNumber[] = "EditerNumeroDialogue8";
inline constexpr char dialogCode[] = "EditerCodeDialogue8";
inline constexpr char dialogClass[] = "EditerRangDialogue8";
inline constexpr char dialogNext[] = "BoutonContinueDialogue8";
// The information on one criterion.
inline constexpr char informationNumber[] = "EditerNumeroDialogue9";
inline constexpr char informationCode[] = "EditerCodeDialogue9";
// "Voulez-vous saisir d'autres rangements ?".
inline constexpr char furtherYes[] = "BoutonOuiDialogue2";
inline constexpr char furtherNo[] = "BoutonNonDialogue2";
}  // namespace ranks

// The actor dialog.
namespace actor {
inline constexpr char name[] = "EditerActeurDialogue10";
inline constexpr char next[] = "BoutonContinueDialogue10";
}  // namespace actor

// The white-card table and its count dialog.
namespace whiteCards {
inline constexpr char actor[] = "EditerActeurPanneauTeteIntervalle";
inline constexpr char iteration[] = "EditerIterationPanneauTeteIntervalle";
inline constexpr char variant[] = "EditerVariantePanneauTeteIntervalle";
inline constexpr char list[] = "ListIntervalleIntervalle";
inline constexpr char gap[] = "BoutonIntervalleIntervalle";
inline constexpr char next[] = "BoutonContinuePanneauBasIntervalle";
inline constexpr char count[] = "EditerBlanchesDialogue14";
}  // namespace whiteCards

// The Z screen.
namespace z {
inline constexpr char singleMode[] = "VerifierValeur_RectangleDialogue5";
inline constexpr char single[] = "Editer1val_RectangleDialogue5";
inline constexpr char interval[] = "EditerIntSaisieZ";
inline constexpr char three[] = "EditerTroisSaisieZ";
inline constexpr char show[] = "BoutonContinueDialogue5";
}  // namespace z

// The header fields of the results table.
namespace results {
inline constexpr char actor[] = "EditActRes";
inline constexpr char iteration[] = "EditItRes";
inline constexpr char variant[] = "EditVarRes";
inline constexpr char format[] = "EditForRes";
inline constexpr char z[] = "EditValRes";
}  // namespace results

// The save dialog's file name.
inline constexpr char saveFileName[] = "NomFic";

}  // namespace kardo::test::names
