#include "bidding/common/lead_directing_doubles.h"
#include "core/turn_state.h"

#include "core/alert_flags.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

TLeadDirSuit LeadDirSuit;
const TurnStateEntries kLeadDirTurnState{LeadDirSuit};

void MarkLeadDirectingDouble()
{
    if (Prefs.ALeadDir) LeadDirDblAlert = true;
    LeadDirDbl = true;
}

void MarkLeadDirectingDouble(i32 level, i32 suit)
{
    MarkLeadDirectingDouble();
    LeadDirDblBid.Level = level;
    LeadDirDblBid.Suit = suit;
}

bool FindVoidForLeadDirDbl()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const i32 contractSuit = LetterToSuit(Auction.Contract.Strain);
    const i32 agreedSuit = LetterToSuit(OppAgreedSuit());
    // The kind is cleared whether or not a suit is found.
    LeadDirSuit.Kind = 0;
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (HandSuitLen(suit) != 0 || suit == contractSuit || suit == agreedSuit) continue;
        for (const TCallRec* bid : {&first, &second}) {
            const i32 bidSuit = IsSuitStrain(bid->Strain) ? LetterToSuit(bid->Strain) : 0;
            // The dummy-to-be bid the suit the hand is void in: a ruff waits.
            if (bid->By == DummyLetter && bidSuit == suit) {
                LeadDirSuit.Suit = suit;
                return true;
            }
        }
    }
    return false;
}

i32 ChooseLeadDirSuit()
{
    i32 suit = 0;
    switch (OppLastSuit()) {
    case 'c': suit = 1; break;
    case 'd': suit = 3; break;
    case 'h': suit = 4; break;
    case 's': suit = 2; break;
    default: return 0;
    }
    const i32 len = HandSuitLen(suit);
    const bool secondKing = HandRank(suit, 2) == 12 && len >= 3;
    const bool fiveGood = len >= 5 && HandRank(suit, 2) >= 10;
    const bool fourQueen = len >= 4 && HandRank(suit, 1) >= 11 && HandRank(suit, 2) >= 9;
    return (secondKing || fiveGood || fourQueen) ? suit : 0;
}

} // namespace kestrix
