// Printing: the current hand or the previous board (the four hands, the
// dealer, the vulnerability and the auction), the trick review and the
// rules text, written as a printer text stream in the card font's
// characters; and the convention-card example window of the Help menu.
#pragma once

#include <vector>

#include "platform/printing.h"
#include "platform/tool_windows.h"

namespace kestrix {

// The deal in play (current) or the board played before it.
void PrintHand(bool current);
// The tricks of the deal played so far; a trick in progress is not printed.
void PrintTrickReview();
// The rules text as the rules window shows it.
void PrintRulesText(const std::vector<TextRun>& text);

// The jobs themselves, for the printing and for tests.
PrintJob HandPrintJob(bool current);
PrintJob TrickReviewPrintJob();

// Help, Convention Card Example: a picture of an example card, modal.
void ShowConventionCardExample();

} // namespace kestrix
