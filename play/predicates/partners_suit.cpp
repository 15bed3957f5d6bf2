#include "play/predicates/partners_suit.h"

#include "core/alert_flags.h"
#include "core/double_predicates.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

namespace {

bool Present(const TCallRec& c) { return !IsBlankCallLetter(c.By); }

// The suit partner showed; false when CurSuit is to be left as it was.
bool PartnersSuitByAuction(i32& suit)
{
    const WideChar partner = PartnerLetter();
    TCallRec f, s2;
    SideFirstBid(f);
    SideSecondBid(s2);
    const bool takeout = SideMadeTakeoutDbl();
    const bool fBlank = IsBlankCallLetter(f.Strain);
    if (IsBlankCallLetter(s2.Strain) && !fBlank && takeout) SideThirdBid(s2);
    if (fBlank && takeout && s2.By == partner) {
        suit = LetterToSuit(s2.Strain);
        return true;
    }
    const WideChar ag = OppAgreedSuit();
    if (fBlank && takeout && f.By == partner && (ag == 'h' || ag == 's' || ag == 't')) {
        suit = ag == 's' ? kHearts : kSpades;
        return true;
    }
    const bool michaels = !IsBlankCallLetter(MichaelsBidder);
    if (!michaels && f.Strain == 't' && s2.By == partner && f.By != s2.By && SideUsedStayman()) {
        TCallRec third;
        SideThirdBid(third);
        if (IsBlankCallLetter(third.By) || third.By == 'D') return false;
    }
    const bool leaderIsMichaels = MichaelsBidder == BidLetter;
    if (!leaderIsMichaels && Present(f) && Present(s2) && f.Strain != s2.Strain && f.By != s2.By &&
        s2.By == partner) {
        suit = LetterToSuit(s2.Strain);
        return true;
    }
    if (DbledCall.By == partner) {
        suit = LetterToSuit(DbledCall.Strain);
        return true;
    }
    if (Present(f) && Present(s2) && f.Strain != s2.Strain && f.By == s2.By && f.Strain != 't' &&
        LowestSlotOf(CurSeat, SideFirstBidSuit()) == 0) {
        suit = LetterToSuit(s2.Strain);
        return true;
    }
    if (!leaderIsMichaels) {
        suit = PartnerBidSuit();
        return true;
    }
    if (IsBlankCallLetter(s2.Strain)) return false;
    suit = LetterToSuit(s2.Strain);
    return true;
}

} // namespace

void FindPartnersSuit()
{
    i32 suit = 0;
    if (PartnersSuitByAuction(suit)) CurSuit = suit;
    if (CurSuit == 0 && SideAgreedSuit() != 'b') CurSuit = SideAgreedSuitNum();
}

} // namespace kestrix
