// The last rules of the defender's lead at tricks 2 to 12 of a suit
// contract: the facts fixed once, the three opening rules, then the rule
// groups in order while nothing is decided.
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/counting.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

// Partner's first card of `suit` asked the leader to stop: a low card, or
// with reverse signals a middle one (six to jack).
bool PartnerDiscouraged(i32 partner, i32 suit)
{
    const i32 r = FirstPlays[partner][suit][1].Rank;
    if (r == 0) return false;
    return ReverseSignalsOn() ? r >= kSix && r <= kJack : r <= kFive;
}

// Q-x dealt under the dummy's A-J: lead the queen while the trumps are out.
bool QueenDoubletonUnderDummyAJ(bool& Done, ConcludeFacts& f)
{
    if (!BelowSixLevel() || f.TrumpsDone || !FindQueenDoubletonUnderDummyAJ()) return false;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Partner discouraged the leader's opening suit: switch to a side singleton
// under the dummy's master, unless it is the card just below it.
bool SingletonAfterDiscouragement(bool& Done, ConcludeFacts& f)
{
    if (OpeningLd.Leader != BidLetter || OpeningLd.Suit != f.LastWin || !IsSuit(CurSuit) ||
        !PartnerDiscouraged(f.Partner, CurSuit) || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (!NothingPlayedInSuit(s) || !OwnHoldsAtLeast(f.Trumps, 1) || !DummyTopIsMasterInSuit(s) ||
        OwnRank(s, 1) == DummyRank(s, 1) - 1)
        return false;
    return DecideLowestCard(Done);
}

// At trick 2 with ten or more of the opening suit between the leader and
// the dummy, partner's two and a doubleton trump: switch to the singleton
// for a ruff, noting the opening suit as the plan.
bool SingletonForRuffAfterPartnerTwo(bool& Done, ConcludeFacts& f)
{
    if (!BelowSixLevel() || OpeningLd.Leader != BidLetter || !f.Trick(2) ||
        SuitLenOfCurSuit() + DummyStartSuitLen() < 10 || AllTricks.Tricks[1][3].Rank != kTwo ||
        DealtCountOf(f.Trumps) != 2 || !FindSideSingleton())
        return false;
    if (!DecideLowestCard(Done)) return false;
    LeadPlan.DefSuit = OpeningLd.Suit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

constexpr RuleFn<ConcludeFacts> kOpeningRules[] = {
    QueenDoubletonUnderDummyAJ,
    SingletonAfterDiscouragement,
    SingletonForRuffAfterPartnerTwo,
};

using GroupFn = void (*)(const ConcludeFacts&, bool&);
constexpr GroupFn kGroups[] = {
    ConcludeLongSuitRules,   ConcludeOpeningLeadRules, ConcludeDummyShortRules,
    ConcludeStrongHandRules, ConcludeAttackingRules,   ConcludeClosingRules,
};

} // namespace

void GatherConcludeFacts(i32 avoidedSuit, ConcludeFacts& f)
{
    f.Played = CardsPlayedByCurSeat();
    f.Dummy = DummySeat();
    f.Trumps = TrumpSuitNow();
    f.Remembered = RememberedSuitForSide();
    f.LastWin = LeadCard.Suit;
    f.TrumpsDone = TrumpsAllAccounted();
    f.OwnLongest = LongestSuitOfHand();
    f.Partner = PartnerSeat();
    OppFirstBid(f.OppFirst);
    f.PartnerRuff = LedSuitForPartnerRuff();
    SideFirstBid(f.OwnFirst);
    f.StartLong = FindStartMarkedLongSuit();
    LoadBidderHCP();
    f.DummyWeak = FindDummyWeakSuit();
    f.Avoided = avoidedSuit;
    CurSuit = f.LastWin;
}

void ConcludeDefLeadRules(i32 avoidedSuit, bool& Done)
{
    if (Done || !IsSeat(CurSeat) || !SuitContract) return;
    ConcludeFacts f;
    GatherConcludeFacts(avoidedSuit, f);

    if (FirstThatFires(kOpeningRules, Done, f) && Done) return;
    for (GroupFn group : kGroups) {
        group(f, Done);
        if (Done) return;
    }
    // Nothing decided: the last trick's suit is the suit in hand again.
    CurSuit = f.LastWin;
}

} // namespace kestrix
