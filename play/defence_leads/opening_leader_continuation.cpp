// The defender's lead after the opening lead, read with the third card of
// the last trick as the signal on it: cash and switch to a short suit for a
// ruff, continue the suit, lead through the dummy's honours, lead a trump,
// or go back to the opening suit.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The signal on the opening lead: the last trick's third card. With reverse
// signals a low spot encourages and a seven to jack discourages; the other
// way round without. A queen or higher (or no card) says neither.
struct OpeningSignal {
    bool Encourages = false, Discourages = false;
};

OpeningSignal ReadOpeningSignal()
{
    const i32 r = LastTrick[3].Rank;
    const bool low = r >= kTwo && r <= kSix, mid = r >= kSeven && r <= kJack;
    const bool rev = ReverseSignalsOn();
    return {rev ? low : mid, rev ? mid : low};
}

struct ContinuationView {
    i32 O = 0, R = 0, Trump = 0, Dummy = 0;
    OpeningSignal Signal;
};

using Rule = bool (*)(const ContinuationView&, bool&);

// Opening king or ace, the dummy now bare in the suit, a discouraging card
// and a small doubleton to switch to: cash the top of CurSuit first.
bool CashBeforeDoubletonSwitch(const ContinuationView& v, bool& Done)
{
    if (v.R < kKing || OwnRank(CurSuit, 1) < kKing || !HoldsExactly(v.Dummy, v.O, 1) || !v.Signal.Discourages ||
        !FindSmallDoubletonSideSuit())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool OnThroughDummysKing(const ContinuationView& v, bool& Done)
{
    if (v.R < kJack || !OwnHoldsAtLeast(v.O, 2) || RankOf(v.Dummy, v.O, 1) != kKing ||
        RankOf(v.Dummy, v.O, 3) == kJack || !v.Signal.Encourages)
        return false;
    return LowOrTopInCurSuit(Done);
}

bool SpotSuitAfterDiscouragedAce(const ContinuationView& v, bool& Done)
{
    if (v.R != kAce || !v.Signal.Discourages || !FindSpotSuitVsDummySpots()) return false;
    return DecideHeldTop(Done);
}

bool DoubletonAfterDiscouragedAce(const ContinuationView& v, bool& Done)
{
    if (v.R != kAce || !v.Signal.Discourages || !FindSmallDoubletonSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (s == DummyLongSuit() && RankOf(v.Dummy, s, 3) >= kJack) return false;
    return DecideHeldTop(Done);
}

// Partner's low lead, the suit eight cards between the leader and the
// dummy with the leader's ace over the dummy's king, at most one trump, a
// pushed or jumping auction and two aces dealt.
bool AceOverKingAfterPartnersLowLead(const ContinuationView& v, bool& Done)
{
    const i32 c = CurSuit;
    if (v.R > kFour || !PartnerLedFirst() || CountedSuitLen(false) + BidSeatCurSuitLen() != 8 ||
        OwnRank(c, 1) != kAce || RankOf(v.Dummy, c, 1) != kKing || OwnHeld(v.Trump) > 1 ||
        !(OppJumpBid() || (OppFirstBidLevel() == '3' && IsGameReached())) || CountAces() < 2)
        return false;
    return LowOrTopInCurSuit(Done);
}

bool SingletonOverDummyAfterOwnAce(const ContinuationView& v, bool& Done)
{
    if (v.R != kAce || !LedFirst() || !v.Signal.Discourages || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!DummyHoldsSuit(s) || OwnRank(s, 1) <= RankOf(v.Dummy, s, 1)) return false;
    return DecideHeldTop(Done);
}

bool LowIntoDummysAceDoubleton(const ContinuationView& v, bool& Done)
{
    if (v.R != kAce || !LedFirst() || !v.Signal.Discourages || !FindDummyAceDoubletonSuit()) return false;
    return DecideLowestCard(Done);
}

// Partner's jack lead, the dummy's low singleton there, the leader's king
// or ace over it, and an honour suit over the dummy's Q-x-x: the plan goes
// to partner unless the leader leads from K second dealt. Ends the group.
bool HonourSuitOverDummysQueen(const ContinuationView& v, bool& Done)
{
    if (v.R != kJack || !PartnerLedFirst() || !HoldsExactly(v.Dummy, v.O, 1) || RankOf(v.Dummy, v.O, 1) >= kJack ||
        OwnRank(v.O, 1) < kKing || !FindHonourSuitOverDummyQxx())
        return false;
    LeadPlan.DefSeat = CurPartner();
    if (DealtRankOf(ChosenSuit, 2) == kKing) {
        DecideHeldTop(Done);
        LeadPlan.DefSeat = CurSeat;
    } else {
        DecideLowestCard(Done);
    }
    LeadPlan.DefSuit = ChosenSuit;
    return true;
}

bool TopOverDummysDoubleton(const ContinuationView& v, bool& Done)
{
    const i32 c = CurSuit;
    if (v.R > kFive || c == v.Trump || !PartnerLedFirst() || DealtCountOf(c) != 3 || DealtRankOf(c, 2) < kTen ||
        !HoldsExactly(v.Dummy, c, 2) || RankOf(v.Dummy, c, 2) < kTen || OwnRank(c, 1) <= RankOf(v.Dummy, c, 2))
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// ---- After partner's opening lead of the two ----

// The master of CurSuit, low trumps against the dummy's four top trumps and
// a long suit of five to the queen with no side master: the top trump.
bool TopTrumpAgainstDummysLongSuit(const ContinuationView& v, bool& Done)
{
    const i32 l = DummyLongSuit();
    if (!BelowSixLevel() || !OwnHoldsAtLeast(v.Trump, 1) || OwnRank(v.Trump, 1) > kNine || !HasMasterCard() ||
        PlayedAtLeast(CurSuit, 5) || RankOf(v.Dummy, v.Trump, 4) != kJack || l == 0 || DummyStartSuitLenOf(l) < 5 ||
        RankOf(v.Dummy, l, 1) < kQueen || FindDummyMasterSuit(v.Trump) != 0)
        return false;
    DecideTopOf(v.Trump, Done);
    return true;
}

bool LowFromFourWithJackSecond(const ContinuationView& v, bool& Done)
{
    const i32 o = v.O;
    if (!HasMasterCard() || PlayedAtLeast(CurSuit, 5) || RankOf(v.Dummy, o, 1) >= kKing || DealtCountOf(o) != 4 ||
        DealtRankOf(o, 2) != kJack || PlayedRankOf(o, 1) >= kKing || DummyStartSuitLenOf(o) != 3 || OppOutOfSuitOf(o))
        return false;
    ChosenSuit = o;
    DecideLowestCard(Done);
    return true;
}

bool TopOfOpeningSuitWithMaster(const ContinuationView& v, bool& Done)
{
    const i32 o = v.O;
    if (!HasMasterCard() || PlayedAtLeast(CurSuit, 5) || !(DummyHoldsSuit(o) || !DummyHoldsSuit(v.Trump))) return false;
    if (AvoidSuit == CurSuit) return true;
    ChosenSuit = o;
    // No card is named from a suit the leader no longer holds; the rules after go on then.
    return DecideHeldTop(Done);
}

bool CashAceOrSingletonForRuff(const ContinuationView& v, bool& Done)
{
    DefCashAceOrReturnLead(Done);
    if (Done) return true;
    if (FindSideSingleton() && ChosenSuit != v.O && OwnHoldsAtLeast(v.Trump, 2) && HasStopper(v.Trump))
        return DecideLowestCard(Done);
    return false;
}

void BackToOpeningSuit(const ContinuationView& v, bool& Done)
{
    if (Done || AvoidSuit == v.O || RankOf(v.Dummy, CurSuit, 1) == kAce) return;
    CurSuit = v.O;
    LowOrTopInCurSuit(Done);
}

constexpr Rule kSignalRules[] = {
    CashBeforeDoubletonSwitch,     OnThroughDummysKing,           SpotSuitAfterDiscouragedAce,
    DoubletonAfterDiscouragedAce,  AceOverKingAfterPartnersLowLead, SingletonOverDummyAfterOwnAce,
    LowIntoDummysAceDoubleton,     HonourSuitOverDummysQueen,     TopOverDummysDoubleton,
};

constexpr Rule kAfterPartnersTwo[] = {
    TopTrumpAgainstDummysLongSuit, LowFromFourWithJackSecond, TopOfOpeningSuitWithMaster, CashAceOrSingletonForRuff,
};

} // namespace

void OpeningLeaderContinuationRules(bool& Done)
{
    CurSuit = LeadCard.Suit;
    ContinuationView v;
    v.O = OpeningLd.Suit;
    v.R = OpeningLd.Rank;
    v.Trump = DealState.TrumpSuit;
    v.Dummy = DummySeat();
    v.Signal = ReadOpeningSignal();
    for (Rule r : kSignalRules)
        if (r(v, Done)) return;
    if (v.R != kTwo || !PartnerLedFirst()) return;
    for (Rule r : kAfterPartnersTwo)
        if (r(v, Done)) return;
    BackToOpeningSuit(v, Done);
}

} // namespace kestrix
