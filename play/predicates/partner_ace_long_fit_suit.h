// A fresh side suit of four or more to the jack (the nine or better second)
// opposite partner's four or more headed by the ace with the nine, ten or
// jack second: ChosenSuit.
#pragma once

namespace kestrix {

bool FindPartnerAceLongFitSuit();

} // namespace kestrix
