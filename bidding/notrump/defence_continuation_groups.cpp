// The continuation groups of the Brozel, DONT, transfer and Cappelletti
// defences to an opposing 1NT.
#include "bidding/notrump/defence_continuation.h"

#include "bidding/notrump/defence_suit_pickers.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/four_card_suit_of_54.h"
#include "bidding/responses/entries.h"
#include "bidding/common/next_suit_above_contract.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix::nt_continuation {

namespace {

bool OppsBidAgain()
{
    TCallRec second;
    OppSecondBid(second);
    return second.By != ' ' && second.By != 0;
}
bool TransferPending() { return TransferPendingF && !TransferDoneF; }
// A passed hand with little for partner's suit opposite a passed LHO.
bool PassedAndWeakFor(i32 len) { return IsPassedHand() && len < 4 && HCP < 10 && LhoIsPassedHand(); }
// The long suit is higher than the contract's strain, or the contract is at
// the two level in a strain above it.
bool LongSuitAboveContract(const Frame& f)
{
    return f.LongL > ContractStrain() || (ContractLevel() == 2 && ContractStrain() > f.LongL);
}
// The first suit (spades, hearts, clubs, diamonds) other than `skipA` and
// `skipB` holding `len`+ cards, trying four cards, then three, two and one.
WideChar FirstSuitByLength(WideChar skipA, WideChar skipB)
{
    for (i32 len = 4; len >= 1; --len)
        for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
            const WideChar letter = SuitToLetter(s);
            if (letter != skipA && letter != skipB && HandSuitLen(s) >= len) return letter;
        }
    return 'b';
}
// The first void of the hand (spades, hearts, clubs, diamonds), else its
// first singleton; 'b' when it has neither.
WideChar FirstShortSuit()
{
    for (i32 len = 0; len <= 1; ++len)
        for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
            if (HandSuitLen(s) == len) return SuitToLetter(s);
    return 'b';
}
WideChar TransferShownLetter()
{
    const i32 s = OppTransferSuit();
    return IsSuit(s) ? SuitToLetter(s) : 'b';
}
// The strain ranks below the suit the opponents' transfer showed.
bool BelowTransferSuit(WideChar s)
{
    const WideChar shown = TransferShownLetter();
    return shown != 'b' && s < shown;
}

// The partner's-suit answer of ResponderFirstCall, adjusted for the
// opponents' transfer and their suit. Returns false with NoCall set when
// there is no call to make.
bool AdjustForTheirSuits(Frame& f, WideChar& s)
{
    if (!ContractDoubledOrRedoubled() && (TransferPendingF || TransferDoneF) && s == TransferShownLetter()) {
        s = OtherUnbidFourCardSuit();
        if (s == 'b' || BelowTransferSuit(s)) return false;
        return true;
    }
    if (s == f.OppSuit) {
        s = OtherUnbidFourCardSuit();
        if (s == 'b') return false;
        if (!ContractDoubledOrRedoubled() && BelowTransferSuit(s)) return false;
    }
    return true;
}

// ---- Brozel ----

void BrozelAfterTheirRedoubleOrDouble(Frame& f)
{
    Auction.NewLevel = '1';
    const i32 opp = IsSuitStrain(f.OppSuit) ? LetterToSuit(f.OppSuit) : 0;
    TCallRec second;
    OppSecondBid(second);
    WideChar s = 'b';
    if (opp && TotalPts >= 10 && HandSuitLen(opp) >= 4 && HandRank(opp, 2) >= kJack) return SetNoCall(f);
    if (f.Long == kClubs && RankAt(kClubs, 1) >= kJack && second.By == 'Z') return SetNoCall(f);
    if (ContractRedoubled() && HCP >= 7 && (f.Long == kSpades || f.Long == kHearts || f.Long == kDiamonds) && f.LongLen >= 6 &&
        RankAt(f.Long, 2) >= kJack) {
        s = f.LongL;
    } else if (ContractRedoubled() && HCP < 12) {
        return SetNoCall(f);
    } else if (TotalPts < 12 || f.LongLen < 5) {
        if (HCP >= 12 && OppsBidAgain()) {
            s = 'c';
        } else if (f.Long == 0 || f.Long == kClubs || PartnerPenaltyDoubled()) {
            if (OppsBidAgain() || PartnerPenaltyDoubled()) return SetNoCall(f);
            s = 'c';
        } else {
            SetSideCallFlag();
            s = 'c';
        }
    } else {
        s = 't';
    }
    StandardFinish(f, s);
}

void BrozelAfterPartnersThreeLevel(Frame& f)
{
    if (f.LongLen >= 4 && f.LongL != f.Last.Strain && !TransferPendingF) return StandardFinish(f, f.LongL);
    if (TransferDoneF) return SetNoCall(f);
    bool done = false;
    WideChar s = *f.Strain;
    ResponderFirstCall(done, s);
    if (!done) {
        if (PartnerHoldsContract() && SuitOfCallOrNone(f.Last) == f.Long && f.Long != 0) {
            const WideChar found = FirstSuitByLength(f.Last.Strain, f.OppSuit);
            if (found != 'b') return StandardFinish(f, found);
        }
        return SetNoCall(f);
    }
    if (!ContractDoubledOrRedoubled() && (TransferPendingF || TransferDoneF) && s == TransferShownLetter()) {
        s = OtherUnbidFourCardSuit();
        if (s == 'b' || BelowTransferSuit(s)) return SetNoCall(f);
    } else if (s == f.OppSuit) {
        s = OtherUnbidFourCardSuit();
        if (s == 'b' || (!ContractDoubledOrRedoubled() && BelowTransferSuit(s))) return SetNoCall(f);
    } else if (ContractDoubledOrRedoubled() && s == f.Last.Strain) {
        if (f.Long != 0 && f.LongL != f.Last.Strain) {
            s = f.LongL;
        } else if (f.Long != 0) {
            for (i32 suit : {kSpades, kHearts, kClubs, kDiamonds}) {
                if (suit == f.Long) continue;
                const i32 len = HandSuitLen(suit), top = RankAt(suit, 1);
                if ((len >= 4 && top == kAce) || (len >= 3 && top == kKing) || (len >= 2 && top == kQueen) ||
                    (len >= 1 && top == kJack))
                    s = SuitToLetter(suit);
            }
            if (s == ContractStrain()) s = NextSuitAboveContract();
        }
    } else if (!PartnerHoldsContract() || (TransferPending() && f.LongLen < 7)) {
        return SetNoCall(f);
    }
    if (!NamesABidStrain(s)) return SetNoCall(f);
    StandardFinish(f, s);
}

// Partner's two-level Brozel call answered: the strain, or 'b' to go on.
WideChar BrozelAnswerToPartnersTwo(const Frame& f)
{
    if (!PartnerHoldsContract() || f.Last.Level != '2') return 'b';
    switch (f.Last.Strain) {
    case 'c':
        if (ClubLen > HeartLen + 1 && HeartLen < 4) return 'c';
        if (HeartLen >= 5) Auction.NewLevel = '4';
        return 'h';
    case 'd':
        if (HeartLen < DiamondLen && HeartLen < 4) return 'd';
        if (HeartLen >= 5) Auction.NewLevel = '4';
        return 'h';
    case 'h':
        if (PassedAndWeakFor(HeartLen)) return 'b';
        if (HeartLen < SpadeLen && HeartLen < 4) {
            if (SpadeLen >= 4 && RankAt(kSpades, 2) >= kJack && HCP >= 20) Auction.NewLevel = '4';
            return 's';
        }
        if (HeartLen >= 5 || (HeartLen >= 4 && RankAt(kHearts, 2) >= kJack && HCP >= 20)) Auction.NewLevel = '4';
        return 'h';
    case 's':
        if (PassedAndWeakFor(SpadeLen)) return 'b';
        if (SpadeLen < 4 && (SpadeLen < ClubLen || SpadeLen < DiamondLen)) {
            if (HCP >= 10) return DiamondLen < ClubLen ? 'c' : 'd';
            if (f.LongLen >= 7 && f.Quality >= 2 && LongSuitAboveContract(f)) return f.LongL;
            return '0';  // no call
        }
        if (SpadeLen >= 5) Auction.NewLevel = '4';
        return 's';
    case 't':
        if (IsPassedHand() && ClubLen < 4 && DiamondLen < 4 && HCP < 10 && LhoIsPassedHand()) return 'b';
        return DiamondLen < ClubLen ? 'c' : 'd';
    default: return 'b';
    }
}

// Their suit raised over partner's two-level call: game or five in ours.
WideChar BrozelOverTheirRaise(WideChar lastStrain, WideChar other)
{
    const i32 lastLen = LengthOfStrain(lastStrain);
    Auction.NewLevel = '4';
    WideChar s = 'b';
    if (lastStrain == 'h') s = HeartLen < SpadeLen && HeartLen < 4 ? 's' : 'h';
    else s = HeartLen < lastLen && HeartLen < 4 ? lastStrain : other;
    if (LengthOfStrain(s) >= 5 || Prefs.Advanced) Auction.NewLevel = '5';
    return s;
}

void BrozelOtherAuctions(Frame& f)
{
    WideChar s = 'b';
    if (f.LongLen >= 6 && ContractLevel() < 3 && f.LongL != f.Last.Strain && IsMajorSuit(f.Long) && f.Quality + f.LongLen >= 10)
        return StandardFinish(f, f.LongL);
    s = BrozelAnswerToPartnersTwo(f);
    if (s == '0') return SetNoCall(f);
    if (s != 'b') return StandardFinish(f, s);
    if (LongMajorJumpLevel()) return StandardFinish(f, f.LongL);
    const bool twoNT = Auction.Contract.Level == '2' && ContractStrain() == 't';
    if ((!IsEnemyConvOn("LebensohlF") || !twoNT) && ContractLevel() < 3 && !ContractDoubledOrRedoubled()) {
        s = CheapMajorAnswer(f);
        if (*f.NoCall) return;
        if (s != 'b' && s != f.OppSuit) return StandardFinish(f, s);
    }
    const bool notOurs = !PartnerHoldsContract() && Auction.Contract.By != BidLetter;
    if (SideOvercaller() == PartnerLetter() && f.Last.By == 'D' && !PartnerHoldsContract() && ContractLevel() < 3 && ContractStrain() != 't' &&
        f.LongLen >= 6 && IsMajorSuit(f.Long) && RankAt(f.Long, 1) >= kQueen && EnemyRangeIs12To14()) {
        Auction.NewLevel = '1';
        return StandardFinish(f, f.LongL);
    }
    if (f.First.Strain == 'c' && f.Last.By == 'D' && ContractLevel() < 3 && TotalPts >= 10 && f.LongLen >= 7 &&
        f.Quality + f.LongLen >= 10 && EnemyRangeIs12To14() && SideAgreedSuit() == 'b' && notOurs && !ContractRedoubled())
        return StandardFinish(f, f.LongL);
    if (f.Last.By == 'D' && ContractLevel() < 3 && !ContractDoubledOrRedoubled() && notOurs) {
        if ((ContractStrain() == 's' && RankAt(kSpades, 4) >= kTen) ||
            (!ContractRedoubled() && (HCP >= 10 || (IsPassedHand() && OppsBidAgain()))) || HCP < 6)
            return SetNoCall(f);
        Auction.NewLevel = '1';
        if (HCP >= 13) return StandardFinish(f, 't');
        if ((!OppUsedStayman() || f.LongL < 'h') && !TransferPendingF) return StandardFinish(f, 'c');
        return SetNoCall(f);
    }
    if (f.Last.Level == '3' && !PartnerHoldsContract() && ContractStrain() < f.LongL && !ContractDoubledOrRedoubled() && f.LongLen >= 1 &&
        f.LongL != f.OppSuit) {
        Auction.NewLevel = '1';
        if (f.LongL != f.Last.Strain) return StandardFinish(f, f.LongL);
        const WideChar second = SecondSuitChar();
        if (IsSuitStrain(second) && second != f.Last.Strain && second != f.OppSuit) return StandardFinish(f, second);
        const WideChar four = FourCardSuitOf54();
        if (IsSuitStrain(four) && four != f.Last.Strain && four != f.OppSuit) return StandardFinish(f, four);
        return SetNoCall(f);
    }
    const bool theirRaise = !PartnerHoldsContract() && !ContractDoubledOrRedoubled() && f.Last.Level == '2' && ContractStrain() == f.Last.Strain;
    if (theirRaise && f.Last.Strain == 'd' && (HeartLen >= 4 || f.LastLen >= 4))
        return StandardFinish(f, BrozelOverTheirRaise('d', 'h'));
    if (theirRaise && f.Last.Strain == 'c' && (HeartLen >= 4 || f.LastLen >= 4))
        return StandardFinish(f, BrozelOverTheirRaise('c', 'h'));
    if (theirRaise && f.Last.Strain == 'h' && (HeartLen >= 4 || f.LastLen >= 4))
        return StandardFinish(f, BrozelOverTheirRaise('h', 'h'));
    if (f.Last.Level == '2' && !PartnerHoldsContract() && !ContractDoubledOrRedoubled() && f.LongLen >= 7 && f.Quality + f.LongLen >= 10) {
        Auction.NewLevel = '1';
        return StandardFinish(f, f.LongL);
    }
    SetNoCall(f);
}

} // namespace

void BrozelGroup(Frame& f)
{
    if (f.Last.Level < '3' && f.Last.By == 'D' && ContractDoubledOrRedoubled()) return BrozelAfterTheirRedoubleOrDouble(f);
    if ((f.Last.Level == '3' && PartnerHoldsContract()) || (ContractDoubledOrRedoubled() && OppPenaltyDoubled()))
        return BrozelAfterPartnersThreeLevel(f);
    BrozelOtherAuctions(f);
}

// ---- DONT ----

namespace {

// The DONT finish: over a redoubled contract the routine makes no call.
void DONTFinish(Frame& f, WideChar s)
{
    if (ContractRedoubled()) return;
    StandardFinish(f, s);
}

// The redouble that asks partner to pick a major.
void Redouble()
{
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

// The DONT advancer's answer with fewer than three cards in partner's suit;
// `next` is the strain above it. Returns 'b' when it made the call or set
// NoCall.
WideChar DONTRelayAnswer(Frame& f, WideChar next)
{
    if (ContractDoubledOrRedoubled() && f.LastLen < 3 && f.LongLen < 7) {
        if (SpadeLen >= 3 && HeartLen >= 3) Redouble();
        else SetNoCall(f);
        return 'b';
    }
    if (f.LongLen >= 7 && IsMajorSuit(f.Long) && (next == 'd' || next == 'h') && f.Quality + f.LongLen >= 10) {
        if (f.LongLen >= 8 && EnemyRangeIs12To14()) {
            Auction.NewLevel = '4';
        } else if (f.Quality + f.LongLen >= 11 && ContractLevel() == 2) {
            Auction.NewLevel = '3';
            MarkJumpShift(f.LongL);
        }
        return f.LongL;
    }
    if (next == 'h' && SpadeLen >= 4 && RankAt(kSpades, 2) >= kJack && HCP >= 20) {
        Auction.NewLevel = '4';
        return 's';
    }
    SetSideCallFlag();
    return next;
}

void DONTAfterTheirDouble(Frame& f)
{
    WideChar s = 'c';
    if (f.LongLen >= 7 && RankAt(f.Long, 1) >= kJack && HasVoid()) s = f.LongL;
    else if (f.LongLen >= 5 && IsMajorSuit(f.Long) && EnemyRangeIs12To14() && IsConvOn("MajOnly")) s = f.LongL;
    else SetSideCallFlag();
    if (ContractRedoubled() && HCP < 8 && !EnemyRangeIs12To14()) {
        SetNoCall(f);
        *f.Strain = 'b';
        ClearSideCallFlag();
        return;
    }
    StandardFinish(f, s);
}

void DONTRules(Frame& f)
{
    if (f.Last.Level < '3' && f.Last.By == 'D' && ContractDoubledOrRedoubled()) return DONTAfterTheirDouble(f);
    const bool partnersOrDoubled = PartnerHoldsContract() || ContractDoubledOrRedoubled();
    WideChar s = 'b';
    if (IsLast(f, '2', 'c') && partnersOrDoubled) {
        if (f.LastLen < 3) s = DONTRelayAnswer(f, 'd');
        else if (f.LastLen == 3) return SetNoCall(f);
        else {
            s = 'c';
            SetSideAgreedSuit(s);
        }
    } else if (IsLast(f, '2', 'd') && partnersOrDoubled) {
        if (f.LastLen < 3) s = DONTRelayAnswer(f, 'h');
        else if (f.LastLen < 4) return SetNoCall(f);
        else {
            s = 'd';
            SetSideAgreedSuit(s);
        }
    } else if (IsLast(f, '2', 'h') && partnersOrDoubled) {
        if (f.LastLen < 3) {
            s = DONTRelayAnswer(f, 's');
        } else if (SpadeLen < HeartLen) {
            s = 'h';
            if (HeartLen >= 5 || AdjPts >= 15) Auction.NewLevel = '4';
        } else {
            s = 's';
            if (SpadeLen >= 5 && AdjPts >= 15) Auction.NewLevel = '4';
        }
    } else if (f.Last.Level == '2' && (f.Last.Strain == 'h' || f.Last.Strain == 's' || f.Last.Strain == 't') &&
               PartnerHoldsContract() && f.LastLen >= 4 && AdjPts >= 13 && EnemyRangeIs12To14() && !OppsBidAgain()) {
        Auction.NewLevel = '4';
        s = f.Last.Strain == 's' ? 's' : 'h';
        MarkSideJumpBid();
    } else if (IsLast(f, '2', 's') && PartnerHoldsContract() && SpadeLen >= 4 && AdjPts >= 20 && EnemyRangeIs12To14()) {
        Auction.NewLevel = '4';
        s = 's';
    } else if (IsLast(f, '2', 's') && PartnerHoldsContract() && !PassedAndWeakFor(HeartLen)) {
        Advance(f, false);
        return;
    } else if (LongMajorJumpLevel()) {
        s = f.LongL;
    } else if (f.Last.By == 'D' && ContractLevel() < 3 && TotalPts >= 10 && f.LongLen >= 7 && f.Quality + f.LongLen >= 10 &&
               EnemyRangeIs12To14() && SideAgreedSuit() == 'b' && !PartnerHoldsContract() && !ContractRedoubled() &&
               Auction.Contract.By != BidLetter) {
        s = f.LongL;
    } else if (f.Last.Level == '2' && IsMinorStrain(f.Last.Strain) && f.Last.By != 'D' && ContractLevel() < 3 && !PartnerHoldsContract() &&
               !ContractDoubledOrRedoubled() && (f.LastLen >= 4 || (f.LastLen == 3 && RankAt(SuitOfCallOrNone(f.Last), 2) >= kJack)) && AdjPts >= 16) {
        s = f.Last.Strain;
        SetSideAgreedSuit(s);
    } else {
        return SetNoCall(f);
    }
    if (s == 'b') return;  // the relay answer made the call or asked for none
    DONTFinish(f, s);
}

// ---- Transfers over 1NT ----

void TransferRules(Frame& f)
{
    const bool partnersOrDoubled = PartnerHoldsContract() || ContractDoubledOrRedoubled();
    WideChar s = 'b';
    const WideChar shown = TransferShownLetter();
    if (f.Last.Level == '2' && f.OppSuit == f.Last.Strain && ContractLevel() == 3 && !PartnerHoldsContract() && !ContractDoubledOrRedoubled() &&
        shown != 'b' && LengthOfStrain(shown) >= 4 && AdjPts >= 9) {
        s = shown;
    } else if (f.Last.Level == '3' && f.Last.Strain < 'h' && PartnerHoldsContract()) {
        if (TransferDoneF) return SetNoCall(f);
        bool done = false;
        s = *f.Strain;
        ResponderFirstCall(done, s);
        if (!done) {
            // When the search finds nothing the strain stays as it was.
            if (SuitOfCallOrNone(f.Last) == f.Long && f.Long != 0) {
                const WideChar found = FirstSuitByLength(f.Last.Strain, f.OppSuit);
                if (found != 'b') s = found;
            } else {
                return SetNoCall(f);
            }
        } else if (!AdjustForTheirSuits(f, s)) {
            return SetNoCall(f);
        }
        if (!NamesABidStrain(s)) return SetNoCall(f);
    } else if (f.Last.Strain == 'c' && partnersOrDoubled) {
        s = 'd';
    } else if (IsLast(f, '2', 'd') && partnersOrDoubled) {
        s = 'h';
    } else if (IsLast(f, '2', 'h') && partnersOrDoubled) {
        s = 's';
    } else if (f.Last.Strain == 's' && partnersOrDoubled) {
        s = 'c';
    } else {
        return SetNoCall(f);
    }
    if (PartnerHoldsContract() && ((f.Last.Strain == 'd' && HeartLen >= 5) || (f.Last.Strain == 'h' && SpadeLen >= 5)))
        Auction.NewLevel = '4';
    StandardFinish(f, s);
}

} // namespace

void DONTOrTransferGroup(Frame& f)
{
    if (IsConvOn("D_O_N_TF")) return DONTRules(f);
    if (IsConvOn("Transf_overF")) return TransferRules(f);
}

// ---- Cappelletti ----

namespace {

bool GoodMajor(i32 suit)
{
    const i32 len = HandSuitLen(suit), top = RankAt(suit, 1);
    return (len >= 5 && top >= kQueen && RankAt(suit, 2) >= kTen) || (len >= 6 && top >= kQueen);
}

// Partner's 2C (a one-suiter) answered. Returns the strain, or 'b' when the
// call was made here (a redouble) or NoCall was set.
WideChar CappellettiAfterTwoClubs(Frame& f)
{
    if (ContractDoubledOrRedoubled()) {
        if (HCP >= 7 && FirstShortSuit() == f.OppSuit && f.OppSuit != ' ') {
            Redouble();
            return 'b';
        }
        if (f.Long == 0 || f.Long == kClubs) {
            SetNoCall(f);
            return 'b';
        }
        Auction.NewLevel = '1';
        return f.LongL;
    }
    if (HCP >= 11 && !HasVoid() && !HasSingleton() && CountStoppedSuits(true) == 4) return 't';
    if (GoodMajor(kSpades) || GoodMajor(kHearts)) {
        if (LongMajorJumpLevel()) return f.LongL;
        return SpadeLen < 5 ? 'h' : 's';
    }
    if (OpponentsHoldUndoubled() &&
        (HCP < 6 || (ClubLen < 6 && f.LongL == 'c' && StopsOppSuit(true)) || TransferPending())) {
        SetNoCall(f);
        return 'b';
    }
    const bool majorTwoSuiter = (SpadeLen >= 5 && RankAt(kSpades, 1) == kAce && HeartLen >= 3) ||
                                (HeartLen >= 5 && RankAt(kHearts, 1) == kAce && SpadeLen >= 3);
    if (PartnerHoldsContract() && !TransferPending() && majorTwoSuiter && (HasVoid() || HasSingleton()) && AdjPts >= 10)
        return SpadeLen < 5 ? 'h' : 's';
    if (ContractStrain() == 'd') {
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    return 'd';
}

WideChar CappellettiAfterTwoDiamonds(Frame& f)
{
    const bool goodDiamonds = DiamondLen >= 6 && RankAt(kDiamonds, 1) >= kQueen && RankAt(kDiamonds, 2) >= kTen;
    const bool theirMajor = (ContractStrain() == 'h' || ContractStrain() == 's') && OpponentsHoldUndoubled();
    if ((goodDiamonds && ClubLen <= 4) || theirMajor) {
        SetNoCall(f);
        return 'b';
    }
    if (ClubLen >= 6 && RankAt(kClubs, 1) >= kQueen && RankAt(kClubs, 2) >= kTen && DiamondLen <= 4) return 'c';
    if (ClubLen >= 5 && DiamondLen >= 5) return 't';
    if (PartnerHoldsContract() || ContractStrain() != 't') return (HeartLen == 4 && SpadeLen == 4) || HeartLen > SpadeLen ? 'h' : 's';
    SetNoCall(f);
    return 'b';
}

WideChar CappellettiOtherCalls(Frame& f)
{
    const WideChar shortSuit = FirstShortSuit();
    if (f.Last.Strain < 'h' && f.LastLen >= 2 && f.Last.Level == '3' && ContractLevel() < 5 && !PartnerHoldsContract() &&
        (f.LastLen >= 4 || AdjPts >= 15)) {
        SetSideAgreedSuit(f.Last.Strain);
        if (f.LastLen >= 3 && AdjPts >= 17 && !IsSideVul()) Auction.NewLevel = '5';
        return f.Last.Strain;
    }
    const bool topLong = f.LongLen >= 5 && RankAt(f.Long, 1) >= kJack;
    const WideChar equalAbove = EqualLongSuitAboveOpp();
    if (f.Last.By == 'D' && HCP >= 7 && f.OppSuit != ' ' && (topLong || equalAbove != 'b') && shortSuit == f.OppSuit &&
        EnemyRangeIs12To14())
        return topLong ? f.LongL : equalAbove;
    if (SideOvercaller() == PartnerLetter() && f.Last.By == 'D' && !PartnerHoldsContract() && ContractLevel() < 3 &&
        ContractStrain() != 't' && f.LongLen >= 6 && IsMajorSuit(f.Long) && RankAt(f.Long, 1) >= kQueen && EnemyRangeIs12To14()) {
        Auction.NewLevel = '1';
        return f.LongL;
    }
    if (IsLast(f, '2', 'd') && ContractLevel() == 3 && !PartnerHoldsContract() && Auction.Contract.By != BidLetter && !ContractDoubledOrRedoubled() &&
        ContractStrain() != 't' && (SpadeLen == 4 || HeartLen == 4) && AdjPts >= 14 && IsMinorStrain(f.OppSuit) &&
        LengthOfStrain(f.OppSuit) <= 1) {
        Auction.NewLevel = '1';
        return HeartLen < 4 ? 's' : 'h';
    }
    if (f.Last.By == 'D' && HCP >= 5 && f.OppSuit != ' ' && topLong && f.LongL > f.OppSuit && shortSuit == f.OppSuit &&
        EnemyRangeIs12To14()) {
        Auction.NewLevel = '1';
        return f.LongL;
    }
    if (f.Last.By == 'D' && f.LongLen >= 8 && f.Quality + f.LongLen >= 10 && EnemyRangeIs12To14()) {
        Auction.NewLevel = f.Quality + f.LongLen < 11 || IsMajorSuit(f.Long) ? '4' : '5';
        return f.LongL;
    }
    if (f.Last.By == 'D' && HCP >= 8 && f.OppSuit == ' ' && IsBalanced() && EnemyRangeIs12To14() && CountStoppedSuits(true) >= 3) {
        Auction.NewLevel = '1';
        return 't';
    }
    SetNoCall(f);
    return 'b';
}

WideChar CappellettiAfterMajor(Frame& f)
{
    const i32 lastSuit = SuitOfCallOrNone(f.Last);
    WideChar s = 'b';
    if ((AdjPts >= 19 && f.LastLen >= 5) || (AdjPts >= 20 && f.LastLen >= 4 && RankAt(lastSuit, 2) >= kJack)) {
        Auction.NewLevel = '4';
        SetSideAgreedSuit(f.Last.Strain);
        MarkSideJumpBid();
        s = f.Last.Strain;
    } else if (AdjPts >= 11 && f.LastLen >= 3) {
        s = 't';
    } else if (PartnerHoldsContract() && AdjPts < 10 && SpadeLen < 5 && !EnemyRangeIs12To14()) {
        SetNoCall(f);
        return 'b';
    } else if (AdjPts >= 7 && AdjPts <= 10 && f.Last.Strain == 's' && SpadeLen >= 3) {
        s = 's';
        SetSideAgreedSuit(s);
    } else if (AdjPts < 8 && IsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand()) {
        SetNoCall(f);
        return 'b';
    } else if (AdjPts >= 7 && AdjPts <= 10 && f.Last.Strain == 'h' && HeartLen >= 3) {
        s = 'h';
    } else if (f.LongLen >= 6 && IsMinorSuit(f.Long) && !(f.LongLen == 6 && f.LastLen >= 2 && RankAt(lastSuit, 1) >= kQueen)) {
        s = f.LongL;
    } else if (f.LongLen >= 6 && IsMajorSuit(f.Long) && f.LongL != f.Last.Strain && ContractLevel() < 3) {
        const bool rescue = OppPenaltyDoubled() && ContractDoubledOrRedoubled() && f.LastLen < 2 && ContractStrain() < f.LongL &&
                            f.Quality + f.LongLen >= 8;
        if (f.Quality + f.LongLen >= 10 || rescue) s = f.LongL;
        const WideChar equal = TopOfEqualLongSuits();
        if (f.LastLen < 2 && HCP >= 12 && equal != '0' && equal > f.Last.Strain &&
            RankAt(LetterToSuit(equal), 2) >= kJack)
            s = equal;
    }
    if (s != 'b' && !PartnerHoldsContract() && s <= ContractStrain() &&
        !(f.LongLen >= 7 && ContractLevel() == 2 && s == f.LongL && (f.Quality + f.LongLen >= 11 || ContractDoubledOrRedoubled()))) {
        SetNoCall(f);
        return 'b';
    }
    return s;
}

void CappellettiFinish(Frame& f, WideChar s)
{
    if (*f.NoCall) return;
    if (s != 'b') return StandardFinish(f, s);
    if (f.Last.Strain > 'c' && f.LongLen >= 7 && f.Quality >= 2 && LongSuitAboveContract(f)) return MakeOnce(f, f.LongL);
    if (ContractLevel() == 2 && f.LongLen >= 5 && IsMinorSuit(f.Long)) return StandardFinish(f, f.LongL);
    SetNoCall(f);
}

} // namespace

void CappellettiGroup(Frame& f)
{
    const i32 callsBefore = RecordedCallCount();
    const bool lastPass = f.Last.Level == '0' && f.Last.Strain == 'b';
    if (lastPass && f.First.By == BidLetter && (f.First.Strain == 'c' || f.First.Strain == 'd')) {
        if (LengthOfStrain(f.First.Strain) < 5) return SetNoCall(f);
        Auction.NewLevel = '5';
        return StandardFinish(f, f.First.Strain);
    }
    WideChar s = 'b';
    const bool twoLevelContract = ContractLevel() == 2;
    const bool hasFourMajor = SpadeLen == 4 || HeartLen == 4;
    if (IsLast(f, '2', 'c') && twoLevelContract) {
        s = CappellettiAfterTwoClubs(f);
    } else if (IsLast(f, '2', 'd') && twoLevelContract && (ContractStrain() != 't' || hasFourMajor)) {
        s = CappellettiAfterTwoDiamonds(f);
    } else if (f.Last.Level == '2' && (f.Last.Strain == 'h' || f.Last.Strain == 's') && twoLevelContract) {
        s = CappellettiAfterMajor(f);
    } else if (!(f.Last.Level == '2' && (f.Last.Strain == 'h' || f.Last.Strain == 's'))) {
        s = CappellettiOtherCalls(f);
    } else {
        SetNoCall(f);
    }
    // A redouble made above is the call.
    if (RecordedCallCount() != callsBefore) return;
    CappellettiFinish(f, s);
}

} // namespace kestrix::nt_continuation
