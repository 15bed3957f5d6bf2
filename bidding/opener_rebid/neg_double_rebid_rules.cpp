#include "bidding/opener_rebid/neg_double_rebid_rules.h"

#include "core/vocabulary.h"

namespace kestrix {

// Only the plain case is played so far: a suit already chosen is bid at the
// cheapest level the call maker allows; with none the seat passes.
void NegDoubleRebidRules(bool& decided, bool& passNowF, bool& /*doubleMadeF*/, WideChar& strain)
{
    passNowF = false;
    if (IsSuitStrain(strain)) {
        Auction.NewLevel = '1';
        decided = true;
    }
    if (!decided) passNowF = true;
}

} // namespace kestrix
