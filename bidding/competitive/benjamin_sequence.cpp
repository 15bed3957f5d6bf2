// The opening suit of a one-level opening, and the Benjamin two-club
// sequence: the opener's rebid by playing tricks after 2C-2D and
// responder's next call.
#include "bidding/competitive/benjamin_sequence.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// 4-4-3-2: the lowest-ranking of clubs, diamonds and hearts with four.
WideChar FourFourThreeTwoSuit()
{
    if (ClubLen == 4) return 'c';
    if (DiamondLen == 4) return 'd';
    if (HeartLen == 4) return 'h';
    return 'b';
}

// 4-4-4-1: the suit below the singleton.
WideChar FourFourFourOneSuit()
{
    if (SpadeLen == 1 || HeartLen == 1) return 'd';
    if (ClubLen == 1) return 'h';
    if (DiamondLen == 1) return 'c';
    return 'b';
}

bool SolidLongMinor(i32 suit, i32 len)
{
    return IsMinorSuit(suit) && ((len == 6 && RankAt(suit, 4) == kJack) || (len >= 7 && RankAt(suit, 3) == kQueen));
}

} // namespace

void ChooseOpeningSuit(bool& made, WideChar& strain)
{
    Auction.NewLevel = '1';
    const i32 ls = LongestSuit();
    const i32 len = LongestSuitLen();
    const bool noContract = Auction.Contract.By == ' ' || Auction.Contract.By == 0;
    WideChar s = 'b';
    if (ls == 0) {
        const WideChar eq = TopOfEqualLongSuits();
        if (eq != '0') s = eq == 's' && ClubLen == 5 && HCP < 15 ? 'c' : eq;
        else if (!IsNot4432()) s = FourFourThreeTwoSuit();
        else if (!IsNot4441()) s = FourFourFourOneSuit();
        if (s != 'b') {
            strain = s;
            made = true;
        }
        return;
    }
    const WideChar lsl = SuitToLetter(ls);
    if (HCP >= 11 && HCP <= 13 && SpadeLen == 5 && RankAt(kSpades, 2) >= kJack && HeartLen == 6 &&
        RankAt(kHearts, 1) < kJack) {
        s = 's';
    } else if (IsMinorSuit(ls) && HeartLen >= 5 && HCP < 15 && noContract &&
               !(HasVoid() && RankAt(ls, 2) >= kQueen && AdjPts >= 16) &&
               (TotalPts < 15 || len + LongSuitQuality() < 10)) {
        s = 'h';
    } else if (HCP >= 15 && noContract) {
        s = lsl;
    } else if (ls == kClubs && TotalPts == 16 && ClubLen == 5 && DiamondLen == 4 && CountNinesAndTens() < 2) {
        s = 'd';
    } else if (HCP >= 12 && LosingTricksX2() < 16) {
        s = ls == kClubs && RankAt(kDiamonds, 4) == kJack ? 'd' : lsl;
    }
    if (s != 'b') {
        strain = s;
        made = true;
    }
}

void RebidByPlayingTricks(bool& made, WideChar& strain)
{
    const i32 p = PlayingTricksX2();
    const i32 ls = LongestSuit();
    const i32 len = LongestSuitLen();
    const WideChar eq = TopOfEqualLongSuits();
    const bool five = len == 5 || (ls == 0 && eq != '0' && HandSuitLen(LetterToSuit(eq)) == 5);
    const bool majorSuit = IsMajorSuit(ls) || (ls == 0 && (eq == 'h' || eq == 's'));
    bool notrump = false;
    if (majorSuit) {
        if (p == 17 || five) Auction.NewLevel = '1';
        else if (p == 18) Auction.NewLevel = '3';
        else if (p >= 19 && p <= 23) Auction.NewLevel = '4';
    } else if (p == 18 && !HasVoid() && SolidLongMinor(ls, len)) {
        Auction.NewLevel = '3';
        notrump = true;
    } else if (p == 16 && !HasVoid() && IsMinorSuit(ls) && len >= 6 && RankAt(ls, 1) == kAce && RankAt(ls, 2) == kKing &&
               RankAt(ls, 3) == kQueen) {
        Auction.NewLevel = '1';
        notrump = true;
    } else if (p == 22 || p == 23) {
        Auction.NewLevel = '5';
    } else if (p <= 18 || five) {
        Auction.NewLevel = '3';
    } else if (p == 19 || p == 20) {
        Auction.NewLevel = '4';
    }
    if (notrump) strain = 't';
    else if (ls != 0) strain = SuitToLetter(ls);
    else if (eq != '0') strain = eq;
    if (strain != 'b') {
        made = true;
        if (Auction.NewLevel == '3') MarkJumpShift(strain);
    }
}

void AnswerBenjaminRebid(bool& made)
{
    made = true;
    TCallRec rebid;
    SideLastCall(rebid);
    i32 support = 0;
    LenInSideLastCallSuit(support);
    if (support < 0) support = 0;
    i32 qt = 0;
    GetBidderQuickTricks(qt);
    const bool values = qt >= 2 || HasVoid();
    const bool shortNotHonour = HasVoid() || (HasSingleton() && !HasSingletonKQJ());
    const auto kingHeaded = [] {
        for (i32 s = 1; s <= 4; ++s)
            if (HandSuitLen(s) >= 2 && HandRank(s, 1) == kKing) return true;
        return false;
    };
    const WideChar rs = rebid.Strain, rl = rebid.Level;
    WideChar s = 'b';
    Auction.NewLevel = '1';
    if (IsMajorStrain(rs)) {
        if (values && ((rl == '2' && support >= 3) || (rl == '3' && support >= 2))) s = rs;
        else if (rl == '3' && support >= 3 && shortNotHonour) s = rs;
        else if (support < 2 && values && LongestSuitLen() >= 5) s = SuitToLetter(LongestSuit());
        else if (rl == '3' && support >= 2 && (kingHeaded() || CountAces() >= 1)) s = rs;
    } else if (IsMinorStrain(rs)) {
        if (values && ((rl == '3' && support >= 4) || (rl == '4' && support >= 3))) s = rs;
        else if (rl == '4' && support >= 4 && shortNotHonour) s = rs;
        else if (rl == '4' && support >= 3 && AdjPts >= 6 && IsConvOn("BenjF")) s = rs;
    } else if (rs == 't') {
        if (rl == '2' && IsBalanced() && (qt >= 2 || CountAces() >= 1 || (kingHeaded() && !IsNot4333()))) {
            s = 't';
        } else if (rl == '3' && (HasVoid() || (qt >= 2 && HasSingleton()))) {
            if (DiamondLen >= 6 || (DiamondLen == 5 && ClubLen < 3)) {
                Auction.NewLevel = '5';
                s = 'd';
            } else if (HasSingleton() && ClubLen >= 7) {
                Auction.NewLevel = '5';
                s = 'c';
            }
        }
    }
    if (s == rs && s != 't') SetSideAgreedSuit(s);
    if (s == 'b' && !HasVoid() && qt >= 2 && !HasSingletonKQJ() && !IsGameReached()) s = 't';
    if (s == 'b') {
        PassBid();
        CountPass();
        return;
    }
    MakeBid(s);
}

} // namespace kestrix
