#include "bidding/common/four_card_suit.h"

#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool Four(WideChar x) { return HandSuitLen(LetterToSuit(x)) == 4; }

// The first of the three candidates with exactly four cards, not `o`, whose
// two fellow candidates are not both four long.
WideChar FirstQualifying(const WideChar (&cands)[3], WideChar o)
{
    for (int i = 0; i < 3; ++i) {
        const WideChar x = cands[i];
        const WideChar a = cands[(i + 1) % 3], b = cands[(i + 2) % 3];
        if (Four(x) && x != o && !(Four(a) && Four(b))) return x;
    }
    return ' ';
}

} // namespace

WideChar FourCardSuitToBid(bool useOppBid, bool& done)
{
    done = false;
    TCallRec r;
    WideChar o = 'b';
    if (useOppBid) {
        OppFirstBid(r);
        TCallRec second;
        OppSecondBid(second);
        o = second.Strain;
    } else {
        SideFirstBid(r);
    }
    WideChar result = ' ';
    switch (r.Strain) {
    case 'd': result = FirstQualifying({'c', 'h', 's'}, o); break;
    case 'c': result = FirstQualifying({'d', 'h', 's'}, o); break;
    case 'h': result = FirstQualifying({'c', 'd', 's'}, o); break;
    case 's': result = FirstQualifying({'c', 'd', 'h'}, o); break;
    case 't':
        if (r.Level == '1' && r.By == 'D' && IsConvOn("T12_14") && Doubler == PartnerLetter()) {
            result = FirstQualifying({'c', 'd', 'h'}, o);
            if (result == ' ' && Four('s') && o != 's' && !(Four('c') && Four('d'))) result = 's';
        }
        break;
    default: break;
    }
    done = result != ' ';
    return result;
}

} // namespace kestrix
