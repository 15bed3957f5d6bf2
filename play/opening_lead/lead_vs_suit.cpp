// The opening lead against a suit contract when the leader's partner has
// bid: a long suit after a high auction, partner's suit, singletons, trump
// leads, honour sequences, and the partner-not-bid rules when none fits.
// The rules only choose: the card is left in CurSuit and CurCardIdx with
// Done set, and the opening-lead turn plays it.
#include "play/opening_lead/opening_lead.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool Singleton(i32 suit) { return OwnHeldCount(suit) == 1; }
bool IsBidStrain(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't'; }
bool IsBidLevel(WideChar l) { return l >= '1' && l <= '7'; }

// The values the rules compare against, fixed when the lead starts.
struct TVsSuit {
    i32 Trump = 0, Longest = 0, PartnerFirst = 0;
    TCallRec F, S2, O;
    WideChar Partner = ' ';
    WideChar Level = ' ';
    i32 TopRank = 0;     // the top of the three-card sequence found
    bool SeqFound = false;
};

void Decide(bool& Done, i32 suit, i32 slot)
{
    Done = true;
    CurSuit = suit;
    CurCardIdx = slot;
}

// After a high auction, low from the long suit when the side's suit is
// headed by a bare ace.
void LeadLongSuitAfterHighAuction(const TVsSuit& v, bool& Done)
{
    const i32 l = v.Longest, ps = v.PartnerFirst;
    if (!IsBidLevel(v.O.Level) || v.O.Level < '3' || !IsBidLevel(v.F.Level) || v.F.Level < '3') return;
    if (!IsSuit(l) || OwnHeldCount(l) < 5) return;
    auto middling = [](i32 r) { return r >= kSeven && r <= kJack; };
    if (!middling(OwnRank(l, 1)) && !middling(OwnRank(l, 2))) return;
    if (!IsSuit(ps) || OwnRank(ps, 1) != kAce || OwnHeldCount(ps) < 2 || OwnRank(ps, 2) >= kQueen) return;
    if (SuitToLetter(l) >= v.F.Strain) return;
    Decide(Done, l, OwnRank(l, 1) < kQueen ? 1 : 2);
}

// Partner's suit when the side agreed one; a low trump instead when the
// leader doubled the opponents' game sacrifice for penalties.
void LeadAgreedPartnersSuit(const TVsSuit& v, bool& Done)
{
    if (Done || SideAgreedSuit() == 'b') return;
    LeadPartnersSuit(Done);
    if (!Done) return;
    TCallRec third;
    SideThirdBid(third);
    const bool doubled = Auction.Contract.By == 'D';
    const bool highSide = (IsBidLevel(v.S2.Level) && v.S2.Level >= '4') ||
                          (!IsBlankCallLetter(third.By) && IsBidLevel(third.Level) && third.Level >= '4');
    if (doubled && HasPenaltyDoubled() && v.Level < '6' && IsGameReached() && highSide) {
        CurSuit = v.Trump;
        CurCardIdx = BidSeatCurSuitLen();
    }
}

void LeadSingletonInPartnersFirstSuit(const TVsSuit& v, bool& Done)
{
    if (Done || !IsBidStrain(v.F.Strain) || v.F.Strain == 't' || v.F.By != v.Partner) return;
    if (Singleton(v.PartnerFirst)) LeadPartnersSuit(Done);
}

void LeadSingletonInPartnersPreempt(const TVsSuit& v, bool& Done)
{
    if (Done || v.F.By != v.Partner) return;
    const bool jumpOvercall = (v.F.Level == '2' || v.F.Level == '3') && SideOvercaller() == v.Partner &&
                              PartnerJumpShifted();
    const bool weakJump = WeakJumpOvercaller == v.Partner;
    const bool weakTwo = SideOpenedWeakTwo() && v.F.Strain != 'c' && !(IsConvOn("BenjF") && v.F.Strain == 'd');
    if (!jumpOvercall && !weakJump && !weakTwo) return;
    if (Singleton(v.PartnerFirst) && OwnHeldCount(v.Trump) >= 1) Decide(Done, v.PartnerFirst, 1);
}

// A trump from two or more when the auction says the declarer will ruff.
void LeadTrumpForTheRuffs(const TVsSuit& v, bool& Done)
{
    if (Done) return;
    TCallRec s4, o2;
    SideFourthBid(s4);
    OppSecondBid(o2);
    const bool high = IsBidLevel(v.Level) && v.Level >= '4';
    const bool penalty = PartnerPenaltyDoubled() && high;
    const bool strongHand = HCP >= 15 && ((IsBidLevel(v.S2.Level) && v.S2.Level >= '3') ||
                                          (IsBidLevel(s4.Level) && s4.Level >= '3' && s4.By == v.Partner));
    const bool strongTwo = (SideFirstBidStrongTwo() || SideOpenedStrongTwo()) && high;
    const bool fiveMajor = !IsBlankCallLetter(v.S2.By) && !IsBlankCallLetter(o2.By) &&
                           (Auction.Contract.Strain == 'h' || Auction.Contract.Strain == 's') && v.Level == '5';
    if (!penalty && !strongHand && !strongTwo && !fiveMajor) return;
    if (OwnHeldCount(v.Trump) < 2 || v.Level >= '6') return;
    if (IsConvOn("MichaelsCueBF") && v.O.Strain == v.F.Strain && v.O.Level == '1' && v.F.Level == '2' &&
        SideAgreedSuit() != 'b')
        return;
    Decide(Done, v.Trump, OwnHeldCount(v.Trump) <= 3 ? 2 : 4);
    PlanSuits[1] = v.Trump;
    LeadPlan.DefSuit = v.Trump;
}

// The suit partner showed by answering the leader's notrump with a
// transfer.
void LeadPartnersTransferSuit(const TVsSuit& v, bool& Done)
{
    if (Done || v.F.By != BidLetter || v.F.Strain != 't' || !IsBidLevel(v.F.Level) || v.F.Level >= '3') return;
    if (!TransferDoneF || v.O.Level < v.F.Level) return;
    const i32 s = SuitOfStrainLetter(SideTransferStrain());
    if (s == 0) return;
    CurSuit = s;
    ChooseLeadCardInSuit(Done);
    if (!Done) LeadFromFourSmall(Done);
    if (!Done) LeadCardFromHonourHolding(Done);
}

void LeadPartnersFirstSuit(const TVsSuit& v, bool& Done)
{
    if (Done || !IsBidStrain(v.F.Strain) || v.F.Strain == 't' || v.F.By != v.Partner) return;
    if (OwnHeldCount(v.PartnerFirst) >= 1) LeadPartnersSuit(Done);
}

void LeadPartnersSecondSuit(const TVsSuit& v, bool& Done)
{
    if (Done || !IsBidStrain(v.S2.Strain) || v.F.Strain == 't' || v.F.By != BidLetter) return;
    if (v.S2.Strain == v.F.Strain || v.S2.By == v.F.By || v.S2.By == 'D') return;
    if (OwnHeldCount(SuitOfStrainLetter(v.S2.Strain)) >= 1) LeadPartnersSuit(Done);
}

// The auction test of the K-Q rule: as the auction suits are kept, a suit
// among the first three that is not trumps, or any suit other than the
// fourth when that is not trumps.
bool KingQueenAuctionTest(i32 s, i32 trump)
{
    if ((s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3) && s != trump) return true;
    return s != AuctionSuit4 && AuctionSuit4 != trump;
}

void LeadHonourSequence(TVsSuit& v, bool& Done)
{
    if (Done) return;
    const i32 t = v.Trump;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s) || s == t || OwnRank(s, 1) < kJack || OwnRank(s, 3) == 0 || OwnRank(s, 1) != OwnRank(s, 3) + 2) continue;
        Decide(Done, s, 1);
        ChosenSuit = s;
        v.TopRank = OwnRank(s, 1);
        v.SeqFound = true;
        break;
    }
    if (v.TopRank != kAce) {
        for (i32 s = 1; s <= 4; ++s) {
            if (s == ChosenSuit || !KingQueenAuctionTest(s, t) || OwnRank(s, 1) != kKing || OwnRank(s, 2) != kQueen || s == t)
                continue;
            if (ChosenSuit != 0 && OwnRank(ChosenSuit, 1) >= OwnRank(s, 1)) continue;
            Decide(Done, s, 1);
            v.SeqFound = true;
            break;
        }
    }
    if (Done) {
        TCallRec s2 = v.S2;
        const i32 s = SuitOfStrainLetter(s2.Strain);
        if (v.F.By == BidLetter && s2.By == v.Partner && s2.Strain != 't' && OwnHeldCount(t) > 0 && Singleton(s)) {
            CurSuit = s;
            v.SeqFound = false;
        }
        return;
    }
    for (i32 s = 1; s <= 4; ++s)
        if (!IsAuctionSuit(s) && s != t && OwnRank(s, 2) == kKing) {
            Decide(Done, s, 1);
            return;
        }
}

void LeadSingletonInPartnersSuit(const TVsSuit& v, bool& Done)
{
    if (Done && !(v.SeqFound && v.TopRank >= 1 && v.TopRank <= 12)) return;
    if (!FindSideSingleton()) return;
    const i32 p = PartnerBidSuit();
    if (p == 0 || ChosenSuit != p) return;
    Decide(Done, ChosenSuit, 1);
    RecordLeadCdRank();
}

// With trump control and length in the side's suit, a side singleton
// replaces any earlier choice.
void LeadSingletonWithTrumpControl(const TVsSuit& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.Level >= '6') return;
    if (OwnRank(t, 1) != kAce && !(OwnRank(t, 1) == kKing && OwnHeldCount(t) >= 2)) return;
    if (!IsSuit(v.PartnerFirst) || OwnHeldCount(v.PartnerFirst) < 3) return;
    if (!FindSideSingleton() || IsAuctionSuit(ChosenSuit)) return;
    Decide(Done, ChosenSuit, 1);
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
}

void LeadLowTrumpInTheirSuit(const TVsSuit& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.Level >= '6') return;
    const bool partnerSecond = v.S2.By == v.Partner;
    const bool lowDouble = v.Level < '3' && SideMadeTakeoutDbl() && IsBlankCallLetter(v.S2.By);
    if ((!partnerSecond && !lowDouble) || Done) return;
    if (OwnHeldCount(t) < 2 || OwnRank(t, 2) > kTen) return;
    if (!IsBidLevel(v.O.Level) || v.O.Level < '3' || Auction.Contract.Strain != v.O.Strain || v.F.Level != '1') return;
    Decide(Done, t, OwnHeldCount(t));
}

// Partner's suit in place of a J-10-9 sequence, unless partner's suit is
// short and the sequence long.
void LeadPartnersSuitBeforeJackTen(const TVsSuit& v, bool& Done)
{
    const bool jackTen = v.SeqFound && v.TopRank == kJack;
    if (Done && !jackTen) return;
    Done = false;
    const i32 saved = ChosenSuit;
    LeadPartnersSuit(Done);
    if (!Done && jackTen) {
        Done = true;
        CurSuit = saved;
        CurCardIdx = 1;
    } else if (Done && jackTen && OwnHeldCount(CurSuit) <= 3 && OwnHeldCount(saved) >= 4) {
        CurSuit = saved;
        CurCardIdx = 1;
    }
}

} // namespace

void OpeningLdVsSuit(bool& Done)
{
    Done = false;
    SuitContract = true;
    ChosenSuit = 0;
    TVsSuit v;
    v.Trump = DealState.TrumpSuit;
    v.Longest = LongestSuit();
    v.PartnerFirst = SideFirstBidSuit();
    SideFirstBid(v.F);
    SideSecondBid(v.S2);
    OppFirstBid(v.O);
    v.Partner = PartnerLetter();
    v.Level = Auction.Contract.Level;

    LeadLongSuitAfterHighAuction(v, Done);
    LeadAgreedPartnersSuit(v, Done);
    LeadSingletonInPartnersFirstSuit(v, Done);
    LeadSingletonInPartnersPreempt(v, Done);
    LeadTrumpForTheRuffs(v, Done);
    LeadPartnersTransferSuit(v, Done);
    LeadPartnersFirstSuit(v, Done);
    LeadPartnersSecondSuit(v, Done);
    LeadHonourSequence(v, Done);
    LeadSingletonInPartnersSuit(v, Done);
    LeadSingletonWithTrumpControl(v, Done);
    LeadLowTrumpInTheirSuit(v, Done);
    LeadPartnersSuitBeforeJackTen(v, Done);
    if (!Done) OpeningLdPartnerNotBid(Done);
}

} // namespace kestrix
