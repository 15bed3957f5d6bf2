// The leads around a suit the side bid where its bidder holds an honour:
// when the seat to play bid it and the side is strong, lead in it, toward
// partner's entry, for a ruff or a finesse, or a trump; when partner bid
// it, one finesse toward partner's honours.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

namespace {

struct TBidSuitFacts {
    i32 Bid = 0;        // the bid suit, 0 when none qualifies
    i32 Partner = 0;
    i32 Trumps = 0;
    i32 DummyLong = 0;  // dummy's strictly longest suit, 0 when none
    bool AllTrumpsOut = false;
};

bool BelowLevel(char level) { return ContractLevelChar() < level; }

// Each rule reads the bid suit through CurSuit.
void OnBidSuit(const TBidSuitFacts& f) { CurSuit = f.Bid; }

// Partner's top card touches ours, partner short or with two touching
// cards: low, so that the honours are not wasted on each other.
bool LowToTouchingHonours(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 b = f.Bid, top = PartnerTop(b, 1);
    const bool shortOrTouching =
        PartnerHeldCount(b) <= 1 || (PartnerHeldCount(b) == 2 && PartnerTop(b, 2) == top - 1);
    if (top == 0 || !shortOrTouching || (top != OwnTop(b, 1) + 1 && top != OwnTop(b, 1) - 1)) return false;
    return LowestOfCurSuit(Done);
}

// Small cards under the honour in both hands and no trump of our own:
// leave the bid suit alone.
bool StopOnSmallCards(bool&, TBidSuitFacts& f)
{
    const i32 b = f.Bid;
    if (Prefs.Basic != 0 || !OwnHoldsAtLeast(b, 2) || OwnTop(b, 2) >= kTen || PartnerTop(b, 1) >= kTen ||
        OwnHeldCount(f.Trumps) != 0)
        return false;
    CurSuit = LeadCard.Suit;
    return true;
}

bool GiveUpASuit(bool& Done, TBidSuitFacts& f)
{
    return f.AllTrumpsOut && FindSuitToGiveUp() && DecideLowestCard(Done);
}

// Trumps bid, our ace with the queen in either hand and the king out: low
// to partner's entry, keeping the trump tenace.
bool LowToPartnersEntryUnderTrumpAce(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 t = f.Trumps;
    if (f.Bid != t || OwnTop(t, 1) != kAce || RankAccountedFor(kKing) ||
        (PartnerTop(t, 1) != kQueen && OwnTop(t, 2) != kQueen) || !PartnerHoldsAtLeast(t, 2) ||
        !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

// K-J doubleton with the ace and queen out: reach partner and lead through
// toward our king-jack.
bool KingJackDoubletonFromPartner(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 b = f.Bid;
    if (!f.AllTrumpsOut || b == f.Trumps || OwnHeldCount(b) != 2 || OwnTop(b, 1) != kKing || OwnTop(b, 2) != kJack ||
        RankAccountedForInSuit(b, kAce) || RankAccountedForInSuit(b, kQueen) || !PartnerHoldsAtLeast(f.Trumps, 1) ||
        RhoOutOfSuit() || !FindPartnerEntry(false) || !DecideLowestCard(Done))
        return false;
    SetDeclarerLeadPlan(f.Partner, b, true);
    return true;
}

// Trumps bid and still out: a ruff in partner's hand first, then the
// seven-card A-K suit from partner's side.
bool RuffThenTheLongSuit(bool& Done, TBidSuitFacts& f)
{
    const i32 t = f.Trumps;
    if (f.AllTrumpsOut || f.Bid != t || !OwnHoldsAtLeast(t, 1) || !PartnerHoldsAtLeast(t, 1) ||
        !FindSevenCardAKNoQSuit() || !FindSideSuitPartnerVoid())
        return false;
    const i32 v = ChosenSuit;
    if (CombinedChosenSuitLen() >= 7 || OwnHeldCount(v) > 4 || OppOutOfSuitOf(v)) return false;
    ChooseLowestCd();
    if (FindSevenCardAKNoQSuit()) {
        FollowUpLead.Suit = ChosenSuit;
        FollowUpLead.Seat = f.Partner;
        if (FindSideSuitPartnerVoid()) Done = true;
    }
    return true;
}

// Both hands down to trumps and the same side suit, our ace six-card fit
// with the king and queen out: low, keeping the ace over them.
bool BothHandsTrumpsAndOneSuit(bool& Done, TBidSuitFacts& f)
{
    if (!f.AllTrumpsOut || f.Bid == f.Trumps || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 y = ChosenSuit;
    i32 partnerSuit = 0;
    if (!PartnerTrumpsAndOneSuit(partnerSuit) || partnerSuit != y || OwnTop(y, 1) != kAce ||
        RankAccountedForInChosen(kKing) || RankAccountedForInChosen(kQueen) || CombinedChosenSuitLen() != 6 ||
        PlayedAtLeast(y, 2) || OppOutOfSuitOf(y) || OneMoreTrickDefeats())
        return false;
    return DecideLowestCard(Done);
}

// A long untouched suit headed by our ace with good spots: low or top.
bool LongSuitWithTheAce(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 b = f.Bid;
    if (!BelowLevel('6') || !NothingPlayedInSuit(b) || OwnTop(b, 1) != kAce || OwnTop(b, 3) < kNine ||
        PartnerTop(b, 1) < kNine || CombinedSuitLenOf(b) < 7 || RankAccountedForInSuit(b, kKing) ||
        RankAccountedForInSuit(b, kQueen) || OneMoreTrickDefeats())
        return false;
    return LowOrTopInCurSuit(Done);
}

// Long trumps: cash the master of the suit the short hand still holds
// beside its trumps, and plan to go on with it.
bool MasterInShortHandsOnlySuit(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    if (!BelowLevel('6') || SideTrumpLen < 9 || !PartnerHoldsAtLeast(f.Trumps, 1) || !IsTrumpSideLongSuit() ||
        !SideHasMasterCard() || !EitherHandTrumpsAndOneSideSuit())
        return false;
    const i32 z = ChosenSuit;
    if (PartnerHeldCount(z) > 2 || PlayedAtLeast(z, 2) || !HasMasterIn(z) || !PartnerLacksMasterOutside(z, false) ||
        PartnerTopIsWinner(true))
        return false;
    ChooseTopCd(Done);
    if (HasTwoTopWinnersInChosenSuit() || OwnHeldCount(z) <= 2 || OneMoreTrickDefeats()) return true;
    PlanHoldF = false;
    PlanSuits[0] = z;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, z, true);
    return true;
}

// Strong eight-card trumps bid by the declarer: low from dummy's long
// suit toward partner's length.
bool DummyLongSuitUnderStrongTrumps(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 t = f.Trumps, l = f.DummyLong;
    if (!BelowLevel('6') || f.Bid != t || SideTrumpLen != 8 || PartnerTop(t, 1) < kKing || OwnTop(t, 1) < kKing ||
        IsTrumpSideLongSuit() || RankAccountedFor(kQueen) || !NothingPlayedInSuit(t) || !IsDeclarer() ||
        !IsSuit(l) || !PartnerHoldsAtLeast(l, 5) || PartnerTop(l, 1) < kQueen || OwnTop(l, 2) < kQueen ||
        !OwnHoldsAtLeast(l, 3))
        return false;
    return DecideLowestOf(l, Done);
}

// Our lowest trump, below partner's top: ChosenSuit and its slot.
void LeadLowestTrump(bool& Done, const TBidSuitFacts& f)
{
    ChosenSuit = f.Trumps;
    ChosenCardIdx = BidSeatTrumpLen();
    Done = true;
}

// Ten trumps after the opponents' takeout double, our void the planned
// suit and partner's winner there: a low trump.
bool LowTrumpAfterTakeoutDouble(bool& Done, TBidSuitFacts& f)
{
    const i32 t = f.Trumps;
    if (!BelowLevel('6') || f.Bid == t || !OwnHoldsAtLeast(t, 1) || SideTrumpLen < 10 || IsTrumpSideLongSuit() ||
        OwnTop(t, BidSeatTrumpLen()) >= PartnerTop(t, 1) || FindSuitToCash(f.Bid) != 0 || !f.AllTrumpsOut ||
        !OppMadeTakeoutDbl() || !OppFirstBidByRHO() || IsDeclarer() || t != f.DummyLong || BidHand[t][5].Rank == 0 ||
        !FindVoidSideSuit() || ChosenSuit != PlanSuits[0] || !PartnerTopIsWinner(true) || !FindSharedSuitNoMaster())
        return false;
    LeadLowestTrump(Done, f);
    return true;
}

// A part score with short trumps and the opponents' two trumps above ours:
// a low trump toward a dummy void in trumps.
bool LowTrumpTowardShortDummy(bool& Done, TBidSuitFacts& f)
{
    const i32 t = f.Trumps, l = f.DummyLong;
    if (!BelowLevel('4') || f.Bid == t || !OwnHoldsAtLeast(t, 3) || SideTrumpLen >= 8 || IsTrumpSideLongSuit() ||
        !PartnerVoidIn(t) || !IsSuit(FindSuitToCash(f.Bid)) || f.AllTrumpsOut || !IsDeclarer() || !IsSuit(l) ||
        l == t || OwnHeldCount(l) != 1 || HasMasterIn(l) || PartnerHoldsMasterIn(l) || PlanSuits[0] != 0 ||
        PlanHoldF || !OppsHoldTrumpCount(2) || !OppsHoldTopTrump() || OneMoreTrickDefeats())
        return false;
    LeadLowestTrump(Done, f);
    return true;
}

// The dummy on lead in its long suit, the suit's top cards gone and both
// hands void in another suit: cash the top.
bool DummyCashesInSuitLed(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    const i32 t = f.Trumps, x = LeadCard.Suit;
    if (!BelowLevel('6') || f.Bid == t || !IsSuit(x) || x != f.DummyLong || CurSeat != DummySeat() ||
        SideTrumpLen < 9 || !PartnerHoldsAtLeast(t, 2) || !OwnHoldsAtLeast(t, 1) || !f.AllTrumpsOut ||
        !SideHasMasterCard() || x == t || OwnTop(x, 1) < kQueen || PartnerHeldCount(x) > 1 ||
        PlayedRankOf(x, 1) < kQueen || PlayedRankOf(x, 3) >= kQueen || OneMoreTrickDefeats() || !FindVoidSideSuit() ||
        !PartnerVoidIn(ChosenSuit))
        return false;
    ChosenSuit = x;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// Otherwise the top card of the bid suit; nothing when we are void there.
bool TopOfTheBidSuit(bool& Done, TBidSuitFacts& f)
{
    OnBidSuit(f);
    if (ChooseTopCard(true) != 0)
        Done = true;
    else
        CurSuit = LeadCard.Suit;
    return true;
}

const RuleFn<TBidSuitFacts> kOwnBidSuitRules[] = {
    LowToTouchingHonours,      StopOnSmallCards,           GiveUpASuit,
    LowToPartnersEntryUnderTrumpAce, KingJackDoubletonFromPartner, RuffThenTheLongSuit,
    BothHandsTrumpsAndOneSuit, LongSuitWithTheAce,         MasterInShortHandsOnlySuit,
    DummyLongSuitUnderStrongTrumps, LowTrumpAfterTakeoutDouble, LowTrumpTowardShortDummy,
    DummyCashesInSuitLed,      TopOfTheBidSuit,
};

// Partner bid the suit with two honours; we are void beside partner in
// another suit and partner's master elsewhere is a lone winner: low toward
// partner's honours, a finesse.
bool FinesseTowardPartnersBidSuit(bool& Done, const TBidSuitFacts& f, WideChar bidder)
{
    const i32 b = f.Bid, t = f.Trumps;
    if (Done || SideTrumpLen < 10 || !BelowLevel('6') || b == t || PartnerLetter() != bidder || TrickMargin < 1 ||
        !f.AllTrumpsOut || !FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit) || FindSuitToCash(t) != 0)
        return false;
    CurSuit = b;
    if (!OwnHoldsAtLeast(b, 1) || !PartnerTopIsWinner(false) || PartnerTop(b, 2) < kTen || !NothingPlayedInSuit(b) ||
        !HasMasterInOtherSideSuit(true, true) || PartnerHasTwoTopWinnersInChosenSuit() ||
        CountSideNinesUp(ChosenSuit) <= CountSideNinesUp(b) || PartnerTop(b, 2) >= kQueen)
        return false;
    CurSuit = b;
    ChosenSuit = b;
    ChosenCardIdx = BidSeatCurSuitLen();
    Done = true;
    FinesseSuit = b;
    LdToPartnerF = true;
    return true;
}

} // namespace

void BidSuitLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !SuitContract) return;
    TCallRec call;
    FindSideBidSuitWithHonour(call);
    TBidSuitFacts f;
    f.Bid = SuitOfStrainLetter(call.Strain);
    f.Partner = PartnerOf(CurSeat);
    f.Trumps = TrumpSuitNow();
    f.DummyLong = DummyShape.LongSuit;
    f.AllTrumpsOut = TrumpsAllAccounted();
    // With no bid suit neither branch can pass: no seat letter is '0'.
    if (IsSuit(f.Bid)) CurSuit = f.Bid;
    const bool strong = !Done && IsSuit(f.Bid) && BidLetter == call.By && TrickMargin >= 1 && SideHasMoreTrumps();
    if (strong) {
        FirstThatFires(kOwnBidSuitRules, Done, f);
    } else if (IsSuit(f.Bid)) {
        FinesseTowardPartnersBidSuit(Done, f, call.By);
    }
    if (!Done) CurSuit = LeadCard.Suit;
}

} // namespace kestrix
