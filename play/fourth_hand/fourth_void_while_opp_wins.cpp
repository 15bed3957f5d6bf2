// The fourth hand void in the suit led while an opponent wins: the
// declaring side's planned discards and ruffs of the first tricks, and the
// defenders' signalling discards. The group ends the chain: decided, or
// undecided with the side's plan record put back.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/fresh_suit_finders.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/third_fourth_services.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

// Slot k of a suit, the trick's winner left as it is.
bool PlaySlot(bool& Done, i32 suit, i32 slot)
{
    CurSuit = suit;
    CurCardIdx = slot;
    Done = true;
    return true;
}

// The seat's lowest card of a suit by its counted length.
bool PlayLowSlot(bool& Done, i32 suit)
{
    CurSuit = suit;
    return PlaySlot(Done, suit, BidSeatCurSuitLen());
}

bool TakeChosenCard(bool& Done)
{
    Done = true;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    return true;
}

i32 LowTrump(const F& f) { return f.Own(f.Trump, BidSeatTrumpLen()); }
bool TopLedByOpeningLeader(const F& f) { return OpeningLd.Suit == f.LedSuit && OpeningLd.Rank >= kKing; }

bool RuffLowKeepTrumpKing(bool& Done, const F& f)
{
    if (!SuitContract || f.LedIsTrump() || TrickMargin <= 0 || !PlanAKJFinesseFromPartner() || FindPartnerEntry(false))
        return false;
    const i32 t = f.Trump;
    if (!HoldsAtLeast(CurSeat, t, 2) || LowTrump(f) >= f.Part(t, 1) || !HoldsAtLeast(f.Partner, t, 3)) return false;
    if (f.Own(t, 2) != kKing || !HoldsAtLeast(CurSeat, t, 4)) return false;
    CurSuit = t;
    CurCardIdx = BidSeatTrumpLen() - 1;
    Done = true;
    SetWinningCard();
    return true;
}

// Trick two of a suit contract below slam after the opening leader's ace or
// king held, in a suit the side holds fewer than six of, with all five top
// trumps: the common ground of the next rules.
bool HonourLeadHeldAtTrickTwo(const F& f)
{
    return SuitContract && ContractLevel() < 6 && f.TricksDone == 1 && !f.LedIsTrump() && TopLedByOpeningLeader(f) &&
           WinningCard.Rank >= kKing;
}

bool DiscardFromFreshSevenFit(bool& Done, const F& f)
{
    if (!HonourLeadHeldAtTrickTwo(f) || RankAccountedFor(kQueen) || CombinedSuitLen() >= 6 || !OppFirstBidByLHO())
        return false;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen > 7 || !FindFreshSevenFitSuit() || !ChooseLowestCd()) return false;
    return TakeChosenCard(Done);
}

bool LeadAwayDiscardLongTrumps(bool& Done, const F& f)
{
    if (!HonourLeadHeldAtTrickTwo(f) || CombinedSuitLen() >= 6 || SideTrumpHonourCount() != 5 || SideTrumpLen < 10)
        return false;
    if (!LowLdInAceSmallSuit()) return false;
    return TakeChosenCard(Done);
}

bool EarlyDiscardDummySuitRuns(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone >= 5 || f.PlayedTrump(1) != 0) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.Trump || !HoldsAtLeast(f.Dummy, d, 6) || SideSuitLenOf(d) < 9 || f.Dum(d, 2) != kKing)
        return false;
    if (ContractLevel() >= 6 || f.LedIsTrump() || !TopLedByOpeningLeader(f) || WinningCard.Rank < kQueen) return false;
    if (CombinedSuitLen() >= 6 || SideTrumpHonourCount() != 5 || SideTrumpLen < 8) return false;
    if (HoldsAtLeast(f.Partner, f.Trump, 3) || f.Part(f.Trump, 2) < kTen) return false;
    if (!FindVoidSideSuit() || !LowLdInAceSmallSuit()) return false;
    return TakeChosenCard(Done);
}

bool DiscardFromLongSideSuitEightTrumps(bool& Done, const F& f)
{
    if (!HonourLeadHeldAtTrickTwo(f) || CombinedSuitLen() >= 6 || SideTrumpHonourCount() != 5 || SideTrumpLen != 8)
        return false;
    if (!FindVoidSideSuit() || f.Part(ChosenSuit, 1) != 0 || !FindLongSuitSideAKNoQ()) return false;
    if (f.Own(ChosenSuit, 1) == 0 || f.Own(ChosenSuit, BidSeatChosenSuitLen()) >= kNine || FindPartnerEntry(true))
        return false;
    return PlayLowSlot(Done, ChosenSuit);
}

// Dummy notes its long notrump suit as the plan and leaves the card open.
bool DummyNotesLongSuit(const F& f)
{
    const i32 e = f.EvalLongSuit;
    if (SuitContract || ContractLevel() >= 6 || PlanSuits[0] <= 0 || !PlanActiveF || f.Declaring) return false;
    if (!IsSuit(e) || LongestSuitLen() < 6 || f.Part(e, 1) != 0 || PlayedRankOf(e, 8) == 0) return false;
    if (SideSuitLenOf(e) < 4 || SideDealtTopHonours(e, true)) return false;
    LeadPlan.DeclSuit = e;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

bool KeepKingJackThird(bool& Done, const F& f)
{
    if (f.TricksDone >= 4 || !SuitContract || ContractLevel() >= 6 || PlanSuits[0] != 0 || !f.Declaring) return false;
    if (LongestSuitLen() < 6 || f.PlayedTrump(1) != 0 || f.Trump != f.EvalLongSuit || !SolidTrumps) return false;
    if (!FindSharedSuitNoMaster() || PlayedRankOf(ChosenSuit, 1) != 0) return false;
    const i32 c = ChosenSuit;
    if (F::Eval(c, 1) != kKing || F::Eval(c, 2) != kJack || F::Eval(c, 3) == 0 || F::Eval(c, 4) != 0) return false;
    if (!FindFreshAKNoQFitSuit()) return false;
    return PlayLowSlot(Done, ChosenSuit);
}

// The seat's lowest trump is below partner's top trump and partner holds
// three or more.
bool PartnerOutTrumpsSeat(const F& f)
{
    return LowTrump(f) < f.Part(f.Trump, 1) && HoldsAtLeast(f.Partner, f.Trump, 3);
}

bool SlamRuffHighWorthlessDummy(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || ContractLevel() < 6 || HCP >= 28 || DummyShape.HCP != 0) return false;
    if (f.TricksDone != 0 || f.LedIsTrump() || SideTrumpHonourCount() != 5 || SideTrumpLen < 10) return false;
    if (LowLdInAceSmallSuit() || !PartnerOutTrumpsSeat(f) || f.Part(f.Trump, 1) >= kTen) return false;
    if (!FindFreshBareAKQSuit()) return false;
    CurSuit = f.Trump;
    PlayTopCardDone(Done);
    return true;
}

bool WeakHandDiscardsFromLongSideSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone != 0 || !SuitContract || ContractLevel() >= 6 || HCP >= 15) return false;
    if (DummyShape.HCP >= 9 || f.LedIsTrump() || SideTrumpHonourCount() != 5 || SideTrumpLen < 10) return false;
    if (LowLdInAceSmallSuit() || !PartnerOutTrumpsSeat(f) || F::Eval(f.Trump, 7) == 0) return false;
    if (!FindLongSuitSideAKNoQ() || f.Own(ChosenSuit, 1) == 0 || F::Eval(ChosenSuit, 4) != 0) return false;
    if (F::Eval(ChosenSuit, BidSeatChosenSuitLen()) >= kSeven) return false;
    return PlayLowSlot(Done, ChosenSuit);
}

bool WeakHandOverHighOvercall(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone != 0 || !SuitContract || HCP >= 15 || f.LedIsTrump()) return false;
    if (SideTrumpHonourCount() != 4 || SideTrumpLen > 8 || !SolidTrumps || LowLdInAceSmallSuit()) return false;
    if (!PartnerOutTrumpsSeat(f) || F::Eval(f.Trump, 5) == 0 || RankAccountedForInSuit(f.Trump, kJack)) return false;
    TCallRec bid{' ', ' ', ' '};
    OppFirstBid(bid);
    if (OppOvercaller() == ' ' || bid.Level < '3' || bid.Level > '7' || !FindLoneMasterSuit()) return false;
    const i32 c = ChosenSuit;
    if (!HoldsAtLeast(CurSeat, c, 5) || HoldsAtLeast(f.Partner, c, 3)) return false;
    if (f.Part(f.Trump, PartnerTrumpCount()) >= kTen) return false;
    return PlayLowSlot(Done, c);
}

bool DiscardOverNotrumpOvercall(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() >= 6 || !f.Declaring || !SuitContract || f.LedIsTrump()) return false;
    TCallRec bid{' ', ' ', ' '};
    OppFirstBid(bid);
    if (!OppFirstBidByRHO() || OppOvercaller() == ' ' || bid.Strain != 't' || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || F::Eval(c, 3) == 0 || SideDealtTopHonours(c, true) || SuitOfLength(0) == 'b')
        return false;
    if (SuitOfLength(0) == SuitToLetter(CurSuit) || FindDummyMasterSuit(c) <= 0 || OppsDefeatWith(1, false) ||
        !ChooseDiscard())
        return false;
    PlayChosenCard(Done);
    return true;
}

bool DiscardAndPlanRuffs(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone <= 0 || !HoldsAtLeast(f.Partner, CurSuit, 2) || PlayedRankOf(CurSuit, 8) != 0)
        return false;
    if (PartnerTopIsWinner(false) || ContractLevel() >= 6 || !f.Declaring || !SuitContract) return false;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen != 8 || CurSuit == f.Trump || OppOvercaller() == ' ') return false;
    if (OppFirstBidSuit() != CurSuit || f.PlayedTrump(1) != 0 || FindDummyMasterSuit(CurSuit) <= 0) return false;
    if (!FindLongSuitSideAKNoQ() || f.Own(ChosenSuit, 1) == 0 || F::Eval(ChosenSuit, 4) != 0) return false;
    if (F::Eval(ChosenSuit, BidSeatChosenSuitLen()) >= kSeven || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    PlanSuits[0] = f.Trump;
    RuffPlanF = true;
    PlanHoldF = true;
    RuffPlanSuit = f.Trump;
    return true;
}

bool DiscardFromPartnerAceSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone >= 3 || f.Part(CurSuit, 1) != 0 || ContractLevel() >= 6 || !f.Declaring)
        return false;
    if (!SuitContract || !SolidTrumps || SideTrumpLen < 11 || CurSuit == f.Trump || f.PlayedTrump(1) != 0) return false;
    if (F::Eval(f.Trump, 8) == 0 || KingDoubletonSuit() == '0') return false;
    const i32 k = LetterToSuit(KingDoubletonSuit());
    if (!IsSuit(k) || PlayedRankOf(k, 1) != 0 || !FindFreshPartnerAceSuit() || !HasTwoDoubletons()) return false;
    if (!OppsDefeatWith(3, false) || !ChooseLowestCd()) return false;
    return PlaySlot(Done, ChosenSuit, 2);
}

bool UnblockThirdCardOfLongSuit(bool& Done, const F& f)
{
    const i32 l = LongFitSuit;
    if (f.TricksDone >= 4 || !Prefs.Advanced || !f.Declaring || SuitContract || ContractLevel() >= 4) return false;
    if (!IsSuit(l) || l != DummyShape.LongSuit) return false;
    if (f.Part(l, 1) < kKing || f.Part(l, 2) != kEight || f.Own(l, 1) < kKing || f.Own(l, 2) != kTen) return false;
    if (!HoldsAtLeast(CurSeat, l, 3) || !HoldsAtLeast(f.Partner, l, 7)) return false;
    if (OpeningLd.Rank < kThree || OpeningLd.Rank > kFive || OpeningLd.Suit != CurSuit) return false;
    if (CombinedSuitLen() < 5 || PlayedRankOf(CurSuit, 12) == 0 || !PartnerLacksMasterOutside(l, false)) return false;
    return PlaySlot(Done, l, 3);
}

bool FollowPlanInOneSuitHand(bool& Done, const F& f)
{
    if (f.TricksDone >= 5 || !Prefs.Advanced || !f.Declaring || !SuitContract || ContractLevel() >= 6) return false;
    if (TrickMargin <= 0 || SideTrumpHonourCount() != 5 || SideTrumpLen != 7 || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 c = ChosenSuit;
    if (f.Own(c, 2) != kKing || !HoldsAtLeast(CurSeat, c, 5) || f.Own(c, 3) >= kTen || HoldsAtLeast(f.Partner, c, 3))
        return false;
    if (LeadPlan.DeclSuit != c || LeadPlan.DeclSeat != CurSeat || OppsDefeatWith(2, false) || PartnerSideSuitEntry())
        return false;
    return PlayLowSlot(Done, c);
}

bool ThrowTopOfPartnerAceSuit(bool& Done, const F& f)
{
    if (f.TricksDone >= 4 || !Prefs.Advanced || !f.Declaring || !SuitContract || ContractLevel() >= 6) return false;
    if (TrickMargin != 0 || SideTrumpHonourCount() != 5 || SideTrumpLen != 7 || !FindVoidSideSuit()) return false;
    if (LeadPlan.DeclSuit != 0 || !OppsDefeatWith(2, false) || LongestSideLongSuit(true) <= 0) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!SideDealtTopHonours(l, false)) return false;
    if (!(f.Own(l, 4) == kJack || (f.Own(l, 3) >= kTen && f.Part(l, 1) >= kTen))) return false;
    if (!FindFreshPartnerAceSuit()) return false;
    return PlaySlot(Done, ChosenSuit, 1);
}

bool DeclaringSideFirstVoidRules(bool& Done, const F& f)
{
    return RuffLowKeepTrumpKing(Done, f) || DiscardFromFreshSevenFit(Done, f) || LeadAwayDiscardLongTrumps(Done, f) ||
           EarlyDiscardDummySuitRuns(Done, f) || DiscardFromLongSideSuitEightTrumps(Done, f);
}

bool DeclaringSideLaterVoidRules(bool& Done, const F& f)
{
    return KeepKingJackThird(Done, f) || SlamRuffHighWorthlessDummy(Done, f) ||
           WeakHandDiscardsFromLongSideSuit(Done, f) || WeakHandOverHighOvercall(Done, f) ||
           DiscardOverNotrumpOvercall(Done, f) || DiscardAndPlanRuffs(Done, f) || DiscardFromPartnerAceSuit(Done, f) ||
           UnblockThirdCardOfLongSuit(Done, f) || FollowPlanInOneSuitHand(Done, f) ||
           ThrowTopOfPartnerAceSuit(Done, f);
}

// After a defender's signalling discard in a suit contract with no trump
// winning, the seat is marked out of trumps.
void MarkOutOfTrumpsAfterDiscard(const F& f)
{
    if (SuitContract && !f.TrumpWinning() && CurSuit != f.Trump) MarkCurSeatOutOfTrumps();
}

bool DiscardFromAceKing(bool& Done, const F& f)
{
    if (!f.Defending || f.TricksDone >= 6) return false;
    const bool akq = FindAKQSuit() && f.Own(ChosenSuit, 4) >= kSeven;
    if (!akq && !(FindAKSuit() && f.Own(ChosenSuit, 3) >= kSeven && f.Own(ChosenSuit, 3) <= kJack)) return false;
    if (ChosenSuit == f.LedSuit || ChosenSuit == f.Trump) return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    CurCardIdx = FindAKQSuit() && f.Own(ChosenSuit, 4) >= kSeven ? 4 : 3;
    CurSuit = ChosenSuit;
    Done = true;
    MarkOutOfTrumpsAfterDiscard(f);
    return true;
}

bool EncourageFromAceSuit(bool& Done, const F& f)
{
    if (!f.Defending || f.TricksDone >= 6 || !FindUnledAceSuit()) return false;
    const i32 c = ChosenSuit;
    if (f.Own(c, 2) < kSix || f.Own(c, 2) > kJack || c == f.Trump) return false;
    if (SuitContract && f.HoldsTrump() && !HasMasterIn(f.Trump)) return false;
    SuitToNote = c;
    NoteOwnSuitSlot();
    CurCardIdx = f.Own(c, 3) < kSeven || f.Own(c, 2) <= f.Dum(c, 1) ? 2 : 3;
    CurSuit = c;
    Done = true;
    MarkOutOfTrumpsAfterDiscard(f);
    return true;
}

bool UnblockUnderOwnLeadSuit(bool& Done, const F& f)
{
    const i32 d = LeadPlan.DefSuit;
    if (!f.Defending || f.TricksDone >= 6 || SuitContract || ContractLevel() >= 6 || !IsSuit(d)) return false;
    if (PlayedRankOf(d, 6) != 0 || F::Eval(d, 4) != 0 || f.Own(d, 1) != kAce || !HoldsAtLeast(CurSeat, d, 2)) return false;
    if (OpeningLd.Suit != d || OpeningLd.Leader != BidLetter || LeadPlan.DefSeat != f.Partner) return false;
    return PlaySlot(Done, d, 2);
}

} // namespace

bool FourthVoidWhileOppWins(bool& Done, const FourthHandFacts& f)
{
    if (!f.VoidInLed() || !f.OppWinning()) return false;
    if (!f.Defending) {
        const i32 savedSuit = LeadPlan.DeclSuit, savedSeat = LeadPlan.DeclSeat;
        // Dummy's note of its long notrump suit ends the chain undecided and
        // keeps the plan it wrote.
        if (DeclaringSideFirstVoidRules(Done, f) || DummyNotesLongSuit(f) || DeclaringSideLaterVoidRules(Done, f))
            return true;
        LeadPlan.DeclSuit = savedSuit;
        LeadPlan.DeclSeat = savedSeat;
        return true;
    }
    const i32 savedSuit = LeadPlan.DefSuit, savedSeat = LeadPlan.DefSeat;
    if (DiscardFromAceKing(Done, f) || EncourageFromAceSuit(Done, f) || UnblockUnderOwnLeadSuit(Done, f)) return true;
    LeadPlan.DefSuit = savedSuit;
    LeadPlan.DefSeat = savedSeat;
    return true;
}

} // namespace kestrix
