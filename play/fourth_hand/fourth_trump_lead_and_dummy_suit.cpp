// The fourth hand, mostly a defender playing last: keeping or spending a
// trump trick when the declaring side leads trumps, and winning or ducking
// over dummy's long suit.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/third_fourth_services.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool TrumpLed(const F& f) { return SuitContract && f.LedIsTrump(); }
// A defender over the declaring side's trump lead with a card that wins.
bool DefenderWinsTrumpLead(const F& f) { return SuitContract && LowWinnerFoundF && f.Defending && TrumpLed(f); }
bool UnbidSuitLed(const F& f) { return f.HonourBidSuit != f.LedSuit && f.SideMemoSuit != f.LedSuit; }
i32 DummyTopTrump(const F& f) { return f.Dum(f.Trump, 1); }

bool SlamDefenceWinTrumpLead(bool& Done, const F& f)
{
    if (ContractLevel() < 6 || f.TricksDone >= 3 || !DefenderWinsTrumpLead(f) || !f.OppWinning() || WinningRank() < kJack) return false;
    if (f.Own(f.Trump, 1) < kQueen || !HoldsAtLeast(CurSeat, f.Trump, 3)) return false;
    return HandToLowestWinner(Done);
}

bool SlamDefenceShortTrumpDummy(bool& Done, const F& f)
{
    if (!Prefs.Advanced || DummyStartSuitLen() >= 4 || ContractLevel() < 6 || !DefenderWinsTrumpLead(f)) return false;
    if (!f.OppWinning() || WinningRank() < kJack || f.Own(f.Trump, 1) < kQueen || !HoldsAtLeast(CurSeat, f.Trump, 3)) return false;
    if (f.PlayedTrump(8) != 0) return false;
    return HandToCheapestWinner(Done);
}

bool DeclarerWithTrumpKingSecond(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.Declaring || f.Defending || !TrumpLed(f) || !LowWinnerFoundF) return false;
    if (!f.OppWinning() || WinningRank() < kTen || f.Own(f.Trump, 2) != kKing || f.LedSuitSideLong || f.PlayedTrump(8) != 0)
        return false;
    if (OppsDefeatWith(1, false) || !PartnerCanRuffWeakSuitLow()) return false;
    return HandToCheapestWinner(Done);
}

bool TrumpAceOverPartnersHonourLead(bool& Done, const F& f)
{
    if (f.TricksDone != 1 || !DefenderWinsTrumpLead(f) || f.Own(f.Trump, 1) != kAce || !f.OppWinning()) return false;
    if (OpeningLd.Rank < kQueen || PartnerLetter() != OpeningLd.Leader || f.Own(OpeningLd.Suit, 1) == 0) return false;
    if (!UnmarkedSideAceSuit()) return false;
    return HandToLowestWinner(Done);
}

bool WinWhenSecondTrumpBecomesMaster(bool& Done, const F& f)
{
    if (!Prefs.Advanced || FindVoidSideSuit() || !DefenderWinsTrumpLead(f)) return false;
    if (!HoldsAtLeast(CurSeat, f.Trump, 2) || !f.OppWinning() || !TopTrumpWithExactGuard() || !TopPlayedSecondIsMaster())
        return false;
    return HandToLowestWinner(Done);
}

bool WinAndReturnOpeningLeadSuit(bool& Done, const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.TricksDone >= 5 || FindVoidSideSuit() || !DefenderWinsTrumpLead(f) || !f.HoldsTrump() || !f.OppWinning())
        return false;
    if (DummyTopTrump(f) >= f.Own(f.Trump, 1) || !TopTrumpWithExactGuard() || ContractLevel() >= 6 || HCP < 13) return false;
    if (HoldsAtLeast(CurSeat, f.Trump, 3) || !IsSuit(o) || f.Own(o, 1) == 0 || OpeningLd.Leader != BidLetter) return false;
    if (LastTrick[1].Suit != o || PlayedRankOf(o, 11) == 0 || o == f.Trump) return false;
    PlayLowestWinningCd(Done);
    LeadPlan.DefSuit = o;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

bool GuardedTrumpHonour(bool& Done, const F& f)
{
    // The void search runs before the rule's other conditions, whatever they are.
    const bool voidSide = FindVoidSideSuit();
    if (voidSide || !DefenderWinsTrumpLead(f) || !f.HoldsTrump() || !f.OppWinning()) return false;
    if (DummyTopTrump(f) >= f.Own(f.Trump, 1)) return false;
    if (!(IsGameReached() || DummyTopTrump(f) >= kJack || f.PlayedTrump(4) != 0 || HoldsAtLeast(CurSeat, f.Trump, 3)))
        return false;
    if (!TopTrumpWithExactGuard()) return false;
    return HandToCheapestWinner(Done);
}

bool TrumpLeadDummyOutOfTrumps(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || f.TricksDone >= 4 || DummyTopTrump(f) != 0) return false;
    if (!HoldsAtLeast(CurSeat, f.Trump, 3) || !FindVoidSideSuit() || !DefenderWinsTrumpLead(f)) return false;
    if (!f.OppWinning() || WinningRank() < kJack) return false;
    return HandToCheapestWinner(Done);
}

bool DummyTrumpJustAboveAndSuitRuns(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !DefenderWinsTrumpLead(f) || !HoldsAtLeast(CurSeat, f.Trump, 3)) return false;
    if (DummyTopTrump(f) != f.Own(f.Trump, 1) + 1 || !f.OppWinning() || !DummyHasMasterCard()) return false;
    const i32 d = DummyShape.LongSuit;
    if (FindSuitToCash(f.LedSuit) != 0 || !IsSuit(d) || !HoldsAtLeast(f.Dummy, d, 5) || !DummyTopIsMasterInSuit(d))
        return false;
    return HandToCheapestWinner(Done);
}

bool GameTakeTrumpTrickWithVoid(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !IsGameReached() || !FindVoidSideSuit() || !DefenderWinsTrumpLead(f)) return false;
    if (!f.HoldsTrump() || !f.OppWinning()) return false;
    return HandToLowestWinner(Done);
}

bool AceJackOverKing(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() >= 6 || !LowWinnerFoundF || f.TricksDone != 0 || f.PartLed(1) >= kJack) return false;
    if (SuitContract && (f.PartLed(1) == 0 || f.Part(f.Trump, 1) == 0)) return false;
    if (!AceJackOverKingTest() || !UnbidSuitLed(f)) return false;
    return HandToCheapestWinner(Done);
}

bool DummyLeadsLongSuitToAce(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.Defending || !NotrumpOrTrumpsCounted(f) || f.Led(1) != kAce || DummyShape.LongSuit != f.LedSuit)
        return false;
    if (f.PartLed(1) != 0 || LeadCard.Seat != f.Dummy || f.Dum(f.LedSuit, 1) != kJack || f.PlayedLed(8) != 0) return false;
    if (!f.OppWinning() || !UnbidSuitLed(f)) return false;
    return HandToCheapestWinner(Done);
}

bool TrumpAceForPartnersRuff(bool& Done, const F& f)
{
    if (!DefenderWinsTrumpLead(f) || f.Own(f.Trump, 1) != kAce || !f.OppWinning() || !DefeatsContractWith(2)) return false;
    if (PartnerShowedOutOfTrumps() || !FindSideSuitPartnerVoid() || OppOutOfSuitOf(ChosenSuit)) return false;
    LeadPlan.DefSuit = ChosenSuit;
    PlayLowestWinningCd(Done);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

bool TrumpAceOverDummyKingInGame(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || !f.Defending || DummyTopTrump(f) != kKing || !IsGameReached()) return false;
    if (!TrumpLed(f) || f.Own(f.Trump, 1) != kAce || !f.OppWinning() || CombinedSuitLen() < 4) return false;
    const i32 first = OppFirstBidSuit(), dummyTrumps = DummyStartTrumpLen();
    if (!((first != f.Trump && dummyTrumps < 5) || (first == f.Trump && dummyTrumps < 4))) return false;
    return HandToCheapestWinner(Done);
}

bool AceUnderKingLeadAtTrickOne(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone != 0 || !LowWinnerFoundF || f.Led(1) != kAce || OpeningLd.Rank != kKing) return false;
    if (f.Led(2) >= kJack || !HoldsAtLeast(CurSeat, f.LedSuit, 3) || f.PartLed(1) >= kJack) return false;
    if (!HoldsAtLeast(f.Partner, f.LedSuit, 2) || !f.OppWinning() || !UnbidSuitLed(f) || LhoLetter() == PreemptBidder)
        return false;
    if (!(!HoldsAtLeast(f.Partner, f.Trump, 7) || !HoldsAtLeast(CurSeat, f.Trump, 3) || IsGameReached())) return false;
    return HandToCheapestWinner(Done);
}

bool TopJustAboveDummyInLongSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.Defending || SuitContract || DummyShape.LongSuit != f.LedSuit) return false;
    const i32 d1 = f.Dum(f.LedSuit, 1);
    if (!(d1 == f.Led(1) - 1 || (f.OppWinning() && WinningRank() == kKing && d1 == kQueen))) return false;
    if (!HasMasterCard() || f.PlayedLed(4) != 0 || !HoldsAtLeast(f.Dummy, f.LedSuit, 6)) return false;
    return HandToCheapestWinner(Done);
}

bool TopJustAboveDummyMajorSwitch(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.Defending || SuitContract || f.Dum(f.LedSuit, 1) != f.Led(1) - 1) return false;
    if (!HasMasterCard() || !FindMajorSwitchForDefence()) return false;
    return HandToLowestWinner(Done);
}

bool AceLowSecondOverDummySuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.OppWinning() || !f.Defending || !NotrumpOrTrumpsCounted(f)) return false;
    if (f.Led(1) != kAce || f.Led(2) >= kJack || f.PlayedLed(7) == 0 || DummyShape.LongSuit != f.LedSuit) return false;
    if (f.Dum(f.LedSuit, 2) < kJack || FindDummyMasterSuit(f.LedSuit) != 0) return false;
    return HandToCheapestWinner(Done);
}

bool AceSecondBelowDummys(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.OppWinning() || !f.Defending || !NotrumpOrTrumpsCounted(f) || f.Led(1) != kAce) return false;
    if (f.PlayedLed(7) == 0 || f.Led(2) >= f.Dum(f.LedSuit, 2) || f.Dum(f.LedSuit, 2) < kJack) return false;
    return HandToLowestWinner(Done);
}

// A defender's king or ace one rank above dummy's top card, the master.
bool TopJustAboveDummysMaster(const F& f)
{
    return LowWinnerFoundF && f.Defending && NotrumpOrTrumpsCounted(f) && f.Led(1) >= kKing &&
           f.Led(1) == f.Dum(f.LedSuit, 1) + 1 && HasMasterCard();
}

bool TopAboveDummyWhileDummySuitRuns(bool& Done, const F& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!TopJustAboveDummysMaster(f) || !IsSuit(d) || d == f.LedSuit || !HoldsAtLeast(f.Dummy, d, 2)) return false;
    if (!DummyTopIsMasterInSuit(d) || FindDummyMasterSuit(d) != 0) return false;
    return HandToLowestWinner(Done);
}

bool TopAboveDummy(bool& Done, const F& f)
{
    if (!TopJustAboveDummysMaster(f) || DefeatsContractWith(1)) return false;
    return HandToCheapestWinner(Done);
}

} // namespace

bool FourthTrumpLeadAndDummySuit(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        SlamDefenceWinTrumpLead, SlamDefenceShortTrumpDummy, DeclarerWithTrumpKingSecond,
        TrumpAceOverPartnersHonourLead, WinWhenSecondTrumpBecomesMaster, WinAndReturnOpeningLeadSuit,
        GuardedTrumpHonour, TrumpLeadDummyOutOfTrumps, DummyTrumpJustAboveAndSuitRuns, GameTakeTrumpTrickWithVoid,
        AceJackOverKing, DummyLeadsLongSuitToAce, TrumpAceForPartnersRuff, TrumpAceOverDummyKingInGame,
        AceUnderKingLeadAtTrickOne, TopJustAboveDummyInLongSuit, TopJustAboveDummyMajorSwitch,
        AceLowSecondOverDummySuit, AceSecondBelowDummys, TopAboveDummyWhileDummySuitRuns, TopAboveDummy};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
