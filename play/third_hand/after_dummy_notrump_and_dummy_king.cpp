// The defender's third card after the dummy's card: a high ruff at trick 4
// against four of a suit, the notrump plays of trick 1 (taking the ace
// when the dummy's tricks make the contract, the Rule of Eleven, keeping
// partner's suit open) and the ace held over the dummy's king.
#include <algorithm>

#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/entries.h"
#include "play/following/entries.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

bool DummyWins(const Facts& f) { return WinningCard.Seat != f.Partner; }
bool LedIsTrumps(const Facts& f) { return f.LedSuit == f.Trumps; }


// Trick 1 of the suit led: CurSeat's top card is the king (the dummy's top
// is not the ace), partner led the six or lower, and by the Rule of Eleven
// exactly one higher card is neither CurSeat's, nor the dummy's, nor the
// trick's second card. It chooses nothing for a defender.
bool RuleOfElevenThirdHand()
{
    const i32 s = CurSuit, d = DummySeat();
    const i32 led = LedCardRank();
    if (OwnRank(s, 1) != kKing || RankOf(d, s, 1) == kAce || led < 1 || led > kSix) return false;
    const i32 second = SecondCardOfTrick().Rank;
    i32 seen = 0;
    for (i32 rank = led + 1; rank <= kAce; ++rank)
        if (SeatHoldsRank(CurSeat, s, rank) || SeatHoldsRank(d, s, rank) || rank == second) ++seen;
    // The leader holds the rest of the cards above its spot card.
    return (10 - led) - seen == 1;
}

// Four of a suit at trick 4, the suit led gone everywhere and the dummy's
// trumps low: ruff with the top trump.
bool RuffHighAtTrickFour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SuitContract || !ContractLevelIs('4') || !PartnerLedFirst() || f.CardsPlayed != 3 ||
        OwnHoldsAtLeast(s, 1) || !PlayedAtLeast(s, 13) || !OwnHoldsAtLeast(t, 1) || OwnHoldsAtLeast(t, 3) ||
        OwnRank(t, 1) < kJack || RankOf(f.Dummy, t, 1) > kTen || !DummyHoldsFourTopControls())
        return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Strain == OppAgreedSuit()) return false;
    CurSuit = t;
    ChooseSlotAndUpdateWinner(Done, 1);
    return true;
}

// Notrump: the dummy's tricks make the contract, so the ace goes now.
bool TakeAceWhenDummyMakesIt(bool& Done, Facts& f)
{
    if (SuitContract || !Prefs.Advanced || f.CardsPlayed != 0 || Mine(f, 1) != kAce || LedCardRank() == kKing ||
        Mine(f, 2) == kKing || !DummyTricksMakeContract())
        return false;
    AfterDummyCardAsWinner(Done, f, 1);
    SuitSeatNote.Suit = f.LedSuit;
    SuitSeatNote.Seat = CurSeat;
    return true;
}

// The slot the Rule of Eleven plays from the dealt holding.
i32 RuleOfElevenSlot(const Facts& f)
{
    const i32 s = f.LedSuit;
    if (DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) >= kTen && Dum(f, 1) == kKing) return OwnLowestSlot(s);
    if (DealtCountOf(s) <= 2 || (DealtRankOf(s, 1) == kKing && WinningCard.Rank == kAce)) return 2;
    if (DealtRankOf(s, 1) == kKing && DealtRankOf(s, 3) > WinningCard.Rank && Dum(f, 1) != kAce) return 3;
    return 1;
}

// Notrump, partner's middle card and one higher card unseen: the card the
// count asks for, and the suit planned for partner or CurSeat to go on.
bool RuleOfElevenInNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 led = LedCardRank();
    if (SuitContract || led < kFour || led > kTen || f.CardsPlayed != 0) return false;
    CurSuit = s;
    if (!RuleOfElevenOneUnseen()) return false;
    // Guards against a card named from an empty slot: a dealt singleton has
    // no second card, so its only card goes.
    const i32 slot = std::min(RuleOfElevenSlot(f), OwnLowestSlot(s));
    AfterDummyCardAsWinner(Done, f, slot);
    if (HasMasterInAnySuit(false)) return true;
    LeadPlan.DefSuit = s;
    const bool forPartner = DummyWins(f) && WinningCard.Rank >= kQueen;
    LeadPlan.DefSeat = forPartner ? f.Partner : CurSeat;
    LeadPlan.DefMark = forPartner;
    const i32 dummyTop = Dum(f, 1);
    if (forPartner && DealtCountOf(s) <= 3 && DealtRankOf(s, 1) == kKing && DealtRankOf(s, 2) == kTen &&
        (SecondCardOfTrick().Rank >= kJack || dummyTop >= kJack) && dummyTop < kAce &&
        !HoldsAtLeast(f.Dummy, s, 2)) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
    }
    return true;
}

bool StrongHandFollowsWithMaster(bool& Done, Facts& f)
{
    // The total points of CurSeat from the deal's table: the single copy is
    // loaded for bidding decisions only.
    if (SuitContract || PointsOf(PointKind::Total, CurSeat) < 12 || f.CardsPlayed != 0) return false;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || !FindDummyAceSideSuit()) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(Done);
    return true;
}

// K-x: one higher card is unseen, so the small card may hold the trick.
bool KingUnderOneUnseenCard(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || LedIsTrumps(f) || LedCardRank() > kSix || !DummyWins(f) || Mine(f, 1) != kKing ||
        Mine(f, 2) > kNine || Mine(f, 2) <= WinningCard.Rank || !HoldsAtLeast(f.Dummy, s, 1))
        return false;
    CurSuit = s;
    if (!RuleOfElevenThirdHand() || CountAces() == 0) return false;
    PlaySecondCardDone(Done);
    return true;
}

bool KingTenOverDummysHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || LedCardRank() < kSix || f.CardsPlayed != 0 || !OwnHoldsExactly(s, 3) || Mine(f, 1) != kKing ||
        Mine(f, 2) < kTen || Dum(f, 1) <= Mine(f, 2) || Dum(f, 1) >= Mine(f, 1))
        return false;
    CurSuit = s;
    PlaySecondCardDone(Done);
    AvoidSuit = s;
    return true;
}

bool AceFromAceKingDoubleton(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || f.CardsPlayed != 0 || LedIsTrumps(f) || Mine(f, 2) != kKing ||
        !OwnHoldsExactly(f.LedSuit, 2))
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// The ace over the dummy's king with partner's queen winning.
bool AceOverKingUnderQueen(const Facts& f)
{
    return LowWinnerFoundF && f.CardsPlayed == 0 && !LedIsTrumps(f) && Mine(f, 1) == kAce && Dum(f, 1) == kKing &&
           PartnerWinsWith(f, kQueen);
}

bool SignalFromLongAceTen(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !AceOverKingUnderQueen(f) || Mine(f, 3) != kTen || !OwnHoldsAtLeast(f.LedSuit, 5))
        return false;
    CurSuit = f.LedSuit;
    SignalOrWinCheaply(Done);
    return true;
}

bool CheapestFromShortAce(bool& Done, Facts& f)
{
    if (!AceOverKingUnderQueen(f) || OwnHoldsAtLeast(f.LedSuit, 3)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

// Against a pre-empt: overtake partner's queen with the short ace and
// plan the side singleton for a ruff.
bool OvertakeQueenForRuffAgainstPreempt(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SuitContract || !AceOverKingUnderQueen(f) || !IsBlankCallLetter(f.OwnFirstBid.By) ||
        OwnHoldsAtLeast(s, 3))
        return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Level < '4' || theirs.Level > '7' || HoldsAtLeast(f.Dummy, t, 1) || DealtCountOf(t) < 2 ||
        DealtCountOf(t) > 3 || !WeakHandDummyNoAce() || !FindSideSingleton() || OwnRank(ChosenSuit, 1) == kAce)
        return false;
    AfterDummyCardAsWinner(Done, f, 1);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = ChosenSuit;
    return true;
}

bool SecondCardFromLongAce(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !AceOverKingUnderQueen(f) || !OwnHoldsAtLeast(f.LedSuit, 3)) return false;
    CurSuit = f.LedSuit;
    PlaySecondCardDone(Done);
    return true;
}

// Notrump: the dummy opened, and the dummy's and CurSeat's points leave
// partner little: the short ace wins cheaply.
bool CheapestShortAceAgainstDummysOpening(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || !LowWinnerFoundF || f.CardsPlayed != 0 || OwnHoldsAtLeast(s, 3) || Mine(f, 1) != kAce ||
        Dum(f, 1) != kKing || DummyShape.HCP + HCP < 27)
        return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Strain == 't' || theirs.By != DummyLetter) return false;
    CurSuit = s;
    PlayLowInLedSuit(Done);
    return true;
}

constexpr RuleFn<Facts> kNotrumpAndDummyKingRules[] = {
    RuffHighAtTrickFour,         TakeAceWhenDummyMakesIt,     RuleOfElevenInNotrump,
    StrongHandFollowsWithMaster, KingUnderOneUnseenCard,      KingTenOverDummysHonour,
    AceFromAceKingDoubleton,     SignalFromLongAceTen,        CheapestFromShortAce,
    OvertakeQueenForRuffAgainstPreempt, SecondCardFromLongAce, CheapestShortAceAgainstDummysOpening,
};

} // namespace

bool AfterDummyNotrumpAndDummyKingRules(bool& Done, DefAfterDummyFacts& f)
{
    return FirstThatFires(kNotrumpAndDummyKingRules, Done, f);
}

} // namespace kestrix
