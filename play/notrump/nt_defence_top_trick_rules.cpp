// The defenders' notrump leads after the long-suit rules: through a major
// the opponents showed in a Stayman sequence, the side's top tricks, the
// opening suit with a good second card, and partner's honours and signals.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/defender_dummy_holding_tests.h"
#include "play/notrump/find_suit_under_dummy_ace_x.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/partner_shown_out_of_cur_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

bool LedFirst() { return OpeningLd.Leader == BidLetter; }
i32 Dum(const F& f, i32 s, i32 k = 1) { return IsSuit(s) && IsSeat(f.Dummy) ? RankOf(f.Dummy, s, k) : 0; }
bool DummyHolds(const F& f, i32 s, i32 n) { return IsSuit(s) && IsSeat(f.Dummy) && HoldsAtLeast(f.Dummy, s, n); }
bool DummyVoid(const F& f, i32 s) { return IsSuit(s) && !DummyHolds(f, s, 1); }
bool Master(i32 s) { return IsSuit(s) && OwnHoldsAtLeast(s, 1) && HasMasterIn(s); }
void SetDefPlan(i32 s, bool mark)
{
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    LeadPlan.DefMark = mark;
}
// The trick count kept for North-South: the side has taken both of the
// first two tricks when it reads 2 for North or South and 0 for East or
// West.
bool SideWonFirstTwo()
{
    const bool ns = CurSeat == kNorth || CurSeat == kSouth;
    return ns ? PlayCounts.TricksNS == 2 : PlayCounts.TricksNS == 0;
}
using ntdef::PartnerFirstCardOf;
bool PartnerLedLastBelow(const F& f, i32 rank) { return LastTrick[1].Seat == f.Partner && LastTrick[1].Rank < rank; }

// ---- The first rule, its steps in order ----

// The opponents' Stayman major: lead through the leader's four-card holding
// with touching top cards when dummy is short.
bool StaymanMajor(bool& Done, F& f)
{
    if (!OppUsedStayman()) return false;
    auto holding = [&](i32 s) {
        return !DummyHolds(f, s, 2) && OwnHoldsAtLeast(s, 4) && OwnRank(s, 4) >= kEight && OwnRank(s, 1) == OwnRank(s, 2) + 1;
    };
    const WideChar second = f.OppSecond.Strain;
    i32 s = 0;
    if (second == 'h' && holding(kHearts)) s = kHearts;
    else if (second == 's' && holding(kSpades)) s = kSpades;
    if (!IsSuit(s) || !DecideHeldSlot(s, 1, Done)) return false;
    SetDefPlan(s, false);
    return true;
}

// The side's first two tricks taken and dummy void in CurSuit: the second
// card, the top of equivalents, or low or top.
bool AfterTwoTricksDummyVoid(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!AtTrick(f, 3) || !SideWonFirstTwo() || !IsSuit(s) || !DummyVoid(f, s) || PlayedCountChecked(s) < 8 || s == AvoidSuit) return false;
    if (PlayedRankOf(s, 5) >= kEight && OwnRank(s, 2) >= kSeven && !Master(s) && DealtCountOf(s) >= 5 && IsSuit(FindSuitToCash(s)) &&
        DecideHeldSlot(s, 2, Done)) {
        SetDefPlan(s, false);
        return true;
    }
    if (!OwnHoldsAtLeast(s, 2) || Master(s)) return false;
    if (CanEstablishSuit() && IsSuit(FindSuitToCash(s)) && AreRanksEquivalentWithDummy(OwnRank(s, 1), OwnRank(s, 2)) &&
        ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    return LowOrTopInCurSuit(Done);
}

// The opening suit again for the leader's third-hand ten after partner's
// low lead drew the king.
bool TenAfterKingInOpeningSuit(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (!ContractLevelBelow('6') || !PartnerLedFirst() || OpeningLd.Rank >= kSix || !IsSuit(os) || PlayedCountChecked(os) >= 5 || os == AvoidSuit) return false;
    if (PlayedRankOf(os, 2) != kKing || PlayedRankOf(os, 3) >= kQueen || OwnRank(os, 1) != kTen) return false;
    if (DummyHolds(f, os, 2) || Dum(f, os) >= kTen || DealtCountOf(os) > 3) return false;
    return DecideHeldSlot(os, 1, Done);
}

// The opening suit with a good second card: continue it.
bool OpeningSuitGoodSecond(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    const bool avoidOk = (f.CardsPlayed < 4 && AvoidSuit != os) || AvoidSuit == 0 || f.CardsPlayed >= 5;
    if (!avoidOk || !IsSuit(os) || OwnRank(os, 2) < kTen || PlayedRankOf(os, 1) < kJack) return false;
    CurSuit = os;
    if (PartnerLedFirst() && CanEstablishSuit() && OwnRank(os, 2) >= kTen) {
        DecideHeldSlot(os, 1, Done);
    } else if (ContractLevelBelow('6') && PartnerLedFirst() && OpeningLd.Rank < kSeven && HeldCount(f.Dummy, os) <= OwnHeld(os) && Master(os) &&
               Dum(f, os, 2) < OwnRank(os, 2) && !DummyHolds(f, os, 3) && Dum(f, os) >= kQueen) {
        // Partner's suit is better kept: only the last step may still lead it.
        AvoidSuit = os;
    } else if (PartnerLedFirst() && ChooseLowOrTopCd() != 0) {
        Done = true;
    }
    // The last step runs whatever came before.
    const bool twoAboveThird = DealtRankOf(os, 1) >= kJack && DealtRankOf(os, 1) == DealtRankOf(os, 3) + 2;
    if ((AtTrick(f, 3) && IsAuctionSuit(os) && LedFirst() && twoAboveThird) ||
        (AtTrick(f, 2) && !IsAuctionSuit(os) && PartnerLedFirst() && twoAboveThird))
        DecideHeldSlot(os, 1, Done);
    CurSuit = f.PrevSuit;
    return true;
}

// The side's top tricks and partner's opening suit.
void TopTricksAndOpeningSuit(bool& Done, F& f)
{
    if (Done) return;
    if (StaymanMajor(Done, f)) return;
    const i32 s = CurSuit;
    if (AtTrick(f, 2) && PartnerLedFirst() && OpeningLd.Rank < kSeven && IsSuit(s) && s != AvoidSuit && !LowLeadSuitShortAround() &&
        OwnRank(s, 1) >= kTen && OwnRank(s, 1) > Dum(f, s) && !DummyHolds(f, kSpades, 2) && PlayedRankOf(s, 1) >= kJack &&
        ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    if (AfterTwoTricksDummyVoid(Done, f)) return;
    if (TenAfterKingInOpeningSuit(Done, f)) return;
    if (FindAKQSuit()) {
        DecideHeldSlot(ChosenSuit, 1, Done);
        return;
    }
    if (f.CardsPlayed < 4 && FindAKSuit()) {
        const i32 g = ChosenSuit;
        if (OwnHoldsAtLeast(g, 4) && NothingPlayedInSuit(g) && !DummyHolds(f, g, 3) && Dum(f, g) < kJack && ContractLevelBelow('4') &&
            DefeatsContractWith(4) && TwoOtherSuitsFourPlayed() && DecideLowestIn(g, Done))
            return;
    }
    if (FindAKSuit()) {
        const i32 g = ChosenSuit;
        if (!(Dum(f, g) == kQueen && DummyHolds(f, g, 2) && PlayedCountChecked(g) < 8)) {
            DecideHeldSlot(g, 1, Done);
            return;
        }
    }
    if (FindSuitUnderDummyAceX() || FindDummyLowSuitNotBid()) {
        const i32 g = ChosenSuit;
        if (DeclBidSideSuit(g) && NothingPlayedInSuit(g) && OwnHoldsAtLeast(g, 1) && !OwnHoldsAtLeast(g, 3) && OwnRank(g, 1) < kQueen &&
            DecideHeldSlot(g, 1, Done))
            return;
    }
    if (OpeningSuitGoodSecond(Done, f)) return;
    if (f.CardsPlayed >= 6 && FindMasterSingletonSideSuit()) {
        DecideHeldSlot(ChosenSuit, 1, Done);
        return;
    }
    CurSuit = f.PrevSuit;
}

// ---- The second rule: partner's honours ----

void PartnersHonours(bool& Done, F& f)
{
    if (Done) return;
    const i32 s = CurSuit;
    if (!IsSuit(s)) return;
    if (f.CardsPlayed >= 5 && PartnerLedLastBelow(f, kSeven) && OwnRank(s, 1) >= kTen && OwnRank(s, 1) > Dum(f, s)) {
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        DecideHeldSlot(s, 1, Done);
        return;
    }
    if (f.CardsPlayed < 5 && ReturnPartnersPlanSuit() && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    const i32 dls = DummyShape.LongSuit;
    if (AtTrick(f, 3) && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) >= kJack && s != OpeningLd.Suit && PartnerLedLastBelow(f, kSeven) &&
        !DummyHolds(f, s, 2) && Dum(f, s) < OwnRank(s, 1) && PlayedCountChecked(s) < 6 && DealtRankOf(s, 1) < kAce && !RankPlayedIn(s, kAce) &&
        (dls == kClubs || dls == kDiamonds) && Dum(f, dls, 3) == kQueen && DummyStartSuitLenOf(dls) >= 6 && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    if (f.CardsPlayed < 5 && !Master(s)) {
        const i32 c = FindSuitToCash(s);
        if (IsSuit(c) && FindSuitToCash(c) == 0) {
            const bool shortThere = c == DummyDoubletonSuit() || c == DummySingletonSuit();
            const i32 was = ChosenSuit;
            const bool voidSuit = !shortThere && FindSideSuitDummyVoid();
            if (!voidSuit) ChosenSuit = was;
            if (shortThere || voidSuit) {
                // The cash suit is led; the rules after this one still run.
                ChosenSuit = c;
                DecideHeldSlot(c, 1, Done);
                return;
            }
        }
    }
    if (f.CardsPlayed < 5 && OwnHoldsAtLeast(s, 2) && OwnRank(s, 1) >= kJack && s != OpeningLd.Suit && PartnerLedLastBelow(f, kSeven) &&
        Dum(f, s) < OwnRank(s, 1) && !DummyHolds(f, s, 3) && PlayedCountChecked(s) < 6) {
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        DecideHeldSlot(s, 1, Done);
        return;
    }
    if (PartnerLedFirst() && ContractLevelBelow('6') && f.CardsPlayed >= 2 && IsSuit(PlanSuits[1])) {
        CurSuit = PlanSuits[1];
        const i32 p = CurSuit;
        const i32 pf = PartnerFirstCardOf(f, p);
        if (!PartnerShownOutOfCurSuit() && OwnHoldsAtLeast(p, 1) && p != dls && pf != 0 &&
            (ReverseSignalsOn() ? pf >= kSeven && pf <= kJack : pf < kSeven)) {
            ChosenSuit = p;
            DecideHeldSlot(p, 1, Done);
        } else {
            CurSuit = f.PrevSuit;
        }
    }
}


// ---- The rules after partner's honours ----

// Through the declarer on the left: a major headed by the eight fourth
// without the ace, dummy short and headed by the ten or better.
bool MajorThroughDeclarer(bool& Done, F& f)
{
    if (Done || LhoLetter() != f.DeclLetter || !FindMajorEightFourthNoAce()) return false;
    const i32 g = ChosenSuit;
    if (DummyHolds(f, g, 3) || Dum(f, g) < kTen) return false;
    return DecideHeldSlot(g, 1, Done);
}

// Early, no plan yet, the leader's ace over dummy's long suit: a K-Q major
// where dummy holds the bare or doubleton ace.
bool KQMajorVsDummyAce(bool& Done, F& f)
{
    const i32 dls = DummyShape.LongSuit;
    if (Done || f.CardsPlayed < 2 || f.CardsPlayed > 4 || PlanSuits[1] != 0 || !IsSuit(dls) || !DummyHolds(f, dls, 6) ||
        OwnRank(dls, 1) != kAce || !FindKQxSuit())
        return false;
    const i32 g = ChosenSuit;
    if ((g != kSpades && g != kHearts) || DummyHolds(f, g, 3) || Dum(f, g) != kAce || PlayedCountChecked(g) >= 5 || IsAuctionSuit(g)) return false;
    return DecideHeldSlot(g, 1, Done);
}

// Partner's encouraging first card in a suit dummy is short in: low or top
// there, or over to the leader's long suit.
bool PartnersEncouragedSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.CardsPlayed < 2 || !IsSuit(s) || DummyHolds(f, s, 2) || PlayedCountChecked(s) >= 5) return false;
    const i32 pf = PartnerFirstCardOf(f, s);
    const bool encouraged = ReverseSignalsOn() ? pf != 0 && pf < kSix : pf >= kSeven && pf <= kJack;
    if (!encouraged) return false;
    if (PlayedRankOf(s, 1) == kAce && PlayedCards[s][1].Seat == CurSeat) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    const i32 l = f.LongSuit;
    if (!IsSuit(l) || l == s || DummyHolds(f, l, 1) || !OwnHoldsAtLeast(l, 1)) {
        if (OwnRank(s, 1) == kKing && OwnHoldsAtLeast(s, 2)) {
            ChosenSuit = s;
            ChosenCardIdx = 1;
        } else if (f.CardsPlayed < 6 && !OwnHoldsAtLeast(s, 3) && ChosenSuit == s) {
            ChosenCardIdx = 1;
        }
        return true;
    }
    CurSuit = ChosenSuit = PlanSuits[1] = l;
    ChosenCardIdx = Master(l) ? 1 : OwnHeld(l);
    return true;
}

// Low in the suit dummy bid first, weak in both hands.
bool LowInDummysBidSuit(bool& Done, F&)
{
    if (Done || !FindDummyBidSuitToAttack()) return false;
    return DecideLowestCard(Done);
}

// Partner's middle lead against Stayman: low from the leader's K-Q-x-x major.
bool KQxxMajorAgainstStayman(bool& Done, F&)
{
    const i32 os = OpeningLd.Suit;
    if (Done || OpeningLd.Rank < kSeven || OpeningLd.Rank > kNine || DealtRankOf(os, 1) >= kJack || !ContractLevelBelow('6') ||
        HCP + DummyShape.HCP < 12 || !OppUsedStayman() || !KingQueenFourMajorPlan())
        return false;
    return DecideLowestCard(Done);
}

// Trick 4 after partner's king fell under an opponent's ace: low there.
bool LowUnderPartnersKing(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !AtTrick(f, 4) || !LedFirst() || !IsSuit(os) || PlayedCards[os][1].Seat != f.Partner || !PartnerKingFellUnderAceSuit())
        return false;
    return DecideLowestCard(Done);
}

// The leader's low opening lead: low in a suit where dummy is short and the
// leader holds four to an honour.
bool LowInOwnHonourSuitVsShortDummy(bool& Done, F& f)
{
    if (Done || !LedFirst() || OpeningLd.Rank >= kTen || f.CardsPlayed >= 5 || !FindDummyShortOwnHonourSuit()) return false;
    return DecideLowestCard(Done);
}

// Dummy void in the side's long major, its queen falling to the ace: low or
// top there when nothing else cashes.
bool LongMajorAfterDummysQueen(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !ContractLevelBelow('4') || f.CardsPlayed >= 6 || !IsSuit(s) || !DummyVoid(f, s) || (s != kSpades && s != kHearts)) return false;
    if (PlayedCountChecked(s) != 8 || IsAuctionSuit(s) || LeadCard.Rank != kAce || LhoLetter() != DummyLetter) return false;
    if (LastTrick[4].Seat != f.Dummy || LastTrick[4].Rank != kQueen || LongestSideLongSuit(false) != s || FindSuitToCash(0) != 0) return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's discard of the opening suit: a switch to the leader's weak
// three-card suit when three or four more tricks defeat the contract.
bool SwitchAfterPartnersDiscard(bool& Done, F& f)
{
    if (Done || f.CardsPlayed < 3) return false;
    const i32 w = LastWinnerPartnerSeat();
    const i32 t = f.CardsPlayed;  // the previous trick's number
    if (w < 1 || w > 4 || t < 1 || t > 13) return false;
    const TCardRec& c = AllTricks.Tricks[t][w];
    const i32 os = OpeningLd.Suit;
    if (c.Seat != f.Partner || c.Suit == AllTricks.Tricks[t][1].Suit || c.Suit != os || !PartnerLedFirst()) return false;
    CurSuit = os;
    if (!CurSuitUnmarkedForSide() || !ChooseSwitchSuit()) return false;
    const i32 g = ChosenSuit;
    if (Dum(f, g, 2) >= kJack || OwnRank(g, 2) >= kJack || !NothingPlayedInSuit(g) || DealtCountOf(g) != 3 ||
        (DealtRankOf(g, 1) != kJack && DealtRankOf(g, 1) != kQueen) || !(DefeatsContractWith(3) || DefeatsContractWith(4)))
        return false;
    return DecideHeldSlot(g, 1, Done);
}

// Trick 4: partner's low lead at trick 3 after the opening suit, low or top
// in CurSuit.
bool AfterPartnersLowSwitch(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AtTrick(f, 4) || !IsSuit(s) || s == OpeningLd.Suit || !PartnerLedFirst() || Dum(f, s) >= kJack) return false;
    const TCardRec& t2 = AllTricks.Tricks[2][1];
    const TCardRec& t3 = AllTricks.Tricks[3][1];
    if (t2.Suit == s || t3.Seat != f.Partner || t3.Rank >= kSix) return false;
    return LowOrTopInCurSuit(Done);
}

// The opponents bid both majors and the side noted the one the leader and
// dummy are void in: the leader's long major.
bool LongMajorAfterBothMajorsBid(bool& Done, F& f)
{
    const i32 l = f.LongSuit;
    if (Done || (l != kSpades && l != kHearts) || PlayedCountChecked(l) >= 2 || f.CardsPlayed >= 7) return false;
    const i32 a = AvoidSuit;
    if (a == 0 || SuitSeatNote.Suit != a || OpeningLd.Suit == a || PlayedCountChecked(a) >= 10 || OwnHoldsAtLeast(a, 1) || DummyHolds(f, a, 1)) return false;
    TCallRec first, third;
    OppFirstBid(first);
    OppThirdBid(third);
    const bool majors = (first.Strain == 'h' && third.Strain == 's') || (first.Strain == 's' && third.Strain == 'h');
    if (!majors || DummyTopIsMasterInSuit(l)) return false;
    ChosenSuit = l;
    if (!Master(l) && DecideLowestIn(l, Done)) return true;
    return DecideHeldSlot(l, 1, Done);
}

// Partner's low lead of the last trick drew nothing better than the third
// hand's card: back to it, the top from a short holding.
bool BackToPartnersLowLead(bool& Done, F& f)
{
    if (Done || LastTrick[1].Seat != f.Partner || LastTrick[1].Rank >= kSix) return false;
    const i32 s = LastTrick[1].Suit;
    if (!IsSuit(s) || PlayedCountChecked(s) >= 5 || LastTrick[3].Suit != s || PlayedRankOf(s, 1) != LastTrick[3].Rank) return false;
    if (!IsSeat(f.Dummy) || DummyTopIsMasterInSuit(s) || !OwnHoldsAtLeast(s, 1) || Master(s)) return false;
    const i32 k = !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kQueen ? 1 : OwnHeld(s);
    return DecideHeldSlot(s, k, Done);
}

// Reverse signals: partner's first card there not above its second in a
// suit dummy is out of: the top.
bool TopAfterPartnersReverseSignal(bool& Done, F& f)
{
    if (Done || !FindSuitCountedHandVoid()) return false;
    CurSuit = ChosenSuit;
    const i32 s = CurSuit;
    if (PlayedCountChecked(s) < 8 || PartnerShownOutOfCurSuit() || Master(s) || !ReverseSignalsOn() || !IsSeat(f.Partner)) return false;
    const i32 first = FirstPlays[f.Partner][s][1].Rank, second = FirstPlays[f.Partner][s][2].Rank;
    if (second != 0 && first > second) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kLaterRules[] = {
    MajorThroughDeclarer,     KQMajorVsDummyAce,          PartnersEncouragedSuit,      LowInDummysBidSuit,
    KQxxMajorAgainstStayman,  LowUnderPartnersKing,       LowInOwnHonourSuitVsShortDummy, LongMajorAfterDummysQueen,
    SwitchAfterPartnersDiscard, AfterPartnersLowSwitch,   LongMajorAfterBothMajorsBid, BackToPartnersLowLead,
    TopAfterPartnersReverseSignal,
};

} // namespace

void NTDefenceTopTrickRules(bool& Done, TNTLeadFrame& f)
{
    TopTricksAndOpeningSuit(Done, f);
    PartnersHonours(Done, f);
    for (Rule rule : kLaterRules) rule(Done, f);
}

} // namespace kestrix
