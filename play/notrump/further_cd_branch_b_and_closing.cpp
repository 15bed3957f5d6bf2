// The declaring side's further card rules, last steps: the third stage's
// second branch (CurSeat leads a holding in the suit in view from the top:
// the ace over partner's weak cards, or a queen finesse) and the closing
// stage (continue in the suit in view, cash, or a last low-or-top card).
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/notrump/further_cd_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/king_jack_after_ace_played.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherCdFrame;

bool BelowLevel(WideChar lv) { return Auction.Contract.Level < lv; }
bool OwnUnmarkedWinIn(i32 s) { return WinnerMemo.Suit == s && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag; }
// Neither hand of the side holds the cards of PrevSuit the longest suit
// needs: partner holds one, a suit cashes outside it, or it is not the
// longest suit.
bool PrevSuitNoBar(const F& f)
{
    const i32 p = f.PrevSuit;
    return HoldsAtLeast(f.Partner, p, 1) || FindSuitToCash(p) != 0 || LongestSuit() != p;
}
// The cards of CurSuit the opponents do not hold, counted: played plus the
// side's.
i32 KnownOfCurSuit() { return PlayedCount(false) + SideSuitLen(); }

// ---- Branch B ----

enum class Out { Next, End, LastStep };

// Early, declarer's short K-x over partner's four: the top of CurSeat's own
// long K-second suit, as the plan.
Out TopOfOwnLongKingSecondSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.CardsPlayed >= 3 || !f.IsDecl || !BelowLevel('6') || DealtRankOf(c, 3) != 0) return Out::Next;
    if (OwnRank(c, 1) < kKing || RankOf(f.Partner, c, 1) < kKing || !HoldsAtLeast(f.Partner, c, 4) || !FindPartnerEntry(false)) return Out::Next;
    const i32 l = LongestSuit();
    if (DummyLongSuit() != CurSuit || !IsSuit(l) || !HoldsAtLeast(CurSeat, l, 6) || OwnRank(l, 2) != kKing) return Out::Next;
    ChosenSuit = l;
    ChooseTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return Out::End;
}

// A short dealt honour over partner's four, partner with an entry: the top
// of the suit in view, as the plan.
Out TopOverPartnersFourWithEntry(bool&, F& f)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) != 0 || OwnRank(c, 1) < kKing || RankOf(f.Partner, c, 1) < kKing || !HoldsAtLeast(f.Partner, c, 4)) return Out::Next;
    if (!FindPartnerEntry(false)) return Out::Next;
    ChosenCardIdx = 1;
    PlanSuits[0] = f.EntrySuit;
    PlanActiveF = true;
    return Out::LastStep;
}

// CurSeat's A-Q over partner's low cards.
Out AceQueenOverLowCards(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) != kAce || OwnRank(c, 2) != kQueen || RankOf(f.Partner, c, 1) > kNine) return Out::Next;
    const i32 os = OpeningLd.Suit;
    // At three notrump, the defenders' plan in the opening suit with the
    // king fallen: CurSeat's ten in it.
    if (ContractLevelIs('3') && f.CardsPlayed < 3 && IsSuit(os) && LeadPlan.DefSuit == os && LeadPlan.DefSeat == CurSeat &&
        !LeadPlan.DefMark && LhoLetter() == OpeningLd.Leader && OpeningLd.Rank <= kFive && PlayedRankOf(os, 2) == kKing &&
        PlayedAtLeast(os, 4) && HoldsAtLeast(f.Partner, os, 2) && RankOf(f.Partner, os, 1) == kJack && OwnRank(os, 1) == kTen) {
        ChosenCardIdx = 1;
        ChosenSuit = LeadPlan.DefSuit;
        return Out::End;
    }
    if (FindFinesseTowardPartner(false) && ChooseLowOrTopCd() != 0) return Out::End;
    const i32 p = f.PrevSuit;
    if (!SuitContract && TrickMargin > 0 && ChosenSuit == f.EntrySuit && OwnUnmarkedWinIn(ChosenSuit) &&
        !PlayedAtLeast(ChosenSuit, 8) && HasMasterIn(ChosenSuit) && CombinedSuitLenOf(ChosenSuit) >= 8 && IsSuit(p) &&
        !HoldsAtLeast(f.Partner, p, 1) && FindSuitToCash(p) == 0 && !PlayedAtLeast(p, 6) && LongestSuit() == p &&
        LongestSuitLen() >= 7 && HasMasterCard() && DecideHeldTop(Done))
        return Out::End;
    if (FindPartnerEntry(false) && ChooseLowestCd()) return Out::End;
    if (HoldsAtLeast(f.Partner, ChosenSuit, 2) && ChooseLowestCd()) return Out::End;
    if (DecideHeldTop(Done)) return Out::End;
    return Out::Next;
}

// Dummy's long suit set up to the queen and ten, the left-hand opponent out
// of it: low to partner's other entry.
Out LowToEntryBesideLongSuit(bool&, F& f)
{
    const i32 c = ChosenSuit;
    if (SuitContract || DealtRankOf(c, 6) == 0 || DealtRankOf(c, 2) != kJack) return Out::Next;
    if (PlayedRankOf(c, 1) < kKing || PlayedRankOf(c, 2) != kNine || PlayedRankOf(c, 3) != kEight) return Out::Next;
    if (HoldsAtLeast(f.Partner, c, 2) || !HoldsAtLeast(CurSeat, c, 4) || CombinedSuitLenOf(c) < 9 || !LhoOutOfChosenSuit()) return Out::Next;
    if (RankAccountedForInChosen(kQueen) || RankAccountedForInChosen(kTen)) return Out::Next;
    if (!FindPartnerEntry(true) || !ChooseLowestCd()) return Out::Next;
    return Out::End;
}

// After a low opening lead the right-hand opponent won with an honour
// under partner's: back into the opening suit from the top, no entry to
// partner.
Out BackIntoOpeningSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit, os = OpeningLd.Suit;
    if (!OwnUnmarkedWinIn(c) || !HasMasterIn(c) || LhoOutOfChosenSuit() || !IsSuit(os)) return Out::Next;
    if (LhoLetter() != OpeningLd.Leader || OpeningLd.Rank > kSeven || AllTricks.Winner[1] != RhoOf(CurSeat))
        return Out::Next;
    if (AllTricks.Tricks[1][3].Rank < kJack || AllTricks.Tricks[1][4].Rank < kJack || RankOf(f.Partner, os, 1) < kJack) return Out::Next;
    if (PlayedRankOf(os, 3) >= kJack || OwnRank(os, 2) >= RankOf(f.Partner, os, 1)) return Out::Next;
    if (FindSuitToCash(c) == 0 || FindPartnerEntry(false) || OwnRank(os, 1) == 0) return Out::Next;
    ChosenSuit = os;
    DecideHeldTop(Done);
    return Out::End;
}

// CurSeat's master in an eight-card suit it won the last trick in: low to
// partner's entry.
Out LowToEntryFromMasterSuit(bool&, F& f)
{
    const i32 c = ChosenSuit;
    if (TrickMargin <= 0 || c != f.EntrySuit || !OwnUnmarkedWinIn(c) || PlayedAtLeast(c, 8) || !HasMasterIn(c)) return Out::Next;
    if (CombinedSuitLenOf(c) < 8 || !FindPartnerEntry(false) || !PrevSuitNoBar(f) || !ChooseLowestCd()) return Out::Next;
    return Out::End;
}

// The opponents' last two cards under CurSeat's master: cash it.
Out CashOverLastTwo(bool& Done, F&)
{
    if (!HasMasterCard() || KnownOfCurSuit() <= 10 || !OwnUnmarkedWinIn(ChosenSuit)) return Out::Next;
    if (!DecideHeldTop(Done)) return Out::Next;
    return Out::LastStep;
}

// A side suit both hands are void in: low in the master suit, as the plan.
Out PlanLowBesideVoidSuit(bool&, F& f)
{
    const i32 c = ChosenSuit, e = f.EntrySuit;
    if (!HasMasterCard() || c != e || !OwnUnmarkedWinIn(c) || PlayedAtLeast(c, 8) || CombinedSuitLenOf(c) < 8) return Out::Next;
    if (!FindVoidSideSuit() || HoldsAtLeast(f.Partner, ChosenSuit, 1)) return Out::Next;
    if (PartnerLacksMasterOutside(ChosenSuit, true) || !HoldsAtLeast(f.Partner, ChosenSuit, 1)) return Out::Next;
    if (!PrevSuitNoBar(f) || !ChooseLowestCd()) return Out::Next;
    PlanSuits[0] = e;
    LeadPlan.DeclSuit = e;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    PlanActiveF = true;
    return Out::End;
}

using BRule = Out (*)(bool&, F&);
constexpr BRule kBranchB[] = {
    TopOfOwnLongKingSecondSuit, TopOverPartnersFourWithEntry, AceQueenOverLowCards, LowToEntryBesideLongSuit,
    BackIntoOpeningSuit,        LowToEntryFromMasterSuit,     CashOverLastTwo,      PlanLowBesideVoidSuit,
};

// Branch B; Done is set on every way out. True when the closing stage
// follows.
bool BranchB(bool& Done, F& f)
{
    CurSuit = ChosenSuit;
    const i32 branchSuit = ChosenSuit;
    Done = true;
    Out out = Out::Next;
    for (BRule rule : kBranchB) {
        out = rule(Done, f);
        if (out != Out::Next) break;
    }
    if (out == Out::End) return false;
    if (out == Out::Next) ChosenCardIdx = 2;
    // The card named is CurSeat's card of the suit in view; when that slot
    // is empty there (the branch's suit came from the queen finesse, or the
    // seat is short), the branch's own suit keeps it, and with neither the
    // card is left to the caller.
    if (OwnRank(f.EntrySuit, ChosenCardIdx) != 0)
        ChosenSuit = f.EntrySuit;
    else if (OwnRank(branchSuit, ChosenCardIdx) != 0)
        ChosenSuit = branchSuit;
    else
        Done = false;
    return true;
}

// ---- Closing stage ----

using CRule = bool (*)(bool&, F&);

// Early, a short suit missing only the ace: the top of touching honours
// well over partner's, else low.
bool ShortSuitAceOut(bool& Done, F& f)
{
    if (f.CardsPlayed >= 5 || !FindAceOnlyOutShortSuit() || PlayedAtLeast(ChosenSuit, 4)) return false;
    const i32 c = ChosenSuit;
    if (TopTwoTouch(CurSeat, c) && RankOf(f.Partner, c, 1) < OwnRank(c, 1) - 1)
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    return true;
}

// Partner's A-9 over CurSeat's J-x after a high card fell to a low one in
// the suit led last: low or top to partner.
bool LowOrTopToPartnersAceNine(bool& Done, F& f)
{
    const i32 e = f.EntrySuit, p = f.PrevSuit;
    if (RankOf(f.Partner, e, 1) != kAce || RankOf(f.Partner, e, 2) != kNine || !HoldsAtLeast(CurSeat, e, 2) || OwnRank(e, 1) != kJack) return false;
    if (PlayedRankOf(p, 2) > kEight || PlayedRankOf(p, 1) < kQueen || !IsSuit(CurSuit) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    LdToPartnerF = true;
    return true;
}

// A-x-J or better over partner's longer four: the third card.
bool ThirdCardUnderPartnersLength(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (OwnRank(e, 1) != kAce || OwnRank(e, 3) < kJack || PlayedRankOf(e, 1) >= kJack || !HoldsAtLeast(f.Partner, e, 4)) return false;
    if (!PartnerLongerInSuitOf(e)) return false;
    Done = true;
    ChosenSuit = e;
    ChosenCardIdx = 3;
    return true;
}

// The suit in view marked with the queen out, another marked suit missing
// the ten: the third card of that suit.
bool ThirdCardInMarkedSuit(bool& Done, F& f)
{
    if (TrickMargin <= 0 || !FindMarkedSuitOppsHoldRank(kQueen) || ChosenSuit != f.EntrySuit) return false;
    if (!FindMarkedSuitOppsHoldRank(kTen)) return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 4) < kSeven || RankOf(f.Partner, c, 2) < kSeven || PlayedAtLeast(c, 4) || !PartnerTopIsWinner(true)) return false;
    if (PartnerLongerInSuitOf(f.EntrySuit) || !ChooseLowestCd()) return false;
    Done = true;
    ChosenCardIdx = 3;
    return true;
}

// A marked suit with the queen out toward partner's winner: the card of
// the suit-lead rules.
bool TowardPartnersWinnerInMarkedSuit(bool& Done, F&)
{
    if (!FindMarkedSuitOppsHoldRank(kQueen) || PlayedAtLeast(ChosenSuit, 4) || !PartnerTopIsWinner(true)) return false;
    if (!ChooseLowestCd()) return false;
    LeadCdInSuitRules(Done);
    return true;
}

// A part score late, no entry to partner: the top of the last suit to cash.
bool CashLastSuitInPartScore(bool& Done, F& f)
{
    if (!BelowLevel('3') || f.CardsPlayed < 8 || FindPartnerEntry(false)) return false;
    const i32 x = FindSuitToCash(ChosenSuit);
    if (!IsSuit(x) || FindSuitToCash(x) != 0 || OwnRank(x, 1) == 0) return false;
    ChosenSuit = x;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool TopOfEntrySuit(bool& Done, F& f)
{
    ChosenSuit = f.EntrySuit;
    DecideHeldTop(Done);
    return true;
}

constexpr CRule kClosingA[] = {
    ShortSuitAceOut,           LowOrTopToPartnersAceNine,      ThirdCardUnderPartnersLength, ThirdCardInMarkedSuit,
    TowardPartnersWinnerInMarkedSuit, CashLastSuitInPartScore, TopOfEntrySuit,
};

bool LeadEntryTop(bool& Done, F& f)
{
    ChosenSuit = f.EntrySuit;
    return DecideHeldTop(Done);
}

// CurSeat's own unmarked plan in the suit in view: the top.
bool ContinueOwnPlan(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (e != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    return LeadEntryTop(Done, f);
}

// Five or more with the king second, the queen out, the jack and ten
// accounted for, a weak fresh short suit: the top, as CurSeat's plan.
bool TopOfLongKingSecondSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!HoldsAtLeast(CurSeat, s, 5) || OwnRank(s, 2) != kKing || RankAccountedFor(kQueen)) return false;
    if (!RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !HasWeakUnplayedShortSuit()) return false;
    if (!LeadEntryTop(Done, f)) return false;
    LeadPlan.DeclSuit = f.EntrySuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

// Two cards out, the ace fallen under CurSeat's K-J, the left-hand
// opponent out: low to partner's entry for the finesse.
bool LowToEntryForKingJack(bool& Done, F&)
{
    if (KnownOfCurSuit() != 11 || !KingJackAfterAcePlayed() || !LhoOutOfSuit() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool CashOverLastCard(bool& Done, F& f)
{
    if (KnownOfCurSuit() != 12 || !SideHasMasterCard()) return false;
    return LeadEntryTop(Done, f);
}

bool CashMasterForContract(bool& Done, F& f)
{
    if (!HasMasterCard() || PartnerTopIsWinner(false) || !HasWinnersForContract(0)) return false;
    return LeadEntryTop(Done, f);
}

// The king or ace fallen, CurSeat's master with the jack (or the ten over
// partner's ten) next, the queen out: low to partner's other entry.
bool LowToEntryAfterHonourFell(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (PlayedRankOf(s, 1) < kKing || !HasMasterCard()) return false;
    if (!(OwnRank(s, 2) == kJack || (OwnRank(s, 2) >= kTen && RankOf(f.Partner, s, 1) >= kTen)) || RankAccountedFor(kQueen)) return false;
    if (!FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

// Enough known cards, the master, no one out, nothing else to cash and no
// entry to partner: cash when the winners make the contract.
bool CashForContractNoEntry(bool& Done, F& f)
{
    if (PlayedCount(false) + BidSeatCurSuitLen() <= 10 || !HasMasterCard() || OppOutOfCurSuit()) return false;
    if (RankAccountedFor(kQueen) || FindSuitToCash(CurSuit) != 0 || FindPartnerEntry(false)) return false;
    if (!HasWinnersForContract(BidSeatCurSuitLen())) return false;
    return LeadEntryTop(Done, f);
}

// Trick 2, declarer's fresh top two winners, short of tricks and aces, the
// dummy's long suit elsewhere: the top, as declarer's plan.
bool PlanTopBesideDummysLongSuit(bool& Done, F& f)
{
    const i32 s = CurSuit, ls = DummyLongSuit();
    if (f.CardsPlayed != 1 || !BelowLevel('4') || PlayedAtLeast(s, 1) || !f.IsDecl || !HasMasterCard()) return false;
    if (!HasTwoTopWinners() || PartnerTopIsWinner(false) || HasWinnersForContract(0) || CountAces() >= 3) return false;
    if (FindPartnerEntry(false) || !IsSuit(ls) || ls == s || DummyStartSuitLenOf(ls) < 6) return false;
    if (!LeadEntryTop(Done, f)) return false;
    LeadPlan.DeclSuit = f.EntrySuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

// Late, four or more with the master, nothing else to cash and partner
// without a master outside: the top.
bool CashLongMasterLate(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (f.CardsPlayed < 6 || !HoldsAtLeast(CurSeat, e, 4) || !HasMasterCard() || FindSuitToCash(e) != 0) return false;
    if (!PartnerLacksMasterOutside(e, false)) return false;
    return LeadEntryTop(Done, f);
}

// Trick 4 at three notrump, both hands' K-9 or better in a fresh suit with
// the queen and ten out, nine tricks there: the top, as the plan.
bool PlanTopForNineTricks(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (f.CardsPlayed != 3 || !f.IsDecl || !ContractLevelIs('3') || PlayedAtLeast(s, 1)) return false;
    if (OwnRank(s, 1) < kKing || RankOf(f.Partner, s, 1) < kKing || OwnRank(s, 2) < kNine || RankOf(f.Partner, s, 2) < kNine) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kTen) || !MakesContractWith(9)) return false;
    if (!FindVoidSideSuit() || !PlayedAtLeast(ChosenSuit, 11) || ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return true;
}

// Late at three notrump with a margin: the top of the side's singleton
// suit where partner holds two top winners and four cards.
bool TopOfSingletonToPartnersWinners(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (f.CardsPlayed < 6 || TrickMargin <= 0 || !ContractLevelIs('3') || e != CurSuit || !FindSideSingleton()) return false;
    const i32 g = ChosenSuit, x = FindSuitToCash(e);
    if (!IsSuit(x) || x == g || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    if (!HoldsAtLeast(f.Partner, ChosenSuit, 4) || CombinedChosenSuitLen() < 7) return false;
    return DecideHeldTop(Done);
}

bool LastLowOrTop(bool& Done, F&)
{
    if (IsSuit(CurSuit) && ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

constexpr CRule kClosingB[] = {
    ContinueOwnPlan,           TopOfLongKingSecondSuit,    LowToEntryForKingJack,      CashOverLastCard,
    CashMasterForContract,     LowToEntryAfterHonourFell,  CashForContractNoEntry,     PlanTopBesideDummysLongSuit,
    CashLongMasterLate,        PlanTopForNineTricks,       TopOfSingletonToPartnersWinners, LastLowOrTop,
};

void Closing(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (Done || OwnRank(e, 1) <= RankOf(f.Partner, e, 1) || PartnerLongerInSuitOf(e)) {
        for (CRule rule : kClosingA) {
            if (Done) return;
            if (rule(Done, f)) return;
        }
        return;
    }
    CurSuit = e;
    for (CRule rule : kClosingB)
        if (rule(Done, f)) return;
}

} // namespace

void FurtherCdBranchBAndClosing(bool& Done, TFurtherCdFrame& f, bool branchA)
{
    if (!IsSuit(f.EntrySuit)) return;
    if (!branchA && !BranchB(Done, f)) return;
    Closing(Done, f);
}

} // namespace kestrix
