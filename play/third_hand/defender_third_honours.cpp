// A defender third to its partner's lead, the second stretch of its chain:
// an ace winning the trick (partner's or declarer's) with the signals from
// the king, the ace-jack over a played king and queen, declarer's ruff of
// partner's lead (over-ruff, hold off or discard) and the card that cannot
// beat declarer's.
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/signal_card.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"

namespace kestrix {

namespace {

using F = TDefThirdFacts;

using namespace def_third;
bool DeclarerRuffed(const F& f)
{
    return SuitContract && f.Trump != f.LedSuit && WinningCard.Suit == f.Trump && !PartnerWins(f);
}

void NoteTheSuit(const F& f)
{
    SuitToNote = f.LedSuit;
    NoteOwnSuitSlot();
}

bool Discard(bool& D, const F& f)
{
    if (ChooseDiscard()) {
        PlayChosenCard(D);
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

bool KingUnderPartnersAce(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe >= 6 || f.Trump == f.LedSuit || !PartnerWins(f) || WinningCard.Rank != kAce)
        return false;
    if (My(f.LedSuit, 1) != kKing || My(f.LedSuit, 2) == 0 || DumRank(f, f.LedSuit, 1) == 0 || OppOutOfSuitOf(f.LedSuit))
        return false;
    const bool reverse = IsConvOn("RevSignF");
    if (reverse) PlayLowInLedSuit(D);
    else ChooseSignalCard(D);
    if (!D) {
        if (!reverse && My(f.LedSuit, 2) != 0) CurCardIdx = 2;
    } else {
        NoteTheSuit(f);
    }
    D = true;
    return true;
}

// ---- An ace wins the trick ----

bool SwitchToHigherAce(bool& D, F& f)
{
    if (Prefs.Basic != 0 || SuitContract || My(f.LedSuit, 1) == 0 || f.PlayedByMe >= 5 || PartnerWins(f)) return false;
    if (!FindAceSuitToCash(f.LedSuit)) return false;
    // Strain letters rank clubs, diamonds, hearts, spades.
    const auto order = [](i32 s) { return s == kClubs ? 1 : s == kDiamonds ? 2 : s == kHearts ? 3 : 4; };
    if (order(ChosenSuit) <= order(f.LedSuit)) return false;
    DefCashAceOrReturnLead(D);
    AvoidSuit = f.LedSuit;
    PreferLowInLedSuit(D);
    return true;
}

bool ThreeSmallDealt(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (Dealt(s, 1) > kTen || Dealt(s, 3) == 0 || Dealt(s, 4) != 0 || My(s, 1) == 0) return false;
    FollowCardRules(D);
    return true;
}

bool KingUnderDeclarersAce(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe >= 6 || PartnerWins(f)) return false;
    if (!(f.TrumpsCounted || !SuitContract || !LhoShowedOutOfSuit())) return false;
    if (My(s, 1) != kKing || My(s, 2) == 0) return false;
    if (!IsConvOn("RevSignF") && My(s, 2) <= kJack) {
        ChooseSignalCard(D);
        if (!D) {
            CurCardIdx = 2;
            if (My(s, 2) < kSix) {
                D = true;
                f.EndAtOnce = true;
                return true;
            }
        }
    } else {
        PlayLowInLedSuit(D);
    }
    NoteTheSuit(f);
    D = true;
    return true;
}

bool SignalUnderPartnersAceAtTrickTwo(bool& D, F& f)
{
    if (f.PlayedByMe != 1 || Prefs.Advanced == 0 || ContractLevelChar() >= '6' || f.OppFirst.Strain == 't' || !PartnerWins(f))
        return false;
    if (!SuitContract || f.Trump == f.LedSuit || DumRank(f, f.LedSuit, 2) == 0) return false;
    if (OpeningLd.Leader != BidLetter || OpeningLd.Rank >= kSix || OpeningLd.Suit == f.LedSuit) return false;
    if (HasMasterCard() || Played(f.LedSuit, 1) != kAce || Dealt(f.Trump, 1) < kQueen || Dealt(f.LedSuit, 2) == 0)
        return false;
    if (IsConvOn("RevSignF")) PlayLowInLedSuit(D);
    else ChooseSignalCard(D);
    if (D) NoteTheSuit(f);
    D = true;
    return true;
}

bool AceWins(bool& D, F& f)
{
    if (WinningCard.Rank != kAce) return false;
    using Arm = bool (*)(bool&, F&);
    for (Arm arm : {SwitchToHigherAce, ThreeSmallDealt, KingUnderDeclarersAce, SignalUnderPartnersAceAtTrickTwo}) {
        CurSuit = f.LedSuit;
        if (arm(D, f)) return true;
    }
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool AceJackOverKingQueen(bool& D, F& f)
{
    if (WinningCard.Rank > kTen || PartnerWins(f) || My(f.LedSuit, 1) != kAce || My(f.LedSuit, 2) != kJack) return false;
    if (!IsRankPlayed(kKing) || !IsRankPlayed(kQueen)) return false;
    CurCardIdx = 2;
    D = true;
    SetWinningCard();
    return true;
}

bool PartnersQueenWinsAceHeld(bool& D, F& f)
{
    if (!PartnerWins(f) || !QueenWinsWithAceOut() || My(f.LedSuit, 1) != kAce) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapOverRuff(bool& D, F& f)
{
    const i32 t = f.Trump, w = WinningCard.Rank;
    if (!DeclarerRuffed(f) || w > kNine || My(t, 3) == 0 || w >= My(t, 2) || DumRank(f, t, 1) >= My(t, 2)) return false;
    if (My(t, 1) < kJack || My(f.LedSuit, 1) != 0) return false;
    // The discard search only has to find a card; its choice is not played.
    const bool canDiscard = ChooseDiscard();
    CurSuit = f.LedSuit;
    if (!canDiscard) return false;
    CurSuit = t;
    CurCardIdx = 2;
    const i32 n = BidSeatCurSuitLen();
    if (My(t, n) > w && (LhoOutOfTrumps() || DumRank(f, f.LedSuit, 1) != 0)) CurCardIdx = n;
    D = true;
    SetWinningCard();
    return true;
}

bool OverRuffByRuffRules(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!DeclarerRuffed(f) || Played(t, 1) > kTen || My(t, 1) < kJack || My(t, 1) <= WinningCard.Rank) return false;
    if (My(f.LedSuit, 1) != 0 || DumRank(f, f.LedSuit, 1) == 0) return false;
    CurSuit = f.LedSuit;
    ChooseRuffRules(D);
    return true;
}

bool SecondTrumpOverDummysAce(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!DeclarerRuffed(f) || Played(t, 1) > kTen) return false;
    if (My(t, 2) <= WinningCard.Rank || My(t, 2) <= DumRank(f, t, 2) || My(f.LedSuit, 1) != 0) return false;
    if (DumRank(f, t, 1) != kAce || My(t, 1) != kKing || DumRank(f, f.LedSuit, 1) != 0) return false;
    CurSuit = t;
    CurCardIdx = 2;
    D = true;
    SetWinningCard();
    return true;
}

bool KeepTrumpStopper(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!DeclarerRuffed(f) || Played(t, 1) > kTen || My(t, 1) < kJack || My(f.LedSuit, 1) != 0) return false;
    // The stopper is judged on the seat's hand as dealt.
    if (!HasStopper(t) && !(My(t, 1) == kJack && My(t, 4) != 0)) return false;
    return Discard(D, f);
}

bool KeepThreeGoodTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!DeclarerRuffed(f) || My(t, 3) == 0 || My(t, 2) < kEight || My(t, 1) < kJack || My(f.LedSuit, 1) != 0)
        return false;
    return Discard(D, f);
}

bool TouchingCardsThatCannotWin(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (PartnerWins(f) || LowWinnerFoundF || Played(s, 4) != 0 || My(s, 4) != 0) return false;
    if (My(s, 1) == 0 || My(s, 1) != My(s, 2) + 1 || My(s, 1) > kJack) return false;
    FollowCardRules(D);
    return true;
}

bool DiscardOverRuffAndUnblock(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || My(f.LedSuit, 1) != 0 || t == f.LedSuit || WinningCard.Suit != t) return false;
    if (!(My(t, 1) == kAce || (My(t, 1) >= kKing && My(t, 3) != 0))) return false;
    if (!Discard(D, f)) return false;
    const i32 p = PartnerSuitSlot();
    if (!IsSuit(p) || f.TrumpsCounted || DumRank(f, p, 1) != kKing || DumRank(f, p, DummySuitLenOf(p)) > kNine)
        return true;
    if (My(p, 3) != 0 || My(p, 1) == 0 || Played(p, 1) != 0 || HasMasterIn(p)) return true;
    CurSuit = p;
    CurCardIdx = 1;
    D = true;
    LeadPlan.DefSuit = p;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

bool CannotBeatDeclarer(bool& D, F& f)
{
    if (PartnerWins(f) || LowWinnerFoundF) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

} // namespace

bool DefThirdHonourRules(bool& Decided, TDefThirdFacts& f)
{
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {
        KingUnderPartnersAce, AceWins,          AceJackOverKingQueen, PartnersQueenWinsAceHeld,
        CheapOverRuff,        OverRuffByRuffRules, SecondTrumpOverDummysAce, KeepTrumpStopper,
        KeepThreeGoodTrumps,  TouchingCardsThatCannotWin, DiscardOverRuffAndUnblock, CannotBeatDeclarer,
    };
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
