// The leader's long suit marked at the start of play: continue it from the
// top, lead low through the dummy, or switch to trumps. The group runs on
// CurSuit = the long suit; the first rule that acts ends it, and when none
// does CurSuit is the last trick's suit again.
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

// The dummy holds n or more cards of CurSuit.
bool DummyHolds(i32 n) { return DummyRank(CurSuit, n) != 0; }
// No opponent has ruffed the suit.
bool NotRuffed() { return OppRuffedSuit() != CurSuit; }
// The trumps are accounted for, or else the suit is unruffed and the dummy follows.
bool Gate(Facts& f) { return f.TrumpsDone || (NotRuffed() && DummyHolds(1)); }
// The long suit is the leader's longest and fewer than four of it are gone.
bool LongestAndFresh(Facts& f) { return CurSuit == f.OwnLongest && !PlayedAtLeast(CurSuit, 4); }
// Partner's first card of CurSuit asked for more: high, or low with reverse signals.
bool PartnerEncouraged(Facts& f)
{
    const i32 r = FirstPlays[f.Partner][CurSuit][1].Rank;
    if (r == 0) return false;
    return ReverseSignalsOn() ? r <= kFive : r >= kSix;
}
// The leader's top over the dummy's with the second below it, the suit
// unruffed, not the suit held off, the dummy following (or the trumps out).
bool TopOverDummyAlone(Facts& f)
{
    return f.TrumpsDone ||
           (CurSuit != AvoidSuit && NotRuffed() && DummyHolds(1) && OwnRankInCurSuit(1) > DummyRank(CurSuit, 1) && OwnRankInCurSuit(2) < DummyRank(CurSuit, 1));
}
bool LeadTop(bool& Done)
{
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// The master over the dummy's honour: nothing is led from here; the group ends.
bool HoldMasterOverDummyHonour(bool&, Facts& f)
{
    const bool dummyHonour = (DummyHolds(2) && DummyRank(CurSuit, 1) >= kQueen) || (CurSuit == DummyLongSuit() && DummyRank(CurSuit, 1) >= kJack);
    if (!HasMasterCard() || !NotRuffed() || !dummyHonour || OwnRankInCurSuit(1) <= DummyRank(CurSuit, 1)) return false;
    CurSuit = f.LastWin;
    return true;
}

// After the opening king and partner's encouragement, go on under the queen.
bool ContinueUnderQueenAfterKing(bool& Done, Facts& f)
{
    if (!f.Trick(2) || CurSuit != OpeningLd.Suit || OpeningLd.Leader != BidLetter || OpeningLd.Rank != kKing ||
        !PartnerEncouraged(f) || !OwnHoldsAtLeast(CurSuit, 2) || OwnRankInCurSuit(1) != kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The opening king held and the master left: go on when there is a suit to
// cash after it and three more tricks beat the contract.
bool ContinueMasterAfterKing(bool& Done, Facts&)
{
    if (CurSuit != OpeningLd.Suit || !HasMasterCard() || !NotRuffed() || !DummyHolds(2) || OwnRankInCurSuit(2) >= kJack ||
        OpeningLd.Leader != BidLetter || OpeningLd.Rank != kKing || PlayedRankInCurSuit(2) != kKing ||
        PlayedRankInCurSuit(3) >= kJack || FindSuitToCash(OpeningLd.Suit) == 0 || !DefeatsContractWith(3))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's low opening lead, the ace gone and the dummy's bare jack under
// the leader's ten: lead on.
bool TenOverDummyBareJack(bool& Done, Facts& f)
{
    if (!TopOverDummyAlone(f) || !RankPlayedIn(CurSuit, kAce) || PlayedRankInCurSuit(2) >= kTen || OwnRankInCurSuit(2) != kTen ||
        !HoldsExactly(f.Dummy, CurSuit, 1) || DummyRank(CurSuit, 1) != kJack || DealtCountOf(CurSuit) > 4 ||
        CurSuit != OpeningLd.Suit || OpeningLd.Leader != PartnerLetter() || OpeningLd.Rank > kFive)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's top over the dummy alone: cash it once the ace is gone, or
// from two or more without the king on top.
bool TopOverDummyOnceAceGone(bool& Done, Facts& f)
{
    if (!TopOverDummyAlone(f)) return false;
    if (!RankPlayedIn(CurSuit, kAce) && (OwnRankInCurSuit(1) == kKing || !OwnHoldsAtLeast(CurSuit, 2))) return false;
    return LeadTop(Done);
}

// A three-card sequence from four or more dealt, the second card over the
// dummy: lead the top.
bool TopOfDealtSequence(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || !Gate(f) || DealtCountOf(CurSuit) < 4 || DealtRankOf(CurSuit, 1) < kJack ||
        DealtRankOf(CurSuit, 3) != DealtRankOf(CurSuit, 1) - 2 || OwnRankInCurSuit(2) <= DummyRank(CurSuit, 1))
        return false;
    return LeadTop(Done);
}

// K-x-9 against the dummy's ten third: lead the second card, partner to
// take over the suit.
bool SecondFromKingNineOverDummyTen(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || !DummyHolds(3) || DummyRank(CurSuit, 1) != kTen || OwnRankInCurSuit(1) != kKing || OwnRankInCurSuit(3) != kNine) return false;
    if (!DecideHeldSlot(CurSuit, 2, Done)) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

// An untouched queen or king suit over a short dummy with no master
// anywhere in the dummy: lead the lowest trump.
bool LowTrumpOverShortDummy(bool& Done, Facts& f)
{
    if (CurSuit != f.OwnLongest || !NothingPlayedInSuit(CurSuit) || (OwnRankInCurSuit(1) != kQueen && OwnRankInCurSuit(1) != kKing) ||
        !DummyHolds(1) || OwnRankInCurSuit(2) <= DummyRank(CurSuit, 1) || !OwnHoldsAtLeast(f.Trumps, 1) || DummyStartSuitLenOf(CurSuit) > 2 ||
        FindDummyMasterSuit(0) != 0)
        return false;
    return DecideHeldSlot(f.Trumps, OwnLowestSlot(f.Trumps), Done);
}

// King-queen or queen-jack on top, the second card over the dummy: lead the top.
bool TopOfTouchingHonours(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || (OwnRankInCurSuit(1) != kQueen && OwnRankInCurSuit(1) != kKing) || OwnRankInCurSuit(2) != OwnRankInCurSuit(1) - 1 || !Gate(f) || OwnRankInCurSuit(2) <= DummyRank(CurSuit, 1))
        return false;
    return LeadTop(Done);
}

// The king with the ace out, two tricks to beat the contract and the master
// trump: cash the trump first.
bool MasterTrumpBeforeKing(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || f.TrumpsDone || !NotRuffed() || !DummyHolds(2) || OwnRankInCurSuit(1) != kKing ||
        RankAccountedFor(kAce) || !DefeatsContractWith(2) || !HasMasterIn(f.Trumps))
        return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

// Advanced play: the king over the dummy with the ace out and one trick to
// beat the contract: lead low in the suit where the dummy holds a master.
bool LowInDummyMasterSuit(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !LongestAndFresh(f) || f.TrumpsDone || !NotRuffed() || !DummyHolds(2) ||
        OwnRankInCurSuit(1) != kKing || OwnRankInCurSuit(1) <= DummyRank(CurSuit, 1) || RankAccountedFor(kAce) || !DefeatsContractWith(1))
        return false;
    const i32 m = FindDummyMasterSuit(CurSuit);
    if (!IsSuit(m) || !OwnHoldsAtLeast(m, 1)) return false;
    return DecideLowestOf(m, Done);
}

// Q-x-x over the dummy's three small: lead the second card.
bool SecondFromQueenOverSmallDummy(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || !DummyHolds(3) || DummyRank(CurSuit, 1) >= OwnRankInCurSuit(2) || !(f.TrumpsDone || NotRuffed()) ||
        OwnRankInCurSuit(1) != kQueen || !OwnHoldsAtLeast(CurSuit, 3))
        return false;
    return DecideHeldSlot(CurSuit, 2, Done);
}

// The second card over the dummy's top: lead on in the suit.
bool LeadOnOverDummy(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || !Gate(f) || OwnRankInCurSuit(2) <= DummyRank(CurSuit, 1)) return false;
    return LowOrTopInCurSuit(Done);
}

// Q-x-9 against the dummy's honour and small cards: lead the second card.
bool SecondFromQueenNine(bool& Done, Facts& f)
{
    if (!LongestAndFresh(f) || !DummyHolds(3) || DummyRank(CurSuit, 2) >= kNine ||
        !(f.TrumpsDone || (NotRuffed() && DummyRank(CurSuit, 1) >= kQueen)) || OwnRankInCurSuit(1) != kQueen || OwnRankInCurSuit(3) != kNine)
        return false;
    if (!DecideHeldSlot(CurSuit, 2, Done)) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Late in a long suit with trumps the dummy's top trump beats: force the dummy.
bool ForceDummyLate(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!OwnHoldsAtLeast(CurSuit, 4) || !PlayedAtLeast(CurSuit, 8) || !DummyHolds(1) || f.TrumpsDone ||
        OwnRank(t, 1) < kJack || !OwnHoldsAtLeast(t, 2) || DummyRank(t, 2) >= kJack || DummyRank(t, 1) <= OwnRank(t, 1))
        return false;
    return LowOrTopInCurSuit(Done);
}

// A strong hand at trick 2 with a six-card king suit and two aces: lead the
// king and plan the suit.
bool KingFromStrongSixCardSuit(bool& Done, Facts& f)
{
    if (!f.Trick(2) || !BelowSixLevel() || ContractLevelBelow('3') || HCP < 15 || CurSuit != f.OwnLongest ||
        DealtCountOf(CurSuit) < 6 || DealtRankOf(CurSuit, 1) != kKing || DealtRankOf(CurSuit, 3) < kTen ||
        CountAces() < 2 || !HoldsExactly(f.Dummy, CurSuit, 3))
        return false;
    if (!LeadTop(Done)) return false;
    PlanSuits[1] = CurSuit;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Partner played a high-low in trumps and made a low opening lead in a suit
// whose lower cards are all seen: cash an ace or return the lead. The group
// ends whatever it chose, CurSuit left as that rule leaves it.
bool CashOrReturnAfterTrumpEcho(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, os = OpeningLd.Suit;
    const TCardRec& p1 = FirstPlays[f.Partner][t][1];
    const TCardRec& p2 = FirstPlays[f.Partner][t][2];
    if (!PlayedExactly(t, 8) || OwnHoldsAtLeast(t, 1) || p2.Rank == 0 || p1.Rank <= p2.Rank ||
        OpeningLd.Leader != PartnerLetter() || OpeningLd.Rank > kFive || !IsSuit(os) || os == CurSuit ||
        PlayedAtLeast(os, 5) || CurSeatSuitLenOf(os) + DummySuitLenOf(os) != 6 || DealtRankOf(os, 1) < kTen ||
        !HoldsAtLeast(f.Dummy, os, 3) || DummyRank(os, 1) < kTen || PlayedRankOf(os, 1) < kTen ||
        !LowerCardsOfLeadAccounted())
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// Trick 3: partner's king won trick 1 in the leader's longest suit and the
// dummy has no honour left there: lead on.
bool ContinueAfterPartnerKing(bool& Done, Facts& f)
{
    if (!f.Trick(3) || OpeningLd.Leader != BidLetter || OpeningLd.Seat != f.Partner ||
        AllTricks.Tricks[1][3].Rank != kKing || OpeningLd.Suit != f.OwnLongest ||
        !HoldsAtLeast(f.Dummy, f.OwnLongest, 1) || DummyRank(f.OwnLongest, 1) >= kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Trick 2: the leader's honour to partner's opening lead and the dummy's
// honour doubleton in the long suit: lead it.
bool ThroughDummyHonourDoubleton(bool& Done, Facts& f)
{
    if (!f.Trick(2) || OpeningLd.Leader != PartnerLetter() || AllTricks.Tricks[1][3].Rank < kQueen ||
        OpeningLd.Suit == f.OwnLongest || !HoldsExactly(f.Dummy, CurSuit, 2) || DummyRank(CurSuit, 1) < kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

constexpr RuleFn<Facts> kLongSuitRules[] = {
    HoldMasterOverDummyHonour,     ContinueUnderQueenAfterKing,  ContinueMasterAfterKing,
    TenOverDummyBareJack,          TopOverDummyOnceAceGone,      TopOfDealtSequence,
    SecondFromKingNineOverDummyTen, LowTrumpOverShortDummy,      TopOfTouchingHonours,
    MasterTrumpBeforeKing,         LowInDummyMasterSuit,         SecondFromQueenOverSmallDummy,
    LeadOnOverDummy,               SecondFromQueenNine,          ForceDummyLate,
    KingFromStrongSixCardSuit,     CashOrReturnAfterTrumpEcho,   ContinueAfterPartnerKing,
    ThroughDummyHonourDoubleton,
};

} // namespace

void ConcludeLongSuitRules(const ConcludeFacts& f, bool& Done)
{
    if (f.StartLong == 0 || f.StartLong == f.Trumps || f.StartLong == f.Avoided) return;
    CurSuit = f.StartLong;
    if (FirstThatFires(kLongSuitRules, Done, f)) return;
    CurSuit = f.LastWin;
}

} // namespace kestrix
