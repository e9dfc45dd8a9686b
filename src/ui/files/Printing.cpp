/*
 * Defines both report print functions; each casts its context to void and does nothing else.
 */
#include "files/Printing.hpp"

namespace kardo::ui {

void printCriteriaList(Context& ctx) { (void)ctx; }

void printResultsReport(Context& ctx) { (void)ctx; }

}  // namespace kardo::ui
