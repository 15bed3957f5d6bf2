// How the declaring side plays its notrump long suit against the
// opponents' defence: cash its top card, duck a round to partner's winner,
// lead low to partner's entry so that partner leads the suit next (two
// rules read the opponents' defence to an opening notrump), or hand the
// suit to the later lead rules.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

struct TLongSuitRead {
    i32 L = 0;        // the long suit
    i32 Partner = 0;  // CurSeat's partner
};

i32 Own(i32 s, i32 k) { return OwnRankChecked(s, k); }
i32 Pt(const TLongSuitRead& r, i32 s, i32 k) { return IsSuit(s) ? RankOf(r.Partner, s, k) : 0; }
char Level() { return ContractLevelChar(); }


// Neither hand holds a middle honour under its top card in the long suit
// (CurSuit), with a third card below the ten in each.
bool NoMiddleHonours(const TLongSuitRead& r)
{
    const i32 l = r.L;
    return CombinedSuitLen() >= 5 && PlayedCountOf(l) < 4 && Pt(r, l, 2) < kQueen && Pt(r, l, 3) != 0 &&
           Pt(r, l, 3) < kTen && Own(l, 2) < kQueen && Own(l, 3) != 0 && Own(l, 3) < kTen;
}

// A two-level or higher call by the left-hand opponent that the table of
// notrump defences admits.
bool DefenceCallQualifies(const TCallRec& opp)
{
    if (opp.Level >= '3') return true;
    if (opp.Level != '2') return false;
    if (opp.Strain == 'c') return IsEnemyConvOn("CappellettiF");
    if (IsEnemyConvOn("LandyF")) return true;
    return opp.Strain > 'd' && (IsEnemyConvOn("NaturalF") || IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF") ||
                                IsEnemyConvOn("AstroF"));
}

// The king second dealt, the queen out: low to partner's entry.
bool LowToEntryUnderKingSecond(bool& Done, const TLongSuitRead& r)
{
    CurSuit = r.L;
    if (DealtRankOf(r.L, 2) != kKing || RankAccountedFor(kQueen) || !FindPartnerEntry(true) || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

// Rules that end the routine when they decide.
bool DuckToPartnerWinner(bool& Done, const TLongSuitRead&)
{
    if (!PartnerTopIsWinner(false) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LowToEntryAfterLhoShowsOut(bool& Done, const TLongSuitRead& r)
{
    const i32 l = r.L;
    if (PlayedCountOf(l) != 3 || CombinedSuitLen() < 9 || IsCurSuitSideLong() || Own(l, 2) != kKing || Pt(r, l, 1) == 0 ||
        !LhoOutOfSuit() || !FindPartnerEntry(false) || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool DefenceShowedOvercall(bool& Done, const TLongSuitRead& r)
{
    TCallRec opp;
    OppFirstBid(opp);
    if (!OppFirstBidByLHO() || Own(r.L, 1) < kKing || IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF") ||
        !DefenceCallQualifies(opp))
        return false;
    return LowToEntryUnderKingSecond(Done, r);
}

bool DefenceShowedTwoSuiter(bool& Done, const TLongSuitRead& r)
{
    TCallRec opp;
    OppFirstBid(opp);
    if (!OppFirstBidByLHO() || Own(r.L, 1) < kKing) return false;
    const bool relay = (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && opp.Strain == ' ';
    const bool overSuit = IsSuit(SideFirstBidSuit()) && opp.Level >= '2';
    if (!relay && !overSuit) return false;
    return LowToEntryUnderKingSecond(Done, r);
}

bool CrossToPartnerToLead(bool& Done, const TLongSuitRead& r)
{
    const i32 l = r.L;
    if (Level() != '3' || HCP < 19 || PlayedCountOf(l) > 1 || NoMiddleHonours(r) || CombinedSuitLen() < 8 ||
        IsCurSuitSideLong() || !HasMasterCard() || !SideDealtTopHonours(l, true) || PartnerTopIsWinner(false) ||
        !FindPartnerEntry(true))
        return false;
    const i32 entry = ChosenSuit;
    const i32 n = CurSeatSuitLenOf(l);
    if (Pt(r, l, n + 2) != 0 && !PartnerLacksMasterOutside(l, true)) {
        const i32 m = ChosenSuit;
        if (Pt(r, m, 2) == 0 && Own(m, 2) == 0 && PlayedCountOf(m) < 5 && m == LeadCard.Suit) {
            CurSuit = l;
            return false;
        }
    }
    // The partner-master test may have moved ChosenSuit: the low card goes
    // in the entry suit found first.
    ChosenSuit = entry;
    if (!ChooseLowestCd()) {
        CurSuit = l;
        return false;
    }
    Done = true;
    PlanSuits[0] = LongSuitNT;
    LeadPlan.DeclSuit = LongSuitNT;
    LeadPlan.DeclSeat = r.Partner;
    LeadPlan.DeclMark = true;
    return true;
}

bool CashMasterOfLongSuit(bool& Done, const TLongSuitRead& r)
{
    if (CombinedSuitLen() >= 5 && PlayedCountOf(r.L) < 4 && NoMiddleHonours(r)) return false;
    return HasMasterCard() && DecideOwnTopOfCurSuit(Done);
}

bool TopFromBothJacksUp(bool& Done, const TLongSuitRead& r)
{
    const i32 l = r.L;
    if (CombinedSuitLen() < 8 || IsCurSuitSideLong() || HasMasterCard() || PartnerTopIsWinner(false) ||
        PlayedCountOf(l) != 0 || Own(l, 1) < kJack || Pt(r, l, 1) < kJack || Pt(r, l, 6) == 0)
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

using Rule = RuleFn<const TLongSuitRead>;

constexpr Rule kLongSuitRules[] = {
    DuckToPartnerWinner, LowToEntryAfterLhoShowsOut, DefenceShowedOvercall, DefenceShowedTwoSuiter,
    CrossToPartnerToLead, CashMasterOfLongSuit,     TopFromBothJacksUp,
};

// The first rules, tried before the long suit is taken up again.
void OpeningRules(bool& Done, const TLongSuitRead& r)
{
    const i32 l = r.L;
    if (Level() >= '6' && HoldsNoAce() && FindPartnerAceSuit() && FindOwnWinningTopSuit(false) && l != ChosenSuit) {
        ChooseTopCd(Done);
        return;
    }
    CurSuit = l;
    const i32 own = Own(l, 1), top = Pt(r, l, 1);
    if (PartnerTopIsWinner(false) && (own == top + 1 || own + 1 == top) && !IsCurSuitSideLong() && PartnerLongerInSuit() &&
        DecideOwnTopOfCurSuit(Done))
        return;
    CurSuit = l;
    if (PartnerTopIsWinner(false) && CombinedSuitLen() >= 9 && !RankAccountedFor(kQueen)) {
        if (!IsRankPlayed(kAce) && !IsRankPlayed(kKing)) return;
        if (top >= kKing && own > Pt(r, l, 2) && Own(l, 2) != 0 && Own(l, 2) < Pt(r, l, 2) && PartnerLongerInSuit() &&
            !PartnerHasWinnerElsewhere() && ChosenSuit > 0) {
            ChosenSuit = l;
            ChooseTopCd(Done);
        }
    }
}

} // namespace

bool FindPartnerAceSuit()
{
    ChosenSuit = 0;
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(PartnerOf(CurSeat), s, 1) == kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

void OppsNTDefenceRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    TLongSuitRead r;
    r.L = LongSuitNT;
    r.Partner = PartnerOf(CurSeat);
    CurSuit = r.L;
    if (IsSuit(r.L)) OpeningRules(Done, r);
    CurSuit = r.L;
    if (Done || !IsSuit(r.L)) {
        CurSuit = LeadCard.Suit;
        return;
    }
    for (Rule rule : kLongSuitRules) {
        if (rule(Done, r)) return;
        CurSuit = r.L;
    }
    // Nothing to gain from leading the suit now: the suit of the last trick stays.
    const i32 l = r.L;
    if (CombinedSuitLen() < 8 || IsCurSuitSideLong() || HasMasterCard() || PartnerTopIsWinner(false) ||
        PlayedCountOf(l) >= 4) {
        CurSuit = LeadCard.Suit;
        return;
    }
    if (Pt(r, l, 2) < kJack && Own(l, 2) < kJack && (Own(l, 1) < kJack || Pt(r, l, 1) < kJack)) {
        CurSuit = LeadCard.Suit;
        return;
    }
    PlanSuits[0] = l;
    LaterLeadRules(Done);
    if (!Done) CurSuit = LeadCard.Suit;
}

} // namespace kestrix
