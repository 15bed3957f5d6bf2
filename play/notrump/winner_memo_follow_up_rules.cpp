// The follow-up rules of the winner memo's suit in the declaring side's
// second notrump lead cascade: the suit's last winners cashed, low toward
// partner's winners there, or a move to partner's entries. Each rule tests
// the decided flag first, so a card an earlier rule chose stands.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/further_nt_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/chosen_suit_bid_by_side.h"
#include "play/predicates/counting.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherNTLeadFrame;

// What a rule leaves for the blocks after it.
enum class Go {
    Next,         // the next rule
    BlockB,       // the lead-plan block, CurSuit as the rule left it
};

bool OneRankApart(i32 a, i32 b) { return a == b + 1 || a + 1 == b; }
bool MemoOfPartnerUnflagged(const F& f) { return WinnerMemo.Seat == f.Partner && !WinnerMemo.Flag; }
// The left-hand opponent still follows, or eight cards of the suit are gone.
bool LhoInOrEightPlayed() { return !LhoOutOfSuit() || PlayedAtLeast(CurSuit, 8); }
// The leader's top card of CurSuit as the decision.
bool LeadOwnTop(bool& Done) { return DecideHeldSlot(CurSuit, 1, Done); }

// The opening suit's master, noted for this seat and not a long suit of the
// side: kept, and partner's entry is sought for a lead toward his winners.
Go MasterOfOpeningSuitTowardEntry(bool& Done, const F& f)
{
    if (f.CardsPlayed >= 4 || Done || !HasMasterCard() || CurSuit != OpeningLd.Suit || IsCurSuitSideLong()) return Go::Next;
    if (SuitSeatNote.Seat != CurSeat || SuitSeatNote.Suit != CurSuit) return Go::Next;
    ChosenSuit = CurSuit;
    if (!HoldsAtLeast(f.Partner, CurSuit, 1)) return Go::Next;
    const i32 was = ChosenSuit;
    if (!FindPartnerEntry(true) || ChosenSuit == was) return Go::Next;
    const i32 e = ChosenSuit;
    // Partner's top card right over the leader's last card there: the lead
    // waits while the leader keeps a second card.
    if (OwnRank(e, BidSeatChosenSuitLen()) + 1 == RankOf(f.Partner, e, 1) && OwnHoldsAtLeast(e, 2)) return Go::Next;
    if (!ChooseLowestCd()) return Go::Next;
    const i32 top = OwnRank(CurSuit, 1), pTop = RankOf(f.Partner, CurSuit, 1);
    const bool gapOfTwo = pTop == top + 2;
    const bool gapOfThree = pTop == top + 3 && RankOf(f.Partner, CurSuit, 2) == top + 1;
    if ((gapOfTwo || gapOfThree) && !RankAccountedFor(pTop - 1) && OwnHoldsAtLeast(CurSuit, 2)) {
        // The top card goes first so that partner's honours are not blocked.
        ChosenCardIdx = 1;
        Done = true;
        return Go::Next;
    }
    Done = true;
    PlanRecFlag = true;
    return Go::Next;
}

// The suit's last card with the master: cashed, and the memo is done with,
// unless it sits next to partner's bare top card (an empty slot ranks 0).
Go CashLastCardOfSuit(bool& Done, const F& f)
{
    if (Done || !HasMasterCard() || !PlayedAtLeast(CurSuit, 12)) return Go::Next;
    if (!HoldsAtLeast(f.Partner, CurSuit, 2) && OneRankApart(OwnRank(CurSuit, 1), RankOf(f.Partner, CurSuit, 1))) return Go::Next;
    // The card is named in the suit the test read, not in a suit an earlier
    // rule's entry finder left in ChosenSuit.
    if (!LeadOwnTop(Done)) return Go::Next;
    ClearWinnerMemo();
    return Go::Next;
}

// One card out under the leader's master: the master is cashed.
Go CashMasterOneCardOut(bool& Done, const F&)
{
    if (Done || PlayedPlusSideLen() != 12 || !HasMasterCard()) return Go::Next;
    return LeadOwnTop(Done) ? Go::BlockB : Go::Next;
}

// A singleton master beside partner's winner and two more of his: the
// singleton goes, partner's cards then run.
Go SingletonMasterBesidePartnerWinners(bool& Done, const F& f)
{
    if (Done || !HasMasterCard() || !PartnerTopIsWinner(false) || !HoldsExactly(CurSeat, CurSuit, 1)) return Go::Next;
    if (!HoldsAtLeast(f.Partner, CurSuit, 3) || WinnerMemo.Flag) return Go::Next;
    return DecideLowestCard(Done) ? Go::BlockB : Go::Next;
}

// Below a slam, a bare top card of partner's not next to the leader's and
// another suit marked longest that the side did not bid: the lead-plan
// block decides (no card here, the later rules of this block skipped).
Go LongerMarkedSuitWaits(bool& Done, const F& f)
{
    if (Done || !ContractLevelBelow('6') || OneRankApart(OwnRank(CurSuit, 1), RankOf(f.Partner, CurSuit, 1))) return Go::Next;
    if (HoldsAtLeast(f.Partner, CurSuit, 2) || WinnerMemo.Flag || f.CardsPlayed >= 5) return Go::Next;
    const i32 l = LongestMarkedSuit();
    if (!IsSuit(l) || l == CurSuit || ChosenSuitBidBySide() == l) return Go::Next;
    return Go::BlockB;
}

// Partner won the memo's trick with the card right below the leader's top:
// the top card unblocks.
Go UnblockOverPartnersPlayedCard(bool& Done, const F& f)
{
    if (Done || !PartnerTopIsWinner(false) || !MemoOfPartnerUnflagged(f)) return Go::Next;
    const TCardRec& high = PlayedCards[CurSuit][1];
    if (high.Rank == 0 || high.Seat != f.Partner || high.Rank + 1 != OwnRank(CurSuit, 1)) return Go::Next;
    return LeadOwnTop(Done) ? Go::BlockB : Go::Next;
}

// A short fit with partner's winner, and a long fit of nine or more barely
// started: the long fit becomes the plan and the later rules lead it.
Go PlanLongFitSuit(bool& Done, const F& f)
{
    if (Done || !PartnerTopIsWinner(false) || !MemoOfPartnerUnflagged(f) || PlayedAtLeast(CurSuit, 5)) return Go::Next;
    const i32 l = LongFitSuit;
    if (CombinedSuitLen() >= 7 || !IsSuit(l) || PlayedAtLeast(l, 5) || CombinedSuitLenOf(l) < 9) return Go::Next;
    CurSuit = l;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return Go::BlockB;
}

// The cards between the leader's top and partner's top all with the side
// or gone: the top card, partner's winner following.
Go TopIntoPartnersWinner(bool& Done, const F& f)
{
    if (Done || !PartnerTopIsWinner(false) || !MemoOfPartnerUnflagged(f)) return Go::Next;
    if (!AreRanksEquivalent(RankOf(f.Partner, CurSuit, 1) - 1, OwnRank(CurSuit, 1)) || !LhoInOrEightPlayed()) return Go::Next;
    if (ChooseTopCard(true) == 0) return Go::Next;
    Done = true;
    return Go::BlockB;
}

// Partner's winner: the low or the top card toward it.
Go LowOrTopTowardPartnersWinner(bool& Done, const F& f)
{
    if (Done || !PartnerTopIsWinner(false) || !MemoOfPartnerUnflagged(f) || !LhoInOrEightPlayed()) return Go::Next;
    return LowOrTopInCurSuit(Done) ? Go::BlockB : Go::Next;
}

constexpr Go (*kBeforeReset[])(bool&, const F&) = {
    MasterOfOpeningSuitTowardEntry, CashLastCardOfSuit,    CashMasterOneCardOut,  SingletonMasterBesidePartnerWinners,
    LongerMarkedSuitWaits,          UnblockOverPartnersPlayedCard, PlanLongFitSuit, TopIntoPartnersWinner,
    LowOrTopTowardPartnersWinner,
};

// ---- With CurSuit and ChosenSuit back on the winner memo's suit ----

// The left-hand opponent out of partner's suit with more than one card
// out: over to partner's entry for a lead through the right-hand one.
bool CrossToPartnerLhoOut(bool& Done, const F& f)
{
    if (!Prefs.Advanced || Done || !MemoOfPartnerUnflagged(f) || PlayedPlusSideLen() >= 12 || !LhoOutOfSuit()) return false;
    // A failed search puts the cursors back for the rules after it, which
    // read the memo's suit.
    const i32 suit = CurSuit, chosen = ChosenSuit;
    if (FindPartnerEntry(false) && DecideLowestCard(Done)) return true;
    CurSuit = suit;
    ChosenSuit = chosen;
    return false;
}

// Partner won the trick before the memo's too, and holds the winner here:
// low in the memo's suit.
bool LowTowardPartnerAfterEarlierMemo(bool& Done, const F& f)
{
    const i32 p = PrevWinnerMemo.Suit;
    if (!IsSuit(p) || !OwnHoldsAtLeast(p, 1) || !PartnerTopIsWinner(false) || PrevWinnerMemo.Seat != f.Partner || PrevWinnerMemo.Flag)
        return false;
    return DecideLowestOf(WinnerMemo.Suit, Done);
}

// Three notrump after a silent left-hand opener: the leader's jack or
// better over partner's lower second card in the finesse suit.
bool TopInFinesseSuitAtThree(bool& Done, const F& f)
{
    if (!OppFirstBidByLHO() || ContractLevelChar() != '3' || !IsBlankCallLetter(OppOvercaller())) return false;
    if (FinesseSuit != CurSuit || !PartnerTopIsWinner(false) || WinnerMemo.Flag || OwnRank(CurSuit, 1) < kJack) return false;
    if (!HoldsAtLeast(f.Partner, CurSuit, 2) || RankOf(f.Partner, CurSuit, 2) >= OwnRank(CurSuit, 1)) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A slam with tricks to spare: from the ace-queen tenace, the low or the
// top card in the finesse suit.
bool SlamTenaceInFinesseSuit(bool& Done, const F&)
{
    if (ContractLevelChar() < '6' || FinesseSuit != CurSuit || TrickMargin <= 1 || !OwnHoldsAtLeast(WinnerMemo.Suit, 1)) return false;
    if (!PartnerTopIsWinner(false) || WinnerMemo.Flag || !HasAQTenaceInCurSuit() || !FewShortOrKingSuits()) return false;
    return LowOrTopInCurSuit(Done);
}

constexpr bool (*kAfterReset[])(bool&, const F&) = {
    CrossToPartnerLhoOut, LowTowardPartnerAfterEarlierMemo, TopInFinesseSuitAtThree, SlamTenaceInFinesseSuit,
};

} // namespace

void WinnerMemoFollowUpRules(bool& Done, const TFurtherNTLeadFrame& f)
{
    for (auto rule : kBeforeReset)
        if (rule(Done, f) == Go::BlockB) return;
    if (Done) return;
    CurSuit = ChosenSuit = WinnerMemo.Suit;
    for (auto rule : kAfterReset)
        if (rule(Done, f)) return;
    CurSuit = f.PrevSuit;
}

} // namespace kestrix
