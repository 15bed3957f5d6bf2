// The long-fit suit leads' first group: a low trump toward partner's entry,
// the top of the fit under partner's honours or with the queen second, the
// start of a finesse in the fit, a low card under partner's ace after the
// opening king, and the top of a strong dealt fit.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/long_fit_frame.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLongFitFacts;


// The top card of the fit; the rule has fired whether or not the leader
// holds a card there.
bool TopOfFit(const F& f, bool& Done)
{
    Top(f.Fit, Done);
    return true;
}

// No side master in the fit, and the opponents cannot beat the contract
// with one more trick.
bool NoMasterNoDefeat() { return !SideHasMasterCard() && !OppsDefeatWith(1, false); }

// Ends the routine only when it decides; otherwise the fit is chosen again.
bool LowTrumpTowardPartnersEntry(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow();
    if (f.TrumpsKnown && IHold(t, 1) && !SideHasMasterCard() && FindPartnerEntry(false) && ChosenSuit != t &&
        Mine(t, BidSeatTrumpLen()) < His(t, 1)) {
        CurSuit = t;
        if (ChooseLowOrTopCd() != 0) Done = true;
    }
    if (Done) return true;
    ChosenSuit = f.Fit;
    return false;
}

bool TopOfFitUnderPartnersKing(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (f.CardsPlayed <= 8 || PlayedCountOf(CurSuit) >= 4 || !NoMasterNoDefeat() || Mine(s, 1) < kNine) return false;
    if (!HeHolds(s, 2) || His(s, 1) != kKing || !IHold(s, 2) || His(s, 2) >= kNine || Mine(s, 2) >= kNine) return false;
    TopOfFit(f, Done);
    SuitSeatNote = TSuitSeatNoteRec{CurSuit, f.Partner};
    return true;
}

bool TopOfFitWithQueenSecond(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (!SuitContract || f.CardsPlayed <= 6 || !NoMasterNoDefeat() || Mine(s, 2) != kQueen) return false;
    if (HeHolds(s, 3) || !HeHolds(TrumpSuitNow(), 1)) return false;
    return TopOfFit(f, Done);
}

// Ends the routine only when it decides; otherwise the fit is chosen again.
bool StartFinesseInFit(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (FindPartnerEntry(false) && His(s, 2) >= kNine && Mine(s, 2) >= kNine && !RankAccountedFor(kKing) &&
        !RankAccountedFor(kQueen) && ChooseTopCard(true) != 0) {
        Done = true;
        FinesseSuit = CurSuit;
        return true;
    }
    ChosenSuit = f.Fit;
    return false;
}

bool UnderAceAfterOpeningKing(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (His(s, 1) != kAce || OpeningLd.Suit != s || OpeningLd.Rank != kKing || PlayedRankOf(s, 2) >= kQueen) return false;
    if (Mine(s, 1) != kJack && His(s, 2) != kJack) return false;
    if (!ChooseLowestCd()) return false;
    // The jack itself when it heads the leader's cards.
    if (Mine(s, 1) == kJack) ChosenCardIdx = 1;
    Done = true;
    FinesseSuit = ChosenSuit;
    return true;
}

bool TopUnderPartnersBrokenHonours(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (!PartnerTopIsWinner(true) || His(s, 2) == 0 || His(s, 2) != His(s, 1) - 2) return false;
    if (!AreRanksEquivalent(His(s, 2), Mine(s, 1)) || !PartnerMatchesLengthIn(ChosenSuit)) return false;
    return TopOfFit(f, Done);
}

bool TopOfStrongDealtFit(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (BidHand[s][5].Rank == 0 || BidHand[s][3].Rank < kJack || HeHolds(s, 3) || PlayedCountOf(s) != 0) return false;
    return TopOfFit(f, Done);
}

bool QueenSecondTowardTwoSuitedPartner(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (Mine(s, 2) != kQueen || PlayedCountOf(s) != 0 || !HeHolds(s, 1) || His(s, 1) >= kJack) return false;
    if (!PartnerHasTwoSuitsNoTrump()) return false;
    TopOfFit(f, Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

constexpr RuleFn<F> kTopsAndFinesses[] = {
    LowTrumpTowardPartnersEntry,
    TopOfFitUnderPartnersKing,
    TopOfFitWithQueenSecond,
    StartFinesseInFit,
    UnderAceAfterOpeningKing,
    TopUnderPartnersBrokenHonours,
    TopOfStrongDealtFit,
    QueenSecondTowardTwoSuitedPartner,
};

} // namespace

bool LongFitTopsAndFinesses(bool& Done, TLongFitFacts& f) { return FirstThatFires(kTopsAndFinesses, Done, f); }

} // namespace kestrix
