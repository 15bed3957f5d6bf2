// The leads in the suit where partner holds a singleton: unblock partner's
// singleton honour, cash a master, or lead for partner to ruff.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/opp_played_high_low.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

struct TSingletonFacts {
    i32 Suit = 0;               // partner's singleton suit
    bool AllTrumpsOut = false;  // every trump accounted for
};
using Fact = const TSingletonFacts;

// Every rule reads the singleton suit: a picker of an earlier rule may
// have moved CurSuit elsewhere.
i32 OnSuit(Fact& f)
{
    CurSuit = f.Suit;
    return f.Suit;
}
using lead_terms::DecideIf;
using lead_terms::His;
using lead_terms::Mine;
// The trumps are all in, or fewer than eight cards of the suit are gone.
bool SafeFromRuff(Fact& f) { return f.AllTrumpsOut || !PlayedAtLeast(f.Suit, 8); }

// The master next to partner's singleton honour: a low card so that the
// singleton wins and the master stays.
bool UnblockTouchingSingleton(bool& Done, Fact& f)
{
    const i32 s = OnSuit(f), mine = Mine(s, 1), his = His(s, 1);
    if (!HasMasterCard() || (mine != his + 1 && mine != his - 1)) return false;
    return DecideIf(Done, ChooseLowestCard(true) != 0 && !OppOutOfCurSuit());
}

// Partner's singleton ace: a low card to it while the suit is safe.
bool LowToSingletonAce(bool& Done, Fact& f)
{
    const i32 s = OnSuit(f);
    if (His(s, 1) != kAce || !SafeFromRuff(f)) return false;
    return DecideIf(Done, ChooseLowestCard(true) != 0 && !OppOutOfCurSuit());
}

// A master whose next card does not touch it: cash it.
bool CashTheMaster(bool& Done, Fact& f)
{
    const i32 s = OnSuit(f);
    if (!HasMasterCard() || Mine(s, 1) == Mine(s, 2) + 1) return false;
    if (ChooseTopCard(true) == 0 || OppOutOfCurSuit()) return false;
    return DecideIf(Done, SafeFromRuff(f));
}

// One more trick defeats the contract and the side lacks the suit's master:
// nothing more here.
bool StopWithoutTheMaster(bool&, Fact& f)
{
    OnSuit(f);
    return OppsDefeatWith(1, false) && !SideHasMasterCard();
}

// An opponent signalled high-low and still holds its trump: partner, with
// trumps and one other suit and the top trump over the last one out, ruffs
// a suit the leader still holds first.
bool RuffBeforeAnOpponent(bool& Done, Fact& f)
{
    const i32 s = OnSuit(f);
    if (f.AllTrumpsOut) return false;
    if (!((OppPlayedHighLow(1, s) && !RhoOutOfTrumps()) || (OppPlayedHighLow(2, s) && !LhoOutOfTrumps()))) return false;
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other) || !OppsHoldTrumpCount(1) || !HoldsTopTrump(true)) return false;
    return DecideIf(Done, FindSideSuitPartnerVoid() && ChooseLowestCd());
}

// The two hands' tops are the best cards out: a low card under them.
bool LowUnderSideWinners(bool& Done, Fact& f)
{
    OnSuit(f);
    if (!SideTopsAreWinners(false) || (OppOutOfCurSuit() && !f.AllTrumpsOut)) return false;
    return DecideIf(Done, ChooseLowestCard(true) != 0);
}

// Early in the play, a low card into the suit the opponents bid first,
// where the side lacks the master.
bool LowIntoOpponentsSuit(bool& Done, Fact& f)
{
    const i32 s = OnSuit(f);
    if (!HoldsExactly(PartnerOf(CurSeat), s, 1) || SideHasMasterCard()) return false;
    if (s != OppFirstBidSuit() || CardsPlayedByCurSeat() >= 3) return false;
    return DecideIf(Done, ChooseLowestCard(true) != 0);
}

constexpr RuleFn<Fact> kRules[] = {
    UnblockTouchingSingleton, LowToSingletonAce,    CashTheMaster,        StopWithoutTheMaster,
    RuffBeforeAnOpponent,     LowUnderSideWinners,  LowIntoOpponentsSuit,
};

} // namespace

void PartnerSingletonLeadRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    const i32 entry = CurSuit;
    TSingletonFacts facts;
    facts.AllTrumpsOut = TrumpsAllAccounted();
    facts.Suit = FindPartnerSingleton();
    Fact& f = facts;
    CurSuit = f.Suit;
    if (IsSuit(f.Suit)) FirstThatFires(kRules, Done, f);
    // Undecided (or stopped early): CurSuit goes back to where it was.
    if (!Done) CurSuit = entry;
}

} // namespace kestrix
