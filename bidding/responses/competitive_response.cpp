// The competitive response rules of the completion: inverted and
// pre-emptive raises of partner's minor, notrump and new-suit answers, cue
// raises, passes with a misfit over an overcall, and strong rebids of the
// side's opener over a pre-empt; and the raise of partner's minor.
#include "bidding/responses/competitive_response.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/new_suit_choosers.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

struct CompetitiveFrame {
    i32 StopperCount = 0;
    i32 Len = -1;
    bool& Done;
    bool& ContF9;
    bool& OwnLevel;
    bool& RaiseMade;
    WideChar& Strain;
    TCallRec OppFirst{}, SideLast{}, SideFirst{}, OppLast{};
    i32 SideFirstSuitNo = -1;
    WideChar OppLastSuitCh = ' ';
    i32 OppLastSuitNo = -1;
    i32 LongSuitNo = 0, LongSuitLen = 0;
    WideChar LongSuitCh = 't';
};

WideChar SL(const CompetitiveFrame& f) { return f.SideLast.Strain; }
WideChar SF(const CompetitiveFrame& f) { return f.SideFirst.Strain; }
bool Quiet(const CompetitiveFrame& f) { return f.OppLastSuitCh == ' '; }
bool OppMadeFirstBid(const CompetitiveFrame& f) { return f.OppFirst.By != ' ' && f.OppFirst.By != 'D'; }
bool Open(const CompetitiveFrame& f) { return !f.Done && !PassChosenF; }

bool DecideAt(CompetitiveFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

// The forcing-notrump marks, on the same conditions as the 1NT answer's.
void ForcingNotrumpMarks(const CompetitiveFrame& f)
{
    if (IsConvOn("Forcing1NTF") && (TotalPts <= 11 || (TotalPts == 12 && Shape4333())) && ContractLevelChar() < '2' && !IsPassedHand() &&
        SF(f) >= 'h' && f.Len < 3 && NoFourCardMajor()) {
        SetSideCallFlag();
        if (Prefs.AForcing1NT) Forcing1NTAlert = true;
    }
}

// ---- The first group: inverted and limit raises, the strong answers.

bool InvertedRaiseToTwo(CompetitiveFrame& f)
{
    if (f.Done || !IsConvOn("VelInvMinorR") || !Prefs.Advanced || f.OppFirst.Strain != ' ' || AdjPts < 13) return false;
    if (!IsMinorStrain(SL(f)) || f.Len < 5 || !NoFourCardMajor()) return false;
    DecideAt(f, SL(f), '2');
    SpecialCallF = false;
    SetSideCallFlag();
    SetSideAgreedSuit(f.Strain);
    if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    f.ContF9 = true;
    return true;
}

bool BalancedNotrumpOverMinor(CompetitiveFrame& f)
{
    if (f.Done || !IsMinorStrain(SL(f)) || !Quiet(f) || ContractLevelChar() != '1' || !IsBalanced() || TotalPts < 6 || TotalPts >= 11)
        return false;
    const bool diamonds = SL(f) == 'd' && HandRank(kDiamonds, 1) < kJack && f.Len >= 4;
    const bool clubs = SL(f) == 'c' && HandRank(kClubs, 1) < kJack && (f.Len >= 5 || IsConvOn("ACOLF"));
    if (!(diamonds || clubs) || !NoFourCardMajor()) return false;
    return DecideAt(f, 't', '1');
}

bool LongMajorBesidePartnersSuit(CompetitiveFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (f.Done || ContractLevelChar() >= '2' || ContractStrain() >= 's' || SecondFiveCardSuit() != SL(f)) return false;
    const bool sixMajor = f.LongSuitLen >= 6 && f.LongSuitNo < 3 && f.LongSuitNo > 0 && ContractStrain() < f.LongSuitCh;
    const bool equalMajor = top != '0' && top > 'd' && top > ContractStrain();
    if (!sixMajor && !equalMajor) return false;
    return DecideAt(f, top < 'e' ? f.LongSuitCh : top, '1');
}

bool MinorSupportHolds(const CompetitiveFrame& f)
{
    return (f.Len >= 6 && IsMinorStrain(SL(f))) || (f.Len >= 5 && SL(f) == 'd') ||
           (f.Len >= 5 && SL(f) == 'c' && IsConvOn("ACOLF"));
}

bool RaiseOverTheirThreeLevel(CompetitiveFrame& f)
{
    if (f.Done || !Prefs.Advanced || SL(f) >= 'h' || !OppMadeFirstBid(f) || f.OppFirst.Level != '3' || HCP < 10) return false;
    if (!MinorSupportHolds(f) || !NoFourCardMajor() || ContractLevelChar() != '3') return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    f.OwnLevel = f.RaiseMade = f.ContF9 = true;
    return true;
}

bool CueRaiseOfMinor(CompetitiveFrame& f)
{
    if (f.Done || !Prefs.Advanced || SL(f) >= 'h' || !OppMadeFirstBid(f) || HCP < 10) return false;
    if (f.OppFirst.Level < '3' && OppOvercaller() != ' ' && IsConvOn("LmtRF") && AdjPts < 15 && f.Len < 6) return false;
    const bool support = (f.Len >= 5 && SL(f) == 'c') || (f.Len >= 4 && SL(f) == 'd');
    if (!support || !NoFourCardMajor() || !(ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < SL(f)))) return false;
    DecideAt(f, f.OppFirst.Strain, '1');
    if (IsConvOn("LmtRF") && Prefs.ALmtR && ContractLevelChar() == '1') LimitRaiseAlert = true;
    else if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideAgreedSuit(SL(f));
    f.OwnLevel = f.ContF9 = true;
    if (NoFourCardMajor() && f.Len >= 6 && AdjPts >= 15 && ContractLevelChar() == '1') {
        SetSideFlag(true);
        Auction.NewLevel = '3';
        SetJumpShiftLevel(f.OppLastSuitCh);
    }
    return true;
}

bool PreemptiveMinorRaise(CompetitiveFrame& f)
{
    if (f.Done || ContractLevelChar() >= '2' || HCP < 6 || HCP > 10) return false;
    const bool support = (SF(f) == 'd' && f.Len >= 6) || (SF(f) == 'c' && (f.Len >= 7 || (f.Len == 6 && IsConvOn("ACOLF"))));
    if (!support) return false;
    DecideAt(f, SL(f), '4');
    SetSideAgreedSuit(f.Strain);
    f.OwnLevel = f.ContF9 = true;
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
    return true;
}

// ---- The later rules.

bool SecondSuitOverTheirSuit(CompetitiveFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    if (f.Done || TotalPts < 9 || ContractLevelChar() >= '3' || Quiet(f) || TwoSuiterLongSuit() == '0' || f.OppLastSuitCh <= f.LongSuitCh)
        return false;
    if (second <= f.OppLastSuitCh || second == '0' || IsConvOn("NegDblF") || StrainLen(f.OppLastSuitCh) != 0) return false;
    return DecideAt(f, second, '1');
}

bool SimpleRaiseWhenQuiet(CompetitiveFrame& f)
{
    if (CurSuit == 0 || f.Done || f.OppFirst.Level != ' ' || ContractLevelChar() >= '3' || AdjPts < 6 || AdjPts > 10) return false;
    if (IsConvOn("VelInvMinorR") && f.Len >= 4 && SL(f) <= 'd') return false;
    const bool support = (f.Len >= 4 && SL(f) != 'c') || (f.Len == 3 && SL(f) >= 'h' && !IsConvOn("ACOLF"));
    if (!support || (HCP < 5 && f.Len < 4 && ContractByLetter() == PartnerLetter())) return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    SpecialCallF = false;
    LevelFixedF = true;
    return true;
}

bool WeakAnswer(CompetitiveFrame& f)
{
    if (PassChosenF || SL(f) == 'b' || f.SideFirst.Level >= '2' || f.Done || HCP < 5 || PartnerIsPassedHand()) return false;
    const bool range = (!Shape4333() && TotalPts >= 6 && TotalPts <= 10) || (Shape4333() && TotalPts >= 5 && TotalPts <= 9);
    if (!range || ContractLevelChar() >= '3' || ContractStrain() == 't' || !RhoHasPassed()) return false;
    Auction.NewLevel = '1';
    if (SF(f) < 'e' && !NoFourCardMajor()) {
        f.Strain = HeartLen >= 4 ? 'h' : 's';
    } else if (!(AdjPts < 6 && HCP < 6) && SL(f) >= 'h' && f.Len >= 3) {
        f.Strain = SL(f);
        SetSideAgreedSuit(f.Strain);
    } else {
        f.Strain = 't';
        ForcingNotrumpMarks(f);
    }
    f.Done = true;
    LevelFixedF = true;
    f.ContF9 = true;
    return true;
}

bool RebidOwnLongSuit(CompetitiveFrame& f)
{
    if (f.Done || Prefs.Basic || BidLetter != f.SideLast.By || f.LongSuitLen < 7 || ContractLevelChar() != '1') return false;
    DecideAt(f, SF(f), '1');
    f.ContF9 = true;
    return true;
}

bool RaiseWithTheirSuitStopped(CompetitiveFrame& f)
{
    if (!Open(f) || Quiet(f)) return false;
    const bool support = (f.Len >= 6 && (SL(f) != 'c' || IsConvOn("ACOLF"))) || (f.Len == 3 && SL(f) >= 'h' && !IsConvOn("ACOLF"));
    if (!support || TotalPts < 6 || StrainLen(f.OppLastSuitCh) < 4 || SF(f) >= f.OppLastSuitCh) return false;
    if (f.SideLast.By != PartnerLetter() || TotalPts >= 11 || ContractLevelChar() >= '3' || ContractStrain() == 't') return false;
    DecideAt(f, SF(f), '1');
    SetSideAgreedSuit(f.Strain);
    f.ContF9 = true;
    if (AdjPts >= 10 && (f.Len >= 4 || !IsConvOn("ACOLF"))) LevelFixedF = true;
    return true;
}

bool LongMajorOverOvercall(CompetitiveFrame& f)
{
    if (!Open(f) || TotalPts < 6 || ContractLevelChar() != '1' || f.LongSuitNo == 0 || ContractStrain() >= f.LongSuitCh) return false;
    if (!(SpadeLen >= 5 || HeartLen >= 5) || RhoHasPassed() || f.SideLast.By != PartnerLetter()) return false;
    DecideAt(f, f.LongSuitCh, '1');
    f.ContF9 = true;
    return true;
}

// A second suit, or the negative double; true when it applied. After the
// negative double the middle rules are skipped (skipMiddle).
bool SecondSuitOrNegativeDouble(CompetitiveFrame& f, bool& skipMiddle)
{
    const WideChar second = SecondSuitChar();
    if (!Open(f) || second <= ContractStrain() || TotalPts < 6 || ContractLevelChar() != '1' || f.LongSuitNo == 0 || OppOvercaller() == ' ') return false;
    if (f.SideLast.By != PartnerLetter()) return false;
    const bool negative = IsConvOn("NegDblF") && !Quiet(f) && f.OppFirst.Strain != 't' && f.SideFirst.By != BidLetter &&
                          ContractByLetter() != PartnerLetter() && ContractLevelChar() < '3' && ContractStrain() < 't' && HCP >= 6 && OppRound() < 4 &&
                          SL(f) != 'b' &&
                          !(f.OppLastSuitCh == 's' && ContractLevelChar() == '2' && AdjPts < 10 && IsPassedHand() && LhoIsPassedHand());
    if (negative) {
        ConsiderNegativeDouble(f.Done);
        skipMiddle = true;
        return true;
    }
    DecideAt(f, second, '1');
    f.ContF9 = true;
    return true;
}

bool SuitOverPartnersGame(CompetitiveFrame& f)
{
    if (f.Done || ContractLevelChar() >= '6' || ContractByLetter() == BidLetter || ContractStrain() >= SF(f) || ContractByLetter() == PartnerLetter() || PassChosenF) return false;
    if (AdjPts < 19 || f.SideFirst.Level < '4' || SL(f) != 'b') return false;
    const i32 s = f.SideFirstSuitNo;
    if (!(HandSuitLen(s) >= 4 || (HandSuitLen(s) == 3 && HandRank(s, 1) >= kJack)) || !(HasVoid() || HasSingleton())) return false;
    DecideAt(f, SF(f), '1');
    SetSideAgreedSuit(f.Strain);
    f.ContF9 = true;
    return true;
}

bool TwoLongSuits(CompetitiveFrame& f)
{
    const WideChar t = TopOfEqualLongSuits();
    if (!Open(f) || TotalPts < 6 || ContractLevelChar() != '1' || t == '0') return false;
    const WideChar ubs = UnbidBiddableSuit();
    if (t == f.OppFirst.Strain && f.OppLast.Strain == ubs) return false;
    if (!(f.OppLast.Strain < t || TotalPts >= 10)) return false;
    Auction.NewLevel = '1';
    if (TotalPts >= 10 && f.OppLast.Strain == t) f.Strain = SecondSuitChar();
    else if (t == f.OppFirst.Strain && f.OppLast.Strain != ubs) f.Strain = SecondSuitChar();
    else f.Strain = t;
    f.ContF9 = true;
    f.Done = true;
    return true;
}

bool PassedHandMajor(CompetitiveFrame& f)
{
    if (f.Done || Quiet(f) || PassChosenF || !IsPassedHand() || TotalPts < 6 || ContractLevelChar() != '1') return false;
    const bool hearts = f.OppLastSuitCh < 'h' && HeartLen >= 4;
    const bool spades = f.OppLastSuitCh < 's' && SpadeLen >= 4;
    if (!hearts && !spades) return false;
    if (SideOvercaller() == PartnerLetter() && ContractStrain() == 't' && ContractByLetter() != PartnerLetter() && OppRound() > 2) return false;
    DecideAt(f, hearts ? 'h' : 's', Auction.NewLevel);
    f.ContF9 = true;
    return true;
}

bool UnbidSuitOverOvercall(CompetitiveFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (!Open(f) || Quiet(f) || f.SideFirst.By != PartnerLetter() || ContractLevelChar() != '1' || SideOvercaller() != ' ' || HCP < 6 ||
        ubs <= ContractStrain())
        return false;
    f.Strain = ubs;
    f.Done = true;
    SpecialCallF = true;
    return true;
}

bool PassWithMisfit(CompetitiveFrame& f)
{
    if (!Open(f) || ContractLevelChar() != '1' || Quiet(f) || RhoHasPassed() || TotalPts >= 10 || f.Len >= 4) return false;
    const bool major = (SpadeLen >= 4 && f.OppLastSuitCh != 's') || (HeartLen >= 4 && f.OppLastSuitCh != 'h');
    if (!major || f.SideLast.By != PartnerLetter()) return false;
    if (HCP >= 6 && f.LongSuitLen >= 7 && f.OppLastSuitCh != f.LongSuitCh && LongSuitScore(f.LongSuitLen) >= 10) return false;
    PassChosenF = true;
    return true;
}

bool UnbidSuitWithVoid(CompetitiveFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (f.Done || Quiet(f) || f.OppFirst.Level >= '3' || f.SideFirst.By != PartnerLetter() || SideOvercaller() != ' ') return false;
    if (HCP < 13 || !HasVoid() || f.OppLastSuitCh != f.LongSuitCh || f.LongSuitLen >= 7 || ubs == 'b') return false;
    return DecideAt(f, ubs, '1');
}

bool JumpRaiseOfMinor(CompetitiveFrame& f)
{
    if (f.Done || SF(f) >= 'h' || PassChosenF || !Quiet(f) || ContractLevelChar() != '1' || IsConvOn("VelInvMinorR") || IsConvOn("ACOLF")) return false;
    const bool support = (SF(f) == 'd' && DiamondLen >= 4) || f.Len >= 5 || (f.LongSuitNo == kClubs && Shape4333());
    if (!support || HCP < 13) return false;
    DecideAt(f, SL(f), '3');
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool NotrumpAnswer(CompetitiveFrame& f)
{
    if (f.Done || PassChosenF) return false;
    const bool firm = TotalPts >= 6 && HCP >= 5 && ContractLevelChar() == '1' && !Quiet(f) && f.OppLast.Strain != 't' &&
                      HasFirmStopper(true);
    if (!firm) {
        const bool values = (TotalPts >= 10 && (Shape5332() || Is4432() || Shape4333())) || (TotalPts == 9 && Shape4333());
        if (!(ContractLevelChar() == '1' || TotalPts >= 13) || RhoHasPassed() || !values) return false;
    }
    if (f.SideLast.By != PartnerLetter() || (!Quiet(f) && !StopsOppSuit(true))) return false;
    DecideAt(f, 't', '1');
    ForcingNotrumpMarks(f);
    f.ContF9 = true;
    return true;
}

bool ThreeNotrumpOverPreempt(CompetitiveFrame& f)
{
    if (!Prefs.Advanced || f.Done || ContractLevelChar() != '3' || TotalPts < 21 || SL(f) != 'b' || SideOvercaller() != ' ') return false;
    if (f.SideFirst.By != BidLetter || f.SideFirst.Level != '1' || f.StopperCount != 4 || f.OppFirst.Level != '3' ||
        !IsBalanced())
        return false;
    return DecideAt(f, 't', '3');
}

bool MajorOverTheirRaise(CompetitiveFrame& f)
{
    if (Prefs.Basic || f.Done || Quiet(f) || f.LongSuitLen < 7 || AdjPts < 21) return false;
    TCallRec second;
    OppSecondBid(second);
    if (second.Strain != f.OppFirst.Strain || f.LongSuitNo >= 3 || f.LongSuitNo == 0 || f.SideFirst.By != BidLetter) return false;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.LongSuitCh)) || HandRank(f.LongSuitNo, 2) < kTen) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool LongSuitOverTheirBid(CompetitiveFrame& f)
{
    if (f.Done || HCP < 13 || !(ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < f.LongSuitCh))) return false;
    if (ContractByLetter() == PartnerLetter() || ContractByLetter() == 'D' || ContractByLetter() == 'Z' || ContractByLetter() == BidLetter || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 9)
        return false;
    if (ContractLevelChar() == '2' && ContractStrain() < f.LongSuitCh) {
        DecideAt(f, f.LongSuitCh, '3');
        MarkJumpShift(f.Strain);
    } else {
        DecideAt(f, f.LongSuitCh, '1');
    }
    return true;
}

} // namespace

void CompetitiveResponseRules(i32 stopperCount, i32 lenInSideLastSuit, bool& done, bool& contF9, bool& ownLevel,
                              bool& raiseMade, WideChar& strain)
{
    CompetitiveFrame f{stopperCount, lenInSideLastSuit, done, contF9, ownLevel, raiseMade, strain};
    OppFirstBid(f.OppFirst);
    SideLastCall(f.SideLast);
    SideFirstBid(f.SideFirst);
    f.SideFirstSuitNo = SideFirstBidSuit();
    f.OppLastSuitCh = OppLastSuit();
    f.OppLastSuitNo = LetterToSuit(f.OppLastSuitCh);
    f.LongSuitNo = LongestSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    f.LongSuitLen = LongestSuitLen();
    OppLastCall(f.OppLast);
    CurSuit = LetterToSuit(SL(f));

    using Rule = RuleOf<CompetitiveFrame>;
    static const Rule kFirstGroup[] = {
        InvertedRaiseToTwo, BalancedNotrumpOverMinor, LongMajorBesidePartnersSuit, RaiseOverTheirThreeLevel,
        CueRaiseOfMinor, PreemptiveMinorRaise,
    };
    bool firstGroupDecided = false;
    for (Rule rule : kFirstGroup)
        if (rule(f)) {
            firstGroupDecided = true;
            break;
        }
    if (!firstGroupDecided && !f.Done) MinorOpeningRaise(f.Done, f.ContF9, f.Strain);
    if (!SecondSuitOverTheirSuit(f)) SimpleRaiseWhenQuiet(f);
    static const Rule kLaterRules[] = {
        WeakAnswer, RebidOwnLongSuit, RaiseWithTheirSuitStopped, LongMajorOverOvercall,
    };
    for (Rule rule : kLaterRules)
        if (rule(f)) break;
    bool skipMiddle = false;
    if (!SecondSuitOrNegativeDouble(f, skipMiddle) || !skipMiddle) {
        static const Rule kMiddleRules[] = {
            SuitOverPartnersGame, TwoLongSuits, PassedHandMajor, UnbidSuitOverOvercall, PassWithMisfit,
            UnbidSuitWithVoid, JumpRaiseOfMinor, NotrumpAnswer,
        };
        for (Rule rule : kMiddleRules)
            if (rule(f)) break;
    }
    if (!ThreeNotrumpOverPreempt(f) && !MajorOverTheirRaise(f)) LongSuitOverTheirBid(f);
}

// ---- The raise of partner's minor.

void MinorOpeningRaise(bool& done, bool& contF9, WideChar& strain)
{
    TCallRec last, oppFirst;
    SideLastCall(last);
    OppFirstBid(oppFirst);
    i32 len = -1;
    LenInSideLastCallSuit(len);
    const bool quiet = oppFirst.By == ' ';
    const bool inverted = IsConvOn("VelInvMinorR");
    const WideChar sl = last.Strain;
    const bool minorSupport = (sl == 'c' && len >= 5) || (sl == 'd' && len >= 4);
    if (inverted && sl < 'h' && quiet && AdjPts >= 6 && HCP < 9 && minorSupport && NoFourCardMajor()) {
        JumpRaisePartnerMinor(done, contF9, strain);
        return;
    }
    if (inverted && !HasVoid() && !HasSingleton() && quiet && sl == 'd' && ClubLen >= 5 &&
        ((AdjPts >= 10 && len < 5 && SideAgreedSuit() != 'd') || (TotalPts >= 6 && TotalPts <= 10 && HCP >= 5 && len < 6))) {
        Auction.NewLevel = '1';
        strain = 't';
        done = contF9 = true;
        return;
    }
    const bool shortSupport = (sl == 'c' && len < 6) || (sl == 'd' && len < 5);
    const bool overcall = oppFirst.By != ' ' && oppFirst.By != 'D' && oppFirst.Strain != 't' && oppFirst.Strain != sl &&
                          HasStopper(LetterToSuit(oppFirst.Strain));
    if (ContractLevelChar() == '1' && HCP >= 6 && !inverted && !IsConvOn("NegDblF") && SpadeLen >= 4 && ContractStrain() < 's' && HCP < 10 &&
        shortSupport && overcall) {
        Auction.NewLevel = '1';
        strain = 's';
        done = contF9 = true;
        return;
    }
    const bool plain = !inverted && !IsConvOn("NegDblF");
    if (ContractLevelChar() == '1' && HCP >= 6 && (plain || (inverted && NoFourCardMajor() && HCP < 10)) && shortSupport && overcall) {
        Auction.NewLevel = '1';
        strain = 't';
        done = contF9 = true;
        return;
    }
    if (ContractLevelChar() > '2' || AdjPts < 7) return;
    if (inverted && (SpadeLen >= 4 || HeartLen >= 4 || AdjPts >= 10)) return;
    if (!minorSupport) return;
    bool jumped = false;
    if (!inverted) {
        const bool shape = !IsConvOn("LmtRF") || (sl < 'h' && NoFourCardMajor());
        const bool strength = (!Prefs.Advanced && AdjPts >= 13) ||
                              (Prefs.Advanced && HCP >= 10 && (HCP <= 12 || (len >= 5 && AdjPts >= 13)));
        if (shape && strength) {
            Auction.NewLevel = static_cast<WideChar>(last.Level + 2);
            MarkSideJumpBid();
            jumped = true;
            if (IsConvOn("LmtRF")) {
                if (Prefs.ALmtR) LimitRaiseAlert = true;
            } else {
                SetSideFlag(true);
            }
        }
    }
    if (!jumped) Auction.NewLevel = '1';
    strain = sl == 'c' ? 'c' : 'd';
    if (inverted && sl < 'h' && quiet && HCP >= 5 && TotalPts <= 9) {
        Auction.NewLevel = static_cast<WideChar>(last.Level + 2);
        MarkSideJumpBid();
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    } else if (inverted && TotalPts >= 10 && Prefs.AVelkorIMR) {
        InvMinorRaiseAlert = true;
    }
    SpecialCallF = false;
    done = true;
    if (!(Auction.NewLevel == '1' && strain == sl && !inverted && TotalPts <= 9 && quiet)) SetSideCallFlag();
    contF9 = true;
    SetSideAgreedSuit(strain);
    if (Auction.Contract.By != PartnerLetter() && ContractLevelChar() == '2' && (len >= 6 || (len >= 5 && sl == 'd')) &&
        Auction.Contract.By != 'D' && IsEnemyConvOn("int_OvercallF") && strain != 'b' && strain < ContractStrain()) {
        ClearSideCallFlag();
        LevelFixedF = true;
    }
}

} // namespace kestrix
