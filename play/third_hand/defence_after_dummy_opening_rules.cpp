// The first rules of the defender's third card after the dummy's card: the
// first trick against a Stayman auction (a ruff plan, the queen over the
// dummy's king, or the top card), the ace on partner's return at trick 3,
// a count signal under the dummy in notrump, the trump lead into a doubled
// part score, and a suit-preference signal while partner wins.
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_lead_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;

void RecordLedSuitPlan(const Facts& f)
{
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
}

// The side suit partner can ruff after the ace of trumps wins: the dummy's
// shortest counted side suit, below the jack second there, or the dummy's
// weak doubleton; CurSeat was dealt a card of it and does not hold its master.
bool ShortSuitForRuffQualifies(const Facts& f, i32& counted, i32& weak)
{
    counted = CountedShortestSideSuit();
    weak = DummyWeakDoubletonSideSuit();
    const bool countedPasses = IsSuit(counted) && DealtCountOf(counted) > 0 && RankOf(f.Dummy, counted, 2) < kJack &&
                               !HasMasterIn(counted);
    const bool weakPasses = IsSuit(weak) && DealtCountOf(weak) > 0 && !HasMasterIn(weak);
    return countedPasses || weakPasses;
}

// A-x-x of trumps, the side silent: win with the top card and keep the
// short suit to return for partner's ruff, when the tricks that brings
// defeat the contract.
bool RuffPlanOnFirstTrick(bool& Done, const Facts& f)
{
    const i32 t = f.Trumps;
    if (DealtCountOf(t) != 3 || DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) > kTen ||
        !IsBlankCallLetter(f.OwnFirstBid.By))
        return false;
    i32 counted = 0, weak = 0;
    if (!ShortSuitForRuffQualifies(f, counted, weak) || !DefeatsContractWith(14 - LosingTricksX2() / 2)) return false;
    // The counted shortest suit is remembered whenever there is one, as the
    // plan names it; only its lowest card is kept, nothing is led from it yet.
    ChosenSuit = counted != 0 ? counted : weak;
    ChosenCardIdx = OwnLowestSlot(ChosenSuit);
    RecordLedSuitPlan(f);
    CurSuit = f.LedSuit;
    PlayTopCardDone(Done);
    return true;
}

// Partner's low lead at trick 1 of a suit contract after Stayman, the lower
// cards accounted for and CurSeat able to win: a ruff plan, the queen over
// the dummy's king, or the top card.
bool WinFirstTrickAgainstStayman(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || f.CardsPlayed != 0 || !LowWinnerFoundF || OpeningLd.Rank > kFive || s == f.Trumps ||
        s != OpeningLd.Suit || !HoldsAtLeast(f.Dummy, s, 1) || DealtCountOf(f.Trumps) > 3 || !OppUsedStayman() ||
        !LowerCardsOfLeadAccounted())
        return false;
    if (RuffPlanOnFirstTrick(Done, f)) return true;
    CurSuit = s;
    if (DealtRankOf(s, 2) == kQueen && RankOf(f.Dummy, s, 1) == kKing && OwnRank(s, 2) != 0) {
        PlaySecondCardDone(Done);
        f.ReturnAtOnce = true;
        return true;
    }
    PlayTopCardDone(Done);
    return true;
}

// Trick 3: CurSeat won trick 1 with the king, switched, and partner returns
// the opening suit: the ace, and the suit stays the defenders' plan.
bool AceOnPartnersReturn(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || f.CardsPlayed != 2 || !LowWinnerFoundF || BeatsWinnerF || WinningCard.Suit == f.Trumps ||
        s != OpeningLd.Suit || s == f.Trumps || OwnRank(s, 1) != kAce || !PartnerLedFirst() ||
        OpeningLd.Seat != CurSeat || AllTricks.Tricks[1][3].Rank != kKing)
        return false;
    const i32 secondLed = AllTricks.Tricks[2][1].Suit;
    if (secondLed == OpeningLd.Suit || secondLed == f.Trumps || !OwnHoldsAtLeast(s, 2) || OppOutOfCurSuit())
        return false;
    CurSuit = s;
    PlayTopCardDone(Done);
    RecordLedSuitPlan(f);
    return true;
}

// Notrump at trick 1, the dummy's low card winning over partner's middle
// card and CurSeat dealt nothing above the eight: a count signal.
bool CountSignalUnderDummyInNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 led = LedCardRank();
    if (!Prefs.Advanced || led < kFour || led > kEight || WinningCard.Seat != f.Dummy || SuitContract ||
        f.CardsPlayed != 0 || DealtCountOf(s) < 1 || DealtRankOf(s, 1) > kEight || RankOf(f.Dummy, s, 1) > kTen ||
        WinningCard.Rank > kTen)
        return false;
    GiveCountSignal(Done);
    return true;
}

// Partner doubled first, the contract is doubled at the one or two level
// and partner leads a trump: CurSeat's five or more trumps go on drawing,
// from the top, or from the second card where it is as good as the ace.
bool TrumpLeadIntoDoubledPartScore(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const char level = ContractLevelChar();
    if (!SuitContract || !IsBlankCallLetter(f.OwnFirstBid.Strain) || f.OwnFirstBid.By != PartnerLetter() ||
        f.CardsPlayed != 0 || Auction.Contract.By != 'D' || (level != '1' && level != '2') || f.LedSuit != t ||
        DealtCountOf(t) < 5)
        return false;
    PlanSuits[1] = f.LedSuit;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    CurSuit = t;
    PlayTopCardDone(Done);
    const i32 dummyTop = RankOf(f.Dummy, t, 1);
    // The winning-card record keeps the top card: the second is its equal.
    if (DealtRankOf(t, 1) == kAce && AreRanksEquivalentWithDummy(dummyTop, OwnRank(t, 2)) &&
        AreRanksEquivalentWithDummy(OwnRank(t, 1), dummyTop))
        CurCardIdx = 2;
    return true;
}

// Partner's card wins at trick 1 or 2 of a suit contract: a card of the
// suit led that asks partner for the next suit.
bool SignalWhilePartnerWins(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || WinningCard.Seat != f.Partner) return false;
    CurSuit = s;
    const bool renewed = f.CardsPlayed == 1 && PartnerRenewedHonourLead() && DealtCountOf(s) >= 3;
    const bool firstTrick = f.CardsPlayed == 0 &&
                            (SuitFullyCountedOrJTUnderQ() ||
                             (WinningCard.Rank >= kKing && !HoldsAtLeast(f.Dummy, s, 1) &&
                              IsSuit(f.Trumps) && HoldsAtLeast(f.Dummy, f.Trumps, 1)));
    if (!renewed && !firstTrick) return false;
    AvoidSuit = WinningCard.Suit;
    f.SignalFound = false;
    if (SuitPreferenceSignal(f.SignalFound, Done, f.SignalFlag2)) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
        CurCardIdx = !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) <= kJack ? 1 : ChosenCardIdx;
    } else {
        CurSuit = s;
    }
    if (!(f.CardsPlayed == 1 && OwnHoldsAtLeast(AvoidSuit, 2) && !OwnHoldsAtLeast(f.Trumps, 1))) AvoidSuit = 0;
    if (!Done) return false;
    UpdateTrickWinner();
    return true;
}

constexpr RuleFn<Facts> kOpeningRules[] = {
    WinFirstTrickAgainstStayman,    AceOnPartnersReturn,    CountSignalUnderDummyInNotrump,
    TrumpLeadIntoDoubledPartScore,  SignalWhilePartnerWins,
};

} // namespace

AfterDummyEnd DefAfterDummyOpeningGroup(bool& Done, DefAfterDummyFacts& f)
{
    if (!FirstThatFires(kOpeningRules, Done, f)) return AfterDummyEnd::GoOn;
    return f.ReturnAtOnce ? AfterDummyEnd::AtOnce : AfterDummyEnd::ClosingNote;
}

} // namespace kestrix
