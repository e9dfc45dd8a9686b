/*
 * Object names of the Z screen's mode boxes, value fields and buttons, which the tests look up to
 * check, type into and click.
 */
#pragma once
// The names of the Z screen's controls, for the tests that drive it.
namespace kardo::test::zscreen {

inline const char* const kSingleBox = "VerifierValeur_RectangleDialogue5";
inline const char* const kIntervalBox = "VerifierIntervalle_RectangleDialogue5";
inline const char* const kThreeBox = "VerifierTrois_RectangleDialogue5";
inline const char* const kSingle = "Editer1val_RectangleDialogue5";
inline const char* const kLower = "EditerInter_binf_RectangleDialogue5";
inline const char* const kUpper = "EditerInter_bsup_RectangleDialogue5";
inline const char* const kIntervalCurrent = "EditerIntSaisieZ";
// Ordered as the three value fields; kNext moves kThreeCurrent through them in this order,
// wrapping from the third back to the first.
inline const char* const kThree[3] = {"Editer3val1_RectangleDialogue5", "Editer3val2_RectangleDialogue5",
                                      "Editer3val3_RectangleDialogue5"};
inline const char* const kThreeCurrent = "EditerTroisSaisieZ";
inline const char* const kAfficher = "BoutonContinueDialogue5";
inline const char* const kEnregistrer = "Button5";
// Resets the current field to the lower bound, or to the first of the three values.
inline const char* const kActualiser = "Button6";
// These step kIntervalCurrent toward a bound only in interval mode and stop at it.
inline const char* const kUp = "Button3";
inline const char* const kDown = "Button2";
inline const char* const kNext = "Button1";

}  // namespace kardo::test::zscreen
