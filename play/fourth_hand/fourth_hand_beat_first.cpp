// The fourth hand beating or ducking an opponent's card, the first rules:
// the defenders' aces against dummy's long suit and a suit noted for the
// seat, a defender's win unless its ace should wait, and the declaring
// side's ducks, with the defenders' short winners and the master cards.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool WinnerOfLedBelowOwnTop(const F& f) { return f.WinnerOfLed() && f.WinnerBelowOwnTop(); }

bool DefenderAceOverDummyQueen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.Defending || SuitContract || F::Eval(f.LedSuit, 4) == 0 || f.PlayedLed(4) != 0) return false;
    if (CurrentTrick[2].Rank < kSeven || !f.OppWinning() || f.Led(1) != kAce || f.Dum(f.LedSuit, 1) >= kJack) return false;
    if (WinningCard.Seat != f.Dummy || WinningCard.Rank != kQueen || RhoLetter() != DummyLetter) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || d == f.LedSuit || f.Dum(d, 1) < kQueen || DummyHasMasterCard()) return false;
    return CheapestOfLed(Done, f);
}

bool DefenderAceQueenThirdInUnbidMinor(bool& Done, const F& f)
{
    if (ContractLevel() != 3 || !f.Defending || !f.OppWinning() || !HoldsExactly(CurSeat, f.LedSuit, 3)) return false;
    if (f.Led(1) != kAce || f.Led(2) != kQueen || f.PlayedLed(4) != 0 || f.Dum(f.LedSuit, 1) >= kJack || SuitContract)
        return false;
    const i32 o = OppFirstBidSuit();
    if (!IsMinorSuit(f.LedSuit) || o == f.LedSuit || !IsMinorSuit(o) || DummyStartSuitLen() >= 3) return false;
    if (OppUsedStayman() || TransferDoneF || SideFirstBidSuit() >= 1) return false;
    CheapestOfLed(Done, f);
    ChosenSuit = f.LedSuit;
    MarkChosenSuitForSeat();
    return true;
}

bool DefenderAceOverKingQueenNoted(bool& Done, const F& f)
{
    if (!f.Defending || ContractLevel() >= 6 || !f.OppWinning() || f.Led(1) != kAce || SuitContract) return false;
    if (f.Dum(f.LedSuit, 1) != 0 || CurrentTrick[1].Rank != kQueen || CurrentTrick[3].Rank != kKing) return false;
    if (f.PlayedLed(4) != 0 || !HoldsAtLeast(CurSeat, f.LedSuit, 2)) return false;
    CheapestOfLed(Done, f);
    SuitSeatNote = TSuitSeatNoteRec{f.LedSuit, CurSeat};
    AvoidSuit = f.LedSuit;
    return true;
}

bool DefenderAceAgainInNotedSuit(bool& Done, const F& f)
{
    if (!f.Defending || AvoidSuit != f.LedSuit || SuitSeatNote.Seat != CurSeat || SuitSeatNote.Suit != f.LedSuit)
        return false;
    if (ContractLevel() > 5 || !f.OppWinning() || f.Led(1) != kAce || SuitContract) return false;
    // With the suit still live the bidding must show the opponents' agreed,
    // short-in-dummy suit before the ace goes.
    if (f.Dum(f.LedSuit, 1) != 0 || CurrentTrick[3].Suit == f.LedSuit || f.PlayedLed(7) != 0) {
        if (OppFirstBidSuit() == f.LedSuit || ContractLevel() != 3 || LetterToSuit(OppAgreedSuit()) != f.LedSuit ||
            DummyStartSuitLen() > 3)
            return false;
    }
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2)) return false;
    return CheapestOfLed(Done, f);
}

// In notrump, early, outside the opening lead's suit, the ace with the jack
// or lower second waits once seven cards have gone with nothing above the jack.
bool AceShouldWait(const F& f)
{
    return !SuitContract && f.TricksDone <= 3 && f.LedSuit != OpeningLd.Suit && f.Led(1) == kAce &&
           HoldsAtLeast(CurSeat, f.LedSuit, 2) && f.Led(2) <= kJack && f.PlayedLed(7) != 0 && f.PlayedLed(1) <= kJack;
}

void PlanOpeningLeadSuitForDefence(const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (OpeningLd.Seat != f.Partner || OpeningLd.Rank > kFive || o == f.LedSuit || HoldsAtLeast(f.Dummy, o, 2)) return;
    if (PlayedRankOf(o, 5) != 0 || f.Own(o, 1) == 0 || f.Own(o, 1) > kTen || FindSuitToCash(o) == 0) return;
    LeadPlan.DefSuit = o;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
}

bool DefenderWinsUnlessAceWaits(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || WinningCard.Rank >= f.Led(1) || (SuitContract && !f.TrumpsCounted)) return false;
    if (f.Dum(f.LedSuit, 1) >= kJack || AceShouldWait(f)) return false;
    LowestWinnerOfLed(Done, f);
    if (!SuitContract) PlanOpeningLeadSuitForDefence(f);
    return true;
}

bool LateMasterInSideSuit(bool& Done, const F& f)
{
    if (!SuitContract || f.LedIsTrump() || f.TrumpsCounted || !f.OppWinning() || f.PlayedLed(7) == 0) return false;
    if (WinningCard.Rank >= f.Led(1) || !HasMasterCard()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DeclaringSideKeepsJackBehindAce(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone >= 6 || f.PlayedLed(4) != 0 || !f.OppWinning() || WinningCard.Rank != kAce) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 4) || f.Led(2) > kNine || f.Led(1) != kJack) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool DefenderDucksKingDoubleton(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || !HoldsExactly(CurSeat, f.LedSuit, 2) || f.Led(1) != kKing || SuitContract)
        return false;
    if (f.Dum(f.LedSuit, 1) != kAce || f.Dum(f.LedSuit, 3) != kJack || F::DummyLong() != f.LedSuit) return false;
    if (PartnerOutOfCurSuit() || DummyHasTwoSuitsOfWinners()) return false;
    const i32 m = WinnerMemo.Suit;
    const bool duck = SeatToLetter(WinnerMemo.Seat) != LhoLetter() || !IsSuit(m) || f.Dum(m, 1) == 0 || HasMasterIn(m) ||
                      f.Own(m, 1) < kQueen;
    if (!duck) return false;
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool DefenderShortNonMasterWinner(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || !WinnerOfLedBelowOwnTop(f) || (SuitContract && !f.TrumpsCounted)) return false;
    if (HasMasterCard() || HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderWinsOverDummyVoidSuit(bool& Done, const F& f)
{
    if (!f.Defending || f.TricksDone >= 5 || !f.OppWinning() || !WinnerOfLedBelowOwnTop(f) || !SuitContract) return false;
    if (!HasMasterCard()) return false;
    const i32 v = CountedHandVoidSuit();
    if (!IsSuit(v) || PlayedRankOf(v, 1) != kKing || PlayedRankOf(v, 5) != 0 || PlayedCards[v][1].Seat != f.Dummy)
        return false;
    return LowestWinnerOfLed(Done, f);
}

bool DeclarerKingWithSolidTrumps(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone != 0 || !SuitContract || f.VoidInLed() || !SolidTrumpsAKQ()) return false;
    if (!f.OppWinning() || WinningCard.Suit != f.LedSuit || f.Led(1) != kKing || f.Led(2) < kNine) return false;
    if (f.Part(f.Trump, 1) == 0 || f.PartLed(2) < kJack || f.PlayedLed(2) < kTen || HoldsAtLeast(f.Partner, f.LedSuit, 3))
        return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool DefenderKingOverDummyTen(bool& Done, const F& f)
{
    if (!f.Defending || f.TricksDone >= 6 || !f.OppWinning() || !WinnerOfLedBelowOwnTop(f)) return false;
    if (!KingThirdPartnerDiscouraged()) return false;
    return CheapestOfLed(Done, f);
}

bool LateDefenderMasterAgainstDummySuit(bool& Done, const F& f)
{
    if (!f.Defending || f.TricksDone < 6 || !f.OppWinning() || SuitContract) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || d == f.LedSuit || !HasMasterCard() || !HoldsAtLeast(f.Dummy, d, 2)) return false;
    if (f.Dum(f.LedSuit, 1) >= WinningCard.Rank) return false;
    return CheapestOfLed(Done, f);
}

} // namespace

bool FourthBeatOrDuckFirst(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        DefenderAceOverDummyQueen,     DefenderAceQueenThirdInUnbidMinor, DefenderAceOverKingQueenNoted,
        DefenderAceAgainInNotedSuit,   DefenderWinsUnlessAceWaits,        LateMasterInSideSuit,
        DeclaringSideKeepsJackBehindAce, DefenderDucksKingDoubleton,      DefenderShortNonMasterWinner,
        DefenderWinsOverDummyVoidSuit, DeclarerKingWithSolidTrumps,       DefenderKingOverDummyTen,
        LateDefenderMasterAgainstDummySuit};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
