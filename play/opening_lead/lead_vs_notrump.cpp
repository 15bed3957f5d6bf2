// The opening lead against notrump when partner has bid: partner's suit
// read from the auction, the ace from A-K-x-x-x, the leads preferred to
// partner's weak suit, the card in partner's suit, the long suits, and the
// general notrump rules when none fits. The rules only choose: ChosenSuit
// and CurCardIdx with Done set; the opening-lead turn plays the card.
#include "play/opening_lead/opening_lead.h"

#include <string>

#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

struct TVsNT {
    TCallRec F, S2, LC, O1, O2;
    WideChar Partner = ' ';
    i32 PartnerSuit = 0, Longest = 0;
    bool MinorSingleton = false;
};

// The suit partner showed, by its bids, its Michaels bid or the side's
// take-out double.
i32 PartnersSuitAgainstNotrump(const TVsNT& v)
{
    const bool michaels = MichaelsBidder == v.Partner;
    if (v.S2.By == v.Partner && v.S2.Strain != v.F.Strain && !IsBlankCallLetter(v.S2.Strain) &&
        !IsBlankCallLetter(v.F.Strain))
        return LetterToSuit(v.S2.Strain);
    if (v.LC.By == 'D' && v.O2.Strain == v.F.Strain) return SideFirstBidSuit();
    if (IsBlankCallLetter(v.F.Strain) && v.F.By == v.Partner && (v.O1.Strain == 'h' || v.O1.Strain == 's'))
        return v.O1.Strain == 'h' ? kSpades : kHearts;
    if (michaels && (v.O1.Strain == 'd' || (v.O1.Strain < 'h' && !IsConvOn("Michaels2HigherF")))) return kSpades;
    if (michaels && v.O1.Strain == 'h') return kSpades;
    if (michaels && v.O1.Strain == 's') return kHearts;
    const i32 sp = OwnHeldCount(kSpades), he = OwnHeldCount(kHearts);
    if (SideMadeTakeoutDbl() && v.O1.Strain < 'h' && v.O2.Strain < 'h' && v.O1.Strain != v.O2.Strain &&
        (sp >= 4 || he >= 4)) {
        if (sp == 4 && he == 4) return CountSideNinesUp(kSpades) > CountSideNinesUp(kHearts) ? kSpades : kHearts;
        return he < sp ? kSpades : kHearts;
    }
    return PartnerBidSuit();
}

// The card in partner's suit by its length (or its top from a sequence or
// a short holding headed below the king).
void LeadByLengthInPartnersSuit(const TVsNT& v, bool& Done)
{
    const i32 ps = v.PartnerSuit;
    if (Done || OwnHeldCount(ps) == 0 || v.F.By != v.Partner || (v.F.Strain == 'c' && !IsConvOn("ACOLF"))) return;
    CurSuit = ps;
    if (!ChooseFourthBestLead(Done)) return;
    CurCardIdx = ChosenCardIdx;
    if (TopThreeTouch(CurSeat, ps) || (OwnHeldCount(ps) == 2 && OwnRank(ps, 1) < kKing)) CurCardIdx = 1;
}

void TakePartnersSuitLead(TVsNT& v, bool& Done)
{
    if (!Done) return;
    ChosenSuit = CurSuit;
    if (TopThreeTouch(CurSeat, ChosenSuit)) {
        CurCardIdx = 1;
        MarkChosenSuitForSeat();
    }
    v.MinorSingleton = false;
}

// The long suits; true when the lead goes on to the general rules.
bool LeadFromLongSuits(TVsNT& v, bool& Done, bool& toPlay)
{
    if (!Done && HasTwoFiveOrSixCardSuits()) {
        TwoSuiterLead(Done);
        if (v.MinorSingleton && Done) {
            toPlay = true;
            return false;
        }
    }
    const i32 l = v.Longest;
    if (!Done && IsSuit(l) && TopThreeTouch(CurSeat, l)) ChooseCardAt(Done, l, 1);
    if (!Done && IsSuit(l)) {
        CurSuit = l;
        ChooseLeadCardInSuit(Done);
        if (Done) ChosenSuit = l;
        return true;
    }
    return false;
}

} // namespace

void OpeningLdVsNT(bool& Done)
{
    SuitContract = false;
    TVsNT v;
    SideFirstBid(v.F);
    SideSecondBid(v.S2);
    SideLastCall(v.LC);
    OppFirstBid(v.O1);
    OppSecondBid(v.O2);
    v.Partner = PartnerLetter();
    v.PartnerSuit = PartnersSuitAgainstNotrump(v);
    Done = false;
    v.Longest = LongestSuit();

    if (v.PartnerSuit == 0 && v.F.By == v.Partner && SideMadeTakeoutDbl() && !IsBlankCallLetter(v.O2.By) &&
        v.O2.Strain != v.O1.Strain && v.O2.Strain != 't' && v.O2.By != 'Z' && !TransferDoneF) {
        for (i32 s = 1; s <= 4 && v.PartnerSuit == 0; ++s)
            if (!IsAuctionSuit(s) && OwnHeldCount(s) > 0) v.PartnerSuit = s;
    }
    for (i32 s = 1; s <= 4 && !Done; ++s)
        if (OwnHeldCount(s) >= 5 && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing) ChooseCardAt(Done, s, 1);
    const i32 ps = v.PartnerSuit;
    if (!IsSuit(ps) || Done) {
        if (Done) CurSuit = ChosenSuit;
        return;
    }
    bool before = false;
    if (IsMinorSuit(ps) || OwnHeldCount(ps) <= 1) {
        for (i32 s = 1; s <= 4 && !Done; ++s) {
            if (IsAuctionSuit(s)) continue;
            if (OwnRank(s, 2) == kKing || (IsMinorSuit(ps) && OwnRank(s, 1) >= kTen && TopThreeTouch(CurSeat, s))) {
                ChooseCardAt(Done, s, 1);
                before = true;
            }
        }
    }
    if (!Done && LetterToSuit(v.O1.Strain) == ps && MichaelsBidder == v.Partner && IsConvOn("Michaels2HigherF") &&
        IsMinorSuit(ps)) {
        const i32 other = ps == kClubs ? kDiamonds : kClubs;
        ChooseCardAt(Done, OwnHeldCount(other) >= OwnHeldCount(kSpades) ? other : kSpades, 1);
        before = true;
    }
    if (!before) {
        if (!Done) {
            CurSuit = ps;
            ChooseLeadCardInSuit(Done);
            if (!Done) LeadFromFourSmall(Done);
            if (!Done) LeadCardFromHonourHolding(Done);
        }
        if (OwnHeldCount(ps) == 1 && IsMinorSuit(ps)) v.MinorSingleton = true;
        if (!v.MinorSingleton) {
            LeadByLengthInPartnersSuit(v, Done);
            TakePartnersSuitLead(v, Done);
        }
    }
    // A singleton in partner's minor puts partner's suit off until the long
    // suits have had their say; the second pass runs once only.
    bool toPlay = false, toGeneral = LeadFromLongSuits(v, Done, toPlay);
    if (!toPlay && !toGeneral && v.MinorSingleton) {
        v.MinorSingleton = false;
        LeadByLengthInPartnersSuit(v, Done);
        TakePartnersSuitLead(v, Done);
        toGeneral = LeadFromLongSuits(v, Done, toPlay);
    }
    if (!toPlay && !toGeneral && !Done) {
        std::string pair;
        EqualLongSuitPair(pair);
        const i32 c = pair == "xx" ? 0 : ChooseBetweenEqualSuits();
        if (c != 0) {
            const bool interior = OwnRank(c, 1) >= kQueen && OwnRank(c, 2) >= kTen && OwnRank(c, 2) <= OwnRank(c, 1) - 2 && OwnRank(c, 3) != 0 &&
                                  OwnRank(c, 3) == OwnRank(c, 2) - 1;
            ChooseCardAt(Done, c, interior ? 2 : 4);
        }
    }
    if (!toPlay && !Done) OpeningLdNTGeneral(Done);
    if (!toPlay && !Done) {
        CurSuit = ps;
        if (OwnHeldCount(ps) == 1 && !IsAuctionSuit(ps)) ChooseCardAt(Done, ps, 1);
    }
    if (!toPlay && !Done && OwnHeldCount(ps) == 2 && !IsAuctionSuit(ps)) ChooseCardAt(Done, ps, 1);
    if (Done) CurSuit = ChosenSuit;
}

} // namespace kestrix
