// The mid-play leads toward partner's winners: a trump toward partner's ace
// when the left-hand opponent opened, a low card to partner's ace with the
// king out, the return of a suit the right-hand opponent showed out of, a
// singleton at a small slam, and the long-fit rule.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_long_fit_toward_partner.h"
#include "play/suit_leads/partner_winner_suit_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::His;
using lead_terms::Mine;

// Early, the side's long trumps under partner's ace after the left-hand
// opponent opened: the top trump (J or better over partner's low trumps) or
// a low one while the king is out.
bool TrumpTowardPartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !AdvancedLevel() || !IsTrumpSideLongSuit() || His(t, 1) != kAce || !OppFirstBidByLHO())
        return false;
    CurSuit = t;
    const bool kingOut = !RankAccountedFor(kKing);
    if (kingOut && Mine(t, 1) >= kJack && His(t, PartnerTrumpCount()) <= kTen && ChooseTopCard(true) != 0) {
        Done = LdToPartnerF = true;
        return true;
    }
    if (kingOut && ChooseLowestCard(true) != 0) {
        Done = LdToPartnerF = true;
        return true;
    }
    CurSuit = f.PrevWinSuit;
    return false;
}

// The left-hand opponent opened and the king of partner's long ace suit is
// out: a low card to the ace.
bool LowToPartnersAce(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.TrumpsKnown || !OppFirstBidByLHO() || !PartnerAceOppKingInLongSuit()) return false;
    return lead_terms::DecideIf(Done, ChooseLowestCd());
}

// Partner's top card there is two ranks above the leader's, the suit is the
// long fit, partner has no trump against the leader's and holds two suits:
// the shared ground of the last two top-card tests.
bool LongFitOppositeTwoSuiter(Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopIsWinner(false) || WinnerMemo.Suit != 0 || SuitMemo == CurSuit || CurSuit == t) return false;
    if (CurSuit != LongFitSuit || !RhoOutOfSuit()) return false;
    return !HoldsAtLeast(f.Partner, t, 1) && OwnHoldsAtLeast(t, 1);
}

// The top card of the return suit instead of the low one.
bool TopOfReturnSuit(Fact& f, i32 r)
{
    const TCardRec& won = LeadCard;
    if (CurSuit == r && won.Suit == r && won.Rank == kKing && His(r, 1) == kAce && His(r, 2) == kQueen &&
        WinnerMemo.Suit == 0 && Mine(r, 1) == kTen && PlayedRankOf(r, 2) <= kTen && RhoOutOfSuit())
        return true;
    if (won.Suit == r && won.Rank == kJack && HoldsAtLeast(f.Partner, r, 2) && His(r, 1) == kAce &&
        WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == r && Mine(r, 1) == kTen)
        return true;
    i32 a = 0, b = 0;
    if (CurSuit == r && LongFitOppositeTwoSuiter(f) && HoldsAtLeast(f.Partner, r, 2) &&
        His(r, 1) == Mine(r, 1) + 2 && !PlayedAtLeast(r, 5) && PartnerHoldsTwoSuits(a, b)) {
        const i32 other = a != CurSuit ? a : b;
        if (other != CurSuit && Mine(other, 1) >= kKing && His(other, 1) >= kKing) return true;
    }
    return CurSuit == r && LongFitOppositeTwoSuiter(f) && HoldsAtLeast(f.Partner, r, 5) && His(r, 1) >= kQueen &&
           Mine(r, 1) >= kQueen && PlayedRankOf(r, 1) >= kQueen && PartnerHoldsTwoSuits(a, b);
}

// Back into a suit the right-hand opponent showed out of, partner's top
// there winning: a cashing suit first, the return suit's top card in some
// positions, and its lowest card else.
bool ReturnSuitRhoShowedOut(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.TrumpsKnown || !FindSuitRhoShowedOutPartnerWins() || !ChooseLowestCd()) return false;
    const i32 r = ChosenSuit, low = ChosenCardIdx;
    if (ChooseCashingSuit(false) && DecideHeldTop(Done)) return true;
    ChosenSuit = r;
    if (TopOfReturnSuit(f, r)) {
        ChosenSuit = r;
        if (DecideHeldTop(Done)) return true;
    }
    ChosenSuit = r;
    ChosenCardIdx = low;
    Done = true;
    return true;
}

// A small slam, partner down to trumps and one side suit, a finesse suit of
// three or more each: the leader's singleton honour of a suit partner is
// void in, one honour above it out.
bool SlamSingletonHonour(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Prefs.Basic != 0 || ContractLevelChar() != '6' || !IsSuit(LongFitSuit) || !f.TrumpsKnown) return false;
    if (ChooseCashingSuit(false) || !HasTrumpsAndOneSideSuit(true)) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit == t || SideDealtTopHonours(CurSuit, false)) return false;
    if (!OwnHoldsAtLeast(CurSuit, 3) || !HoldsAtLeast(f.Partner, CurSuit, 3) || LongFitSuit == t) return false;
    if (!FindSideSingleton() || HoldsAtLeast(f.Partner, ChosenSuit, 1)) return false;
    const i32 single = Mine(ChosenSuit, 1);
    if (single < kJack || CountOppHonoursAbove(single) != 1) return false;
    return lead_terms::DecideIf(Done, ChooseLowestCd());
}

bool LongFitRule(bool& Done, Fact& f) { return MidLongFitTowardPartner(Done, f); }

constexpr RuleFn<Fact> kRules[] = {
    TrumpTowardPartnersAce, LowToPartnersAce, ReturnSuitRhoShowedOut, SlamSingletonHonour, LongFitRule,
};

} // namespace

MidStep MidTowardPartnerWinnerRules(bool& Done, Fact& f)
{
    if (!Done) FirstThatFires(kRules, Done, f);
    return MidStep::Next;
}

} // namespace kestrix
